// The three boosters of the bar below the board: their buttons, their selection and their use.
#include "Classes/game/FlyGauge.h"
#include "Classes/game/GameKernel.h"
#include "Classes/game/GuideOverlay.h"
#include "Classes/game/Hud.h"
#include "Classes/layer/flow/PropLayer.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/Quests.h"
#include "Classes/utils/SpinAnimation.h"
#include "engine/anim/Particles.h"
#include "engine/scene/ClippingNode.h"
#include "engine/ui/Widget.h"

namespace {

constexpr std::array kUseEvents{"daoju_jiandao", "daoju_yanhua", "daoju_shuihu"};
constexpr int kMovesAtReminder = 4;

// The shade and the tool animations are ordered among the children of m_boardNode, the other
// layers among those of the kernel itself.
constexpr int kShadeZ = 99;
constexpr int kToolZ = 101;
constexpr int kSelectedButtonZ = 103;
constexpr int kSnowZ = 105;
constexpr int kShopZ = 200;
constexpr const char* kSnowName = "tool_snow";
constexpr const char* kHaloName = "tool_selected";

struct Slide {
    Node* node;
    float wait;
    float seconds;

    Action by(Vec2 way) const {
        // The easing carries the node a little past its goal and back. The move is relative, so it
        // starts from wherever the node stands.
        return sequence(delay(wait), ease(Ease::backOut, moveBy(seconds, way)));
    }
};

Action beckon() {
    // A round takes 1.85 seconds with its pause, so five last a little over nine. Each ends
    // upright and at full size.
    return repeat(5, sequence(delay(1), scaleTo(0.2f, 1.25f), rotateTo(0.15f, 15),
                              rotateTo(0.15f, -10), rotateTo(0.15f, 0), scaleTo(0.2f, 1)));
}

}  // namespace

void GameKernel::initTool() {
    for (int tool = 0; tool < kToolCount; ++tool) {
        // The buttons take every second slot of the bar: 1, 3 and 5.
        Button* button = m_toolButtons[tool] = add(Button::create("game/tool_dizuo.png"), kToolBarZ,
                                                   toolBarSlot(1 + 2 * tool) + Vec2(15, 0));
        button->setName(format("tool_%d", tool + 1));
        button->setScale(m_boardScale);
        button->onTouch([this, tool](Widget*, TouchEvent event) {
            // Reacts to the press and ignores the release.
            if (event == TouchEvent::Began) onToolPressed(tool);
        });
        m_toolIcons[tool] =
            button->add(Sprite::create(kBoosterPictures[tool]), 0, button->size().centre());
        Sprite* badge = m_toolBadges[tool] =
            button->add(Sprite::create("game/shuzi.png"), 0, {button->size().width - 15, 15});
        m_toolLabels[tool] = badge->add(Label::create("", gameFont(20, {{0, 0, 100}, 2})), 2,
                                        badge->size().centre());
        showToolCount(tool);
    }
}

void GameKernel::showToolCount(int tool) {
    const int count = m_toolCount[tool];
    // A negative count means locked, zero shows a plus sign in place of the number, and a positive
    // count shows itself.
    const bool locked = count < 0;
    m_toolButtons[tool]->setPicture(locked ? format("game/tool_suo%d.png", tool + 1)
                                           : "game/tool_dizuo.png");
    // Keeps presses on a locked button from reaching onToolPressed(), which would take a negative
    // count for an empty one and open the shop.
    m_toolButtons[tool]->setTouchable(!locked);
    m_toolIcons[tool]->setVisible(!locked);
    m_toolBadges[tool]->setVisible(!locked);
    m_toolBadges[tool]->setPicture(count > 0 ? "game/shuzi.png" : "game/tool_add.png");
    m_toolLabels[tool]->setText(count > 0 ? std::to_string(count) : "");
}

void GameKernel::popTool(BarMove move) {
    const auto [spoon, hammer, windmill] = m_toolButtons;
    // All three cases move nodes by an offset, not to a place, so calling In twice would lift the
    // bar twice as high.
    if (move == BarMove::In) {
        const Vec2 up{0, 150 + SDKUtil::getInstance()->bannerHeight};
        for (Slide slide :
             {Slide{m_flyButton, 0, 0.6f}, Slide{spoon, 0.05f, 0.6f}, Slide{hammer, 0.1f, 0.65f},
              Slide{windmill, 0.15f, 0.7f}, Slide{m_pauseButton, 0.2f, 0.7f}})
            slide.node->run(slide.by(up));
    } else if (move == BarMove::MakeRoom) {
        const Vec2 right = toolBarSlot(1) - toolBarSlot(0);
        const Slide last{windmill, 0.1f, 0.55f};
        for (Slide slide : {Slide{spoon, 0, 0.45f}, Slide{hammer, 0.05f, 0.5f}, last,
                            Slide{m_toolBar, 0.15f, 0.6f}, Slide{m_pauseButton, 0.15f, 0.6f}})
            slide.node->run(slide.by(right));
        // Starts the rise at 0.65 seconds, when the windmill has finished sliding. The pause
        // button slides until 0.75, but its own wait holds its rise back to 0.85.
        after(last.wait + last.seconds, [this] { popTool(BarMove::In); });
    } else {
        for (Node* node : std::initializer_list<Node*>{spoon, hammer, windmill, m_toolBar,
                                                       m_pauseButton, m_flyButton})
            node->run(ease(Ease::backIn, moveBy(0.45f, {0, -500})));
    }
}

void GameKernel::onToolPressed(int tool) {
    if (!m_inputOn || m_won) return;
    // While a booster is selected, a press on any of the buttons puts it back; it takes a second
    // press to choose another.
    if (m_selectedTool != Tool::kNone) return toolOver();
    if (!guideAllowsTool(tool)) return;

    AudioUtils::playClickSound();
    endToolButtonGuide();
    if (m_toolCount[tool] > 0) {
        // Set before the call, because perpareTool() finds the button and icon through it.
        m_selectedTool = tool;
        perpareTool();
    } else {
        logLine("go to buy tools");
        add(PropLayer::create(), kShopZ)->setTools(tool);
    }
}

void GameKernel::perpareTool() {
    // Needs a valid selection, as it is used as an index. What is changed here is undone by
    // toolOver(): layer, icon size, the two named effects, shade, hints and pause button.
    Button* button = m_toolButtons[m_selectedTool];
    button->setZ(kSelectedButtonZ);
    m_toolIcons[m_selectedTool]->run(scaleTo(0.1f, 1.15f));
    add(Particles::once("lizi/snow.plist"), kSnowZ, {m_visSize.width / 2, 800})->setName(kSnowName);
    auto* halo =
        add(Particles::once("lizi/particle_selected.plist"), kSnowZ + 1, button->position());
    halo->setName(kHaloName);
    halo->setScale(0.8f);

    stopHints();
    initToolBg();
    m_pauseButton->setTouchable(false);
}

// Shades everything but the cells.
void GameKernel::initToolBg() {
    // Built on first use and kept; later selections only fade it in.
    if (!m_toolShade) {
        constexpr float kHoleSize = 95;
        Node* holes = Node::create();
        for (Cell cell : cellsByRow())
            if (isNormal(cell) || m_trackStep[cell] > 0)
                holes->add(Sprite::create("grade/bai.png"), 0, getPoint(cell))
                    ->setScale(kHoleSize / kCellSize);
        auto* clip = m_boardNode->add(ClippingNode::create(holes), kShadeZ);
        // Inverted, the clip draws the shade everywhere but in the holes.
        clip->setInverted(true);
        // Only the parts of a hole's picture above half opacity cut through the shade.
        clip->setAlphaThreshold(0.5f);
        m_toolShade = clip->add(ColorLayer::create(kBlack.withAlpha(0)));
        m_toolShade->setScale(2);
    }
    m_toolShade->run(fadeTo(0.1f, 120));
}

void GameKernel::toolOver() {
    m_pauseButton->setTouchable(true);
    const int tool = std::exchange(m_selectedTool, Tool::kNone);
    // With nothing selected the call ends here, having only made the pause button touchable.
    if (tool == Tool::kNone) return;

    m_toolButtons[tool]->setZ(kToolBarZ);
    m_toolIcons[tool]->run(scaleTo(0.1f, 1));
    removeChild(kSnowName);
    removeChild(kHaloName);
    // The shade exists by now, because each selection made here is followed by perpareTool(),
    // which builds it.
    m_toolShade->run(fadeTo(0.1f, 0));
    startHints();
}

void GameKernel::useTool(Cell cell) {
    // Needs a selected booster: the value indexes the counts and the event names below.
    const int tool = m_selectedTool;
    --m_toolCount[tool];
    showToolCount(tool);
    endGuideOverlay();

    const SDKUtil* sdk = SDKUtil::getInstance();
    sdk->addUserEvent("use", kUseEvents[tool]);
    if (tool == Tool::kSpoon) sdk->FireSelectContent("use", "item1");
    // The stored count has to fall along with the board's own. Otherwise catchUpToolCounts() would
    // see a difference and hand the booster back.
    --PropSystem::getInstance()->tool(tool);
    countToolForQuest();
    PropSystem::getInstance()->SaveData();

    switch (tool) {
        case Tool::kSpoon: return useSpoon(cell);
        case Tool::kHammer: return useHammer(cell);
        case Tool::kWindmill: return useWindmill(cell);
    }
}

void GameKernel::countToolForQuest() {
    if (Quest::areOpen()) Quest::advance(Quest::UseBoosters);
}

void GameKernel::useHammer(Cell cell) {
    // The hammer appears at 0.2 seconds, the cells are marked at 0.8 and cleared at 1. The marking
    // has to come before doClear().
    after(0.2f, [this, cell] {
        AudioUtils::playSound("music/tool_1.mp3");
        auto* hammer = SpinAnimation::create("tool_2", "animation", Play::Once);
        m_boardNode->add(removeAfter(1.6f, hammer), kToolZ, getPoint(cell) - Vec2(0, 10));
    });
    turnStep(0.8f, [this, cell] {
        MapShock(Shock::Hop);
        markColAndCol(cell);
    });
    turnStep(1, [this] { doClear(true); });
}

void GameKernel::useWindmill(Cell cell) {
    // Set at once, well before exchangeBox() runs at 0.7 seconds. The windmill turns from 0.2 to
    // 0.9, so it is still there when the pieces change.
    m_toolShuffle = true;
    after(0.2f, [this, cell] {
        AudioUtils::playSound("music/tool_2.mp3");
        auto* windmill = SpinAnimation::create("tool_3", "animation", Play::Loop);
        windmill->add(Particles::create("ani/tool_3/Particle_1.plist"), BoardZ::kEffect);
        m_boardNode->add(removeAfter(0.7f, windmill), kToolZ, getPoint(cell));
    });
    turnStep(0.7f, [this] { exchangeBox(); });
}

// Boosters that were bought arrive on their button one a frame, and the first is selected.
void GameKernel::catchUpToolCounts() {
    if (m_moves < 1) return;
    for (int tool = 0; tool < kToolCount; ++tool) {
        int& count = m_toolCount[tool];
        // Compares the board's count with the stored one: 1 against 3 takes two calls, to 2 and
        // then to 3. Locked boosters are passed over.
        if (count < 0 || count >= PropSystem::getInstance()->tool(tool)) continue;
        ++count;
        showToolCount(tool);
        // Later arrivals find a selection in place and only raise their count.
        if (m_selectedTool == Tool::kNone && !m_won) {
            m_selectedTool = tool;
            perpareTool();
        }
        return;
    }
}

void GameKernel::showToolTip() {
    // Tests for exactly four moves, so the tip is tied to that one point of the level.
    if (m_moves != kMovesAtReminder || m_won) return;
    const int tool = toolToSuggest();
    if (tool == Tool::kNone) return;
    GuideOverlay(*this).gradeTip(m_toolButtons[tool]->position());
    m_toolIcons[tool]->run(beckon());
}

// A booster is suggested only once the player has had some levels with it.
int GameKernel::toolToSuggest() const {
    // Levels 8 to 14 allow one booster, 15 to 34 two, and 35 onwards all three.
    const int known = m_level >= 35 ? 3 : m_level >= 15 ? 2 : m_level >= 8 ? 1 : 0;
    // With two known and none of either in stock, nothing is suggested.
    if (known == 2 && m_toolCount[Tool::kSpoon] < 1 && m_toolCount[Tool::kHammer] < 1)
        return Tool::kNone;
    std::vector<int> unlocked;
    for (int tool = 0; tool < known; ++tool)
        if (m_toolCount[tool] >= 0) unlocked.push_back(tool);
    // The choice also takes in boosters with a count of 0, whose button leads to the shop.
    return unlocked.empty() ? Tool::kNone : unlocked[randomBelow(unlocked.size())];
}
