// The guides of the early levels: which level teaches what, and the unlocking of the boosters.
#include "Classes/game/GameKernel.h"
#include "Classes/game/GuideOverlay.h"
#include "Classes/layer/flow/Attempt.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/ui/Widget.h"

struct GameKernel::Guide {
    int level;
    std::vector<GuideStep> steps;
    // With `kNone`, all the steps are on cells and can be skipped.
    int tool = Tool::kNone;  // that it unlocks; its first step then points at the button
};

namespace {

constexpr int kGuideTouchable = 2;  // in `m_guideMask`; 1 is only lit
constexpr int kFreeUses = 3;
// The level whose guide is reported to the SDK as the tutorial.
constexpr int kReportedGuide = 13;

}  // namespace

// Null on hard stages, in rank mode and once the player has skipped, which silences the callers
// that test it. Otherwise it points into a static table, so the pointer stays valid.
const GameKernel::Guide* GameKernel::levelGuide() const {
    using enum GuideStep::Hand;
    using enum GuideStep::Panel;
    static const std::vector<Guide> guides{
        {1, {{SwipesLeft}}},
        {2, {{SwipesLeft}}},
        {3, {{SwipesLeft}}},
        {4, {{SwipesLeft}}},
        {7, {{SwipesDown}}},
        {8,
         {{Taps, "We've got a spoon! Let's tap it!"},
          {Taps, "We can tap any candy on the board to remove it.", High}},
         Tool::kSpoon},
        {13,
         {{Taps, "Another new magic Hammer!"},
          {Taps, "This removes an entire row and column of candies!"}},
         Tool::kHammer},
        {16, {{SwipesDown}}},
        {25,
         {{Taps, "Windmill! Another new Booster!"},
          {Taps, "Windmill can shuffle the candies. Try it! "}},
         Tool::kWindmill},
        {31,
         {{SwipesDown, "Match to spread the honey everywhere.", Low},
          {SwipesLeft, "Try it again."}}},
        {41, {{SwipesDown, "Match next to the Chocolate to smash it.", High}}},
        {51, {{SwipesDown, "Knock  down the Jar to spread the Honey.", High}}},
    };
    if (isHardStage() || key::rankMode.get() || m_guideSkipped) return nullptr;
    const auto found = std::ranges::find(guides, m_level, &Guide::level);
    return found == guides.end() ? nullptr : &*found;
}

bool GameKernel::unlocksToolByGuide() const {
    const Guide* guide = levelGuide();
    return guide && guide->tool != Tool::kNone && !key::toolUnlocked[guide->tool].get();
}

// Does nothing while a step is showing, so `m_guideOn` must be cleared before the next one can
// come.
void GameKernel::showGrade() {
    const Guide* guide = levelGuide();
    if (!guide || m_guideOn) return;
    if (guide->tool != Tool::kNone)
        showToolGuide(*guide);
    else if (!key::guideShown(m_level).get())
        showGuideStep(*guide);
}

// Moves one stage on each call. The first unlocks the booster, and `openTools` calls `showGrade`
// again once the buttons are in. The second points at the button, and pressing it leads through
// `endToolButtonGuide` to the third, which shows the step on the cells.
void GameKernel::showToolGuide(const Guide& guide) {
    if (unlocksToolByGuide()) {
        key::toolUnlocked[guide.tool].set(true);
        // Must come before the next line, since it loads the count that is read there.
        openTools(guide.tool);
        // Only a use ends this guide, so it can't be given without one.
        m_toolGuidePending = m_toolCount[guide.tool] > 0;
    } else if (m_toolGuidePending && !key::guideShown(m_level).get()) {
        const SDKUtil* sdk = SDKUtil::getInstance();
        const bool reported = m_level == kReportedGuide;
        if (reported && m_guideStep == 0) sdk->FireTutorialBegan(m_level);
        showGuideStep(guide);
        // `showGuideStep` has just advanced the counter: it is 1 after the button step, so the
        // guide stays pending, and 2 after the last. Completion is therefore reported when the
        // last step appears, not when the player has done it.
        m_toolGuidePending = m_guideStep == 1;
        if (reported && !m_toolGuidePending) sdk->FireTutorialComplete(m_level);
    } else if (guide.tool != Tool::kWindmill) {
        key::guideShown(m_level).set(true);
    }
}

void GameKernel::showGuideStep(const Guide& guide) {
    // Advanced before drawing, so steps count from 0 but their mask entries from 1: the first step
    // of level 31 is `steps[0]` and uses entry 1 of each cell.
    const GuideStep& step = guide.steps[m_guideStep++];
    m_guideOn = true;
    // Set as the last step appears, which also keeps `showGrade` from asking for a step past the
    // end.
    if (m_guideStep == std::ssize(guide.steps)) key::guideShown(m_level).set(true);

    GuideOverlay overlay(*this);
    const bool teachesTool = guide.tool != Tool::kNone;
    if (teachesTool && m_guideStep == 1)
        return overlay.gradeTemp4(m_toolButtons[guide.tool]->position(), step.text);

    Node* mask = step.text ? overlay.gradeTemp2(step) : overlay.gradeTempSprite(step);
    // A booster's guide gets no skip button.
    if (teachesTool) return;
    overlay.SkipGuide(mask, [this] {
        m_guideSkipped = true;
        key::guideShown(m_level).set(true);
        endGuideOverlay();
    });
}

bool GameKernel::guideAllows(Cell cell) const {
    return !m_guideOn || m_guideMask[cell][m_guideStep] >= kGuideTouchable;
}

void GameKernel::endGuideOverlay() {
    // A step on a button isn't found in the cells, so it leaves the guide on.
    if (m_guideOn && GuideOverlay(*this).removeFromCells()) m_guideOn = false;
}

// While the spotlight closes in, its hole still takes in the other buttons.
bool GameKernel::guideAllowsTool(int tool) const {
    return !m_guideOn || levelGuide()->tool == tool;
}

bool GameKernel::isKeptForGuide(Cell cell) const {
    // Takes the highest value over all steps, so a cell needed only in step 2 is already kept
    // during step 1.
    return levelGuide() && !key::guideShown(m_level).get() &&
           std::ranges::max(m_guideMask[cell]) > 0;
}

// The step that points at a booster's button ends when one is pressed.
void GameKernel::endToolButtonGuide() {
    if (!m_guideOn || !GuideOverlay(*this).removeFromButton()) return;
    // Cleared first, or `showGrade` would return at once.
    m_guideOn = false;
    showGrade();
}

void GameKernel::openTools(int tool) {
    PropSystem* props = PropSystem::getInstance();
    for (int each = 0; each < kToolCount; ++each) {
        // Worked out before the flag is set below, so the skip test still sees the gift and the
        // new count is loaded and shown.
        const bool isGift =
            m_level == PropSystem::kToolUnlockLevel[each] && !key::freeToolsGiven[each].get();
        if (isGift) {
            props->addTool(each, kFreeUses);
            props->SaveData();
            key::freeToolsGiven[each].set(true);
        }
        if (!isGift && each != tool) continue;
        m_toolCount[each] = std::max(0, props->tool(each));
        showToolCount(each);
    }

    m_pauseButton->setTouchable(false);
    turnStep(initBringTools() + 0.2f, [this] {
        resumePlay();
        showGrade();
        // If a guide has come up, the pause button stays off.
        if (!m_guideOn) m_pauseButton->setTouchable(true);
    });
}
