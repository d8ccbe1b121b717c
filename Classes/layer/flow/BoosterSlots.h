// The three slots in which boosters are chosen, or bought, before an attempt. The choice itself is
// `LevelScene::g_bringBoots`, which the board spends.
#pragma once

#include "Classes/Prelude.h"
#include "engine/ui/Widget.h"

class BoosterSlots : public Node {
public:
    // Drives the slots of `panel`, with nothing chosen. The result is a child of the panel.
    static BoosterSlots* attach(Node* panel, bool locked);
    explicit BoosterSlots(Node* panel);

    // What bounces when a booster has been bought for its slot.
    enum class Bounce { Booster, WholeSlot };
    Bounce bounce = Bounce::Booster;

private:
    struct Slot {
        Button* button;
        Node* booster;
        ImageView* badge;
        Label* count;
        int shown = 0;
    };

    void lock(int index);
    void show(int index, bool chosen);
    void followCounts();
    void tap(int index);
    void buyToolCallback(int index);

    std::vector<Slot> m_slots;
};
