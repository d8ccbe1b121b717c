/*
 * Builds the guide steps from named nodes. Steps on cells hang on the board node and start from
 * `maskCells`, which reads the entry of `m_guideMask` for the current `m_guideStep`, so the caller
 * must have advanced that first. Steps on a button hang on the board object itself. The overlay
 * keeps nothing but its reference to the board, so a fresh instance can end what another one drew,
 * as long as the names stay the same.
 */
#include "Classes/game/GuideOverlay.h"

#include "Classes/game/GameKernel.h"
#include "Classes/layer/widgets/GuideMask.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/MyUtils.h"

namespace {

using Hand = GuideStep::Hand;

constexpr const char* kHandName = "grade_hand";

constexpr int kTipZ = 100;
constexpr int kPictureStepZ = 110;
constexpr int kPanelZ = 200;
constexpr int kAboveHudZ = 201;
constexpr int kTextStepZ = 220;
// Higher than the masks of every step, so the hand is drawn over the dark sheet.
constexpr int kHandZ = 223;
constexpr int kSkipZ = 10010;

constexpr float kSwipe = 70;
constexpr float kTallestPicture = 200;
constexpr float kPictureSpringPeriod = 0.3f;
constexpr float kSpotlightScale = 1.6f;

void addHand(Node* parent, Vec2 point, Hand gesture) {
    std::vector<std::string> frames;
    for (int frame : {1, 2, 3}) frames.push_back(format("ani/hand/hand00%d.png", frame));
    auto* hand = parent->add(Sprite::create(frames.front()), kHandZ, point);
    hand->setName(kHandName);

    const Action press = flipBook(frames, 0.1f);
    const Vec2 swipe = gesture == Hand::SwipesLeft ? Vec2(-kSwipe, 0) : Vec2(0, -kSwipe);
    // The swipe returns with `moveTo` to the fixed point, so the endless repeat can't drift. It
    // covers 70 units in 0.4 seconds and goes back in 0.2.
    hand->run(forever(gesture == Hand::Taps
                          ? sequence(delay(0.2f), press)
                          : sequence(press, moveBy(0.4f, swipe), moveTo(0.2f, point))));
}

Sprite* addPanel(Node* mask, Vec2 position) {
    // A child of the mask, so removing the mask takes the panel with it.
    auto* panel = mask->add(Sprite::create(GuideMask::kPanelPicture), kPanelZ, position);
    panel->setName("grade_bg");
    panel->setCascadeColor(true);
    return panel;
}

Vec2 textPanelPlace(GuideStep::Panel panel, Size window) {
    switch (panel) {
        case GuideStep::Panel::High: return window.at(0.5f, 1) - Vec2(0, 180);
        case GuideStep::Panel::Low: return window.at(0.5f, 0) + Vec2(0, 350);
        default: return window.at(0.5f, 1) - Vec2(10, 350);
    }
}

// A picture that closes in on a point from six times its size.
Sprite* closingIn(const char* picture, Vec2 point, float seconds) {
    Sprite* sprite = Sprite::create(picture);
    sprite->setPosition(point);
    // Starts at 6 * 1.6 = 9.6 and ends at 1.6.
    sprite->setScale(6 * kSpotlightScale);
    sprite->run(scaleTo(seconds, kSpotlightScale));
    return sprite;
}

Sprite* spotlightRing(Vec2 point, float seconds) {
    Sprite* ring = closingIn("grade/circle3.png", point, seconds);
    ring->setName(GuideOverlay::kRingName);
    // Starts invisible; the caller fades it in to the opacity it wants.
    ring->setOpacity(0);
    return ring;
}

}  // namespace

// Cuts a hole for each cell whose mask value is 1 or more, and lets touches through only where it
// is above 1. A cell at 0 stays dark.
Node* GuideOverlay::maskCells(int z, Hand gesture) {
    Node* holes = Node::create();
    std::vector<Rect> touchable;
    for (Cell cell : m_board.cellsByRow()) {
        const int value = m_board.m_guideMask[cell][m_board.m_guideStep];
        if (value < 1) continue;
        Node* hole = holes->add(Sprite::create("grade/bai.png"), 0, m_board.getPoint(cell));
        if (value > 1) touchable.push_back(hole->boxInParent());
    }

    Node* boardNode = m_board.m_boardNode;
    // Lifts the whole board, with the mask in it, over the HUD. `removeFromCells` puts it back to
    // 0.
    boardNode->setZ(kAboveHudZ);
    GuideMask* mask = boardNode->add(GuideMask::create(holes), z);
    // Answers true for a touch outside every touchable box, so the sheet claims it, and false on a
    // touchable cell. The boxes are captured by value because the listener outlives this call.
    mask->sheet()->listenToTouches({.began = [boardNode, touchable](const Touch& touch) {
        const Vec2 point = boardNode->toLocal(touch.position);
        return std::ranges::none_of(touchable, [&](Rect box) { return box.contains(point); });
    }});
    // The hand goes to the last touchable cell in row order, or to the board's origin when there
    // is none.
    addHand(boardNode, touchable.empty() ? Vec2() : touchable.back().centre() + Vec2(10, -30),
            gesture);
    return mask;
}

Node* GuideOverlay::gradeTempSprite(const GuideStep& step) {
    AudioUtils::playSound("music/popup.mp3");
    Node* mask = maskCells(kPictureStepZ, step.hand);
    Sprite* panel = addPanel(mask, m_board.m_visSize.at(0.5f, 1) - Vec2(10, 300));
    panel->setOpacity(0);
    panel->run(fadeIn(0.2f));

    auto* picture = panel->add(Sprite::create(format("grade/yindao_l%d.png", m_board.m_level)), 2,
                               panel->size().centre());
    // It springs out of nothing once the panel is in. The pictures are drawn small enough that
    // the spring's overshoot keeps them on the panel's face.
    const float fitted = kTallestPicture / std::max(kTallestPicture, picture->size().height);
    picture->setScale(0);
    picture->run(
        sequence(delay(0.2f), ease(Ease::elasticOut(kPictureSpringPeriod), scaleTo(1, fitted))));
    return mask;
}

Node* GuideOverlay::gradeTemp2(const GuideStep& step) {
    Node* mask = maskCells(kTextStepZ, step.hand);
    Sprite* panel = addPanel(mask, textPanelPlace(step.panel, m_board.m_visSize));
    panel->add(MyLabel::create(step.text), 2, panel->size().centre() - Vec2(0, 20));
    return mask;
}

void GuideOverlay::SkipGuide(Node* mask, std::function<void()> skipped) {
    logLine("--->>>skipguide_btn");
    // The corner of the screen, also where a narrow screen has shrunk the board and its masks.
    const Vec2 corner = mask->toLocal(m_board.m_visSize.at(1, 1) - Vec2(140, 50));
    // The button belongs to the mask and goes with it; closing the guide is left to `skipped`.
    auto* button = mask->add(Button::create("skip2.png"), kSkipZ, corner);
    button->setName("skip");
    MyUtils::onTap(button, std::move(skipped));
}

bool GuideOverlay::removeFromCells() {
    Node* boardNode = m_board.m_boardNode;
    // Looks in the board node only, where the steps on cells put their mask. With none there, the
    // board's depth is left alone.
    if (!boardNode->find(GuideMask::kName)) return false;
    boardNode->setZ(0);
    for (const char* name : {GuideMask::kName, kHandName}) boardNode->removeChild(name);
    return true;
}

void GuideOverlay::gradeTemp4(Vec2 button, const std::string& text) {
    constexpr float kClosesIn = 0.5f;
    // Hole and ring get the same duration and point, so they shrink together.
    GuideMask* mask =
        m_board.add(GuideMask::create(closingIn("grade/fang.png", button, kClosesIn)), kAboveHudZ);
    mask->admitOnlyHole();
    m_board.add(spotlightRing(button, kClosesIn), kAboveHudZ)->run(fadeTo(0.2f, 150));

    Sprite* panel = addPanel(mask, m_board.m_visSize.centre() - Vec2(10, 0));
    panel->setScale(MyUtils::narrowScale());
    panel->add(MyLabel::create(text), 2, panel->size().centre());
    addHand(&m_board, button + Vec2(20, -10), Hand::Taps);
}

bool GuideOverlay::removeFromButton() {
    // The hand is what tells this step from `gradeTip`, which also adds a mask to the board but
    // draws no hand.
    if (!m_board.find(kHandName)) return false;
    for (const char* name : {GuideMask::kName, kHandName, kRingName}) m_board.removeChild(name);
    return true;
}

void GuideOverlay::gradeTip(Vec2 button) {
    constexpr float kClosesIn = 0.6f;
    constexpr float kFade = 0.1f;
    constexpr float kStays = 1.2f;
    constexpr int kOpacity = 100;
    GuideMask* mask = m_board.add(
        GuideMask::create(closingIn("grade/fang.png", button, kClosesIn), kOpacity, kFade), kTipZ);
    // The sheet runs the fade but the whole mask has to go, hence the call instead of
    // `removeSelf`. Sheet and ring both end after 0.1 + 1.2 + 0.1 = 1.4 seconds.
    mask->sheet()->run(
        sequence(delay(kFade + kStays), fadeOut(kFade), call([mask] { mask->remove(); })));
    m_board.add(spotlightRing(button, kClosesIn), kPanelZ)
        ->run(sequence(fadeTo(kFade, kOpacity), delay(kStays), fadeOut(kFade), removeSelf()));
}
