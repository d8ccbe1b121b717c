// The popups of a level whose moves are spent. Each offers more moves, and the first thing that the
// player settles on is the only one that counts.
#pragma once

#include "Classes/Prelude.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

class GameKernel;

class ContinueOffer : public Node {
public:
    // The offer that shows on the board, if any.
    static ContinueOffer* on(const GameKernel& board);

    // True the first time: moves were paid for or the level was given up, and nothing else can be.
    bool settle() { return !std::exchange(m_settled, true); }
    // Removes it at once, with its cover.
    void dismiss();

protected:
    ContinueOffer(GameKernel& board, const std::string& layoutFile);

    bool isSettled() const { return m_settled; }
    // Runs `then` after the exit.
    void close(float coverFade, Action exit, std::function<void()> then);

    GameKernel& m_board;
    Layout* m_layout;

private:
    Weak<Node> m_cover;
    bool m_settled = false;
};

// A store pack of boosters and coins that comes with five moves.
class ReviveGift : public ContinueOffer {
public:
    struct Pack {
        int item;
        int tools;  // spoons, and as many hammers
        int coins;
        const char* panel;
        const char* priceButton;
        const char* discountTag;
    };
    static const Pack& packOf(int item);

    explicit ReviveGift(GameKernel& board);

private:
    void buy(const Pack& pack);
};

// Three moves for coins or a video, or giving up.
class OutOfMovesOffer : public ContinueOffer {
public:
    explicit OutOfMovesOffer(GameKernel& board);

private:
    int price() const;
    void payCoins();
    void watchVideo();
    void giveUp();

    const int m_streak;
    bool m_warned = false;
};
