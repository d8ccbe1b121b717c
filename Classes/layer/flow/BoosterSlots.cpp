/*
 * Shows each slot from two sources: the number of boosters owned and the shared choice in
 * LevelScene. A tap flips the choice if the player owns any, and otherwise opens the shop, whose
 * answer selects the slot. As long as the slots are not locked, the owned counts are also compared
 * at every update, so boosters won elsewhere appear without a call.
 */
#include "Classes/layer/flow/BoosterSlots.h"

#include "Classes/layer/flow/PropLayer.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/PropSystem.h"

namespace {

int owned(int index) {
    return PropSystem::getInstance()->outTool(index);
}

// How far a count is squeezed to fit its badge.
float countWidth(int count) {
    // Wider numbers are squeezed more: 7 keeps its full width, 42 gets 0.94 and 250 gets 0.83.
    if (count >= 100) return 0.83f;
    return count >= 10 ? 0.94f : 1;
}

}  // namespace

BoosterSlots* BoosterSlots::attach(Node* panel, bool locked) {
    BoosterSlots* slots = panel->add(make<BoosterSlots>(panel));
    for (int i = 0; i < PropSystem::kToolsPerFamily; ++i) {
        // The choice outlives this node, so whatever an earlier attempt left is cleared before the
        // slot is drawn.
        LevelScene::g_bringBoots[i] = false;
        slots->show(i, false);
        BaseLayer::onTap(
            slots->m_slots[i].button, [slots, i] { slots->tap(i); }, BaseLayer::TouchCallBack2);
        // Locking comes after show, which would put the normal pictures back. For the same reason
        // locked slots do not follow the counts.
        if (locked) slots->lock(i);
    }
    if (!locked) slots->schedule(&BoosterSlots::followCounts, 0);
    return slots;
}

BoosterSlots::BoosterSlots(Node* panel) {
    for (int number = 1; number <= PropSystem::kToolsPerFamily; ++number) {
        // The layout counts from 1 and the vector from 0, so Button_tool1 becomes slot 0.
        auto* button = panel->child<Button>(format("Button_tool%d", number));
        auto* badge = panel->child<ImageView>(format("lan_%d", number));
        m_slots.push_back({button, button->child(format("diban_%d", number)), badge,
                           badge->child<Label>("Text")});
    }
}

void BoosterSlots::lock(int index) {
    const Slot& slot = m_slots[index];
    slot.button->setPicture("play/suo1.png");
    slot.button->setTouchable(false);
    slot.booster->setVisible(false);
    slot.badge->setVisible(false);
}

void BoosterSlots::show(int index, bool chosen) {
    Slot& slot = m_slots[index];
    // The drawn count is remembered, and followCounts redraws a slot only when it differs from the
    // owned one.
    const int count = slot.shown = owned(index);
    slot.button->setPicture(chosen ? "play/tool_bg2.png" : "play/tool_bg1.png");
    slot.badge->setPicture(chosen ? "play/gouqi.png" : count > 0 ? "play/gou.png" : "play/add.png");
    slot.count->setNumber(count);
    slot.count->setScale(countWidth(count), 1);
    slot.count->setVisible(count > 0 && !chosen);
}

// The popups ahead of this one in the map's queue may give boosters.
void BoosterSlots::followCounts() {
    for (int i = 0; i < PropSystem::kToolsPerFamily; ++i) {
        if (m_slots[i].shown != owned(i)) show(i, LevelScene::g_bringBoots[i]);
    }
}

void BoosterSlots::tap(int index) {
    if (owned(index) > 0) {
        bool& chosen = LevelScene::g_bringBoots[index];
        chosen = !chosen;
        return show(index, chosen);
    }
    if (auto* shop = openPopup(liveScene(), PropLayer::create(), PopupTag::Purchase)) {
        // The shop may answer after the slots are gone, so it holds them weakly.
        shop->setTools(index, [slots = Weak(this)](int bought) {
            if (slots) slots->buyToolCallback(bought);
        });
    }
}

void BoosterSlots::buyToolCallback(int index) {
    logLine("buy tool success : %d", index);
    LevelScene::g_bringBoots[index] = true;
    // Drawn as not chosen at first, so that the new count is seen during the 0.4 seconds of the
    // bounce; the last step then draws the true choice. Since show also records the count,
    // followCounts does not cut this short.
    show(index, false);
    const Slot& slot = m_slots[index];
    (bounce == Bounce::Booster ? slot.booster : slot.button)
        ->run(sequence(scaleTo(0.2f, 1.3f), scaleTo(0.2f, 1),
                       call([this, index] { show(index, LevelScene::g_bringBoots[index]); })));
}
