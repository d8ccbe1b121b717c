// Coins on the screen: a counter's roll towards the purse, the bar that carries one, and the burst
// in which a won coin scatters.
#pragma once

#include "Classes/Prelude.h"
#include "engine/ui/Widget.h"

// One tick of a coin counter: up in steps that shrink with the gap, down by five.
int rolledCoins(int shown, int owned);

// The bar in the window's top right corner that shows the player's coins.
class CoinBar : public Button {
public:
    static CoinBar* create() { return make<CoinBar>(); }
    CoinBar();

    // Keeps coins that are in the purse already off the counter until their show has arrived.
    void withhold(int coins, float seconds);

private:
    void updataCoin();  // the roll's tick

    int m_shown;
    int m_withheld = 0;
    Label* m_label;
};

inline constexpr int kBurstCoins = 20;

// Throws coins out of the middle of the window. `thrown` is told the number of each as it leaves.
void burstCoins(Node* screen, std::function<void()> landed, std::function<void(int)> thrown = {});
