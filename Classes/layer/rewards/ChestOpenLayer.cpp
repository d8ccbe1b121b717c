/*
 * Plays the opening of a chest: one draw of cards for the chest itself and a second for watching a
 * video. `stage` decides what a tap means, and moves from Closed through FirstDraw and
 * VideoOffered to SecondDraw. Both draws go through getReward, which grants and saves the prizes
 * before a card is seen, so the cards only show what is already owned. While things move,
 * touchGuard is touchable and the tap handlers return early; the last step of an animation chain
 * lifts it again.
 */
#include "Classes/layer/rewards/ChestOpenLayer.h"

#include "Classes/layer/rewards/ChestPrizes.h"
#include "Classes/layer/widgets/RewardShow.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/SpinAnimation.h"

namespace {

constexpr Frames kOpening{0, 40};
constexpr int kGuardZ = 2000;
constexpr float kBackgroundScale = 2;
constexpr Vec2 kChestBelowMark{0, -250};
constexpr float kFadeSeconds = 0.3f;

// The chest's animations.
constexpr const char* kWaiting = "animation1";
constexpr const char* kBursting = "animation2";
constexpr const char* kTossing = "animation3";

constexpr int kFirstCardTag = 1000;
constexpr Vec2 kCardAboveChest{0, 100};
constexpr float kCardSpacing = 225;
constexpr float kCardsBelowTop = 350;
constexpr float kCardSwing = 100;  // away from its slot, before it flies there

// The names under which one kind of chest reports its steps.
struct Events {
    const char* opened;
    const char* continued;
    const char* videoAsked;
    const char* videoWatched;
};

// Every kind but kStarChest reports as a level chest, in line with init.
Events eventsOf(int chestKind) {
    if (chestKind == kStarChest) {
        return {"star_box_click", "star_box_claim", "star_box_ad_click", "star_box_ad_get"};
    }
    return {"lv_box_click", "lv_box_claim", "lv_box_ad_click", "lv_box_ad_get"};
}

void report(const char* event) {
    SDKUtil::getInstance()->addUserEvent("bonus", event);
}

Action shrinkAfter(float seconds, float scale = 0) {
    return sequence(delay(seconds), shrinkTo(0.3f, scale));
}

// Face down, and too small to see.
Sprite* createCard(const ChestPrize& prize) {
    Sprite* card = Sprite::create("baoxiang/card1.png");
    const Size size = card->size();
    card->add(Sprite::create(prize.picture()), 0, size.centre() + Vec2(0, 10));
    card->add(Label::create(timesText(prize.amount), kDigitsFont), 1, size.at(0.5f, 1.0f / 3));
    Sprite* back = card->add(Sprite::create("baoxiang/card2.png"), 2, size.centre());
    back->setName("back");
    // Turned like the card, so the two half turns add up to a full one and the back is not
    // mirrored while the card lies face down.
    back->setTurn(180);
    card->setTurn(180);
    // Without this the fade of the card would leave its picture, number and back at full opacity.
    card->setCascadeOpacity(true);
    card->setOpacity(0);
    card->setScale(0);
    card->setVisible(false);
    return card;
}

// Placed behind the card, and added only when the card has reached its slot.
void addShine(Node* card) {
    card->add(armatures::create("baoxiangpai"), -1, card->size().centre())->playFirst(Play::Loop);
}

}  // namespace

bool ChestOpenLayer::init() {
    if (!BaseLayer::init()) return false;
    // Any other value falls back to the level chest, so m_kind is one of two.
    m_kind = LevelScene::chest_type == kStarChest ? kStarChest : kLevelChest;
    touchGuard = add(Panel::create(windowSize()), kGuardZ);
    initUi();
    initChest();
    // Comes last because it scales and moves nodes that initUi has looked up.
    fitToWindow();
    return true;
}

void ChestOpenLayer::initUi() {
    popIn("csb/LevelChestOpen.csb", kOpening);
    m_panel = m_root->child("layer");
    m_closeButton = m_panel->child<Button>("Button_x");
    m_claimButton = m_panel->child<Button>("Button_claim");
    m_videoButton = m_panel->child<Button>("Button_video");
    // Stays hidden through the first draw; offerSecondDraw brings it in.
    m_closeButton->setVisible(false);
    addVideoSparkle(m_videoButton, "animation3");
    onTap(m_closeButton, [this] { leave(); });
    onTap(m_claimButton, [this] { tapClaim(); });
    onTap(m_videoButton, [this] { tapVideo(); });
}

void ChestOpenLayer::initChest() {
    // The node from the layout only marks a place; the skeleton is put 250 below it.
    Node* mark = m_panel->child("xxbaoxiang");
    mark->setVisible(false);
    AudioUtils::playSound("music/sfx_chest_land.mp3");
    const char* chest = m_kind == kStarChest ? "kaixiang2" : "kaixiang1";
    chestSkeleton = m_panel->add(SpinAnimation::create(chest, kWaiting, Play::Loop), 0,
                                 mark->position() + kChestBelowMark);
    // Blends the change from one animation to the next over a tenth of a second instead of
    // jumping.
    chestSkeleton->setMix(kWaiting, kBursting, 0.1f);
    chestSkeleton->setMix(kBursting, kTossing, 0.1f);
}

void ChestOpenLayer::fitToWindow() {
    const float stretch = MyUtils::stretch();
    Node* background = m_root->child("beijin");
    // A stretch of 1.2 just enlarges the background to 2.4. One of 0.8 shrinks the panel and
    // widens the background to 2 / 0.8 = 2.5, and the close button moves by a tenth of the design
    // height.
    if (stretch >= 1) return background->setScale(kBackgroundScale * stretch);
    m_panel->setScale(stretch);
    background->setScale(kBackgroundScale / stretch);
    shift(m_closeButton, Vec2(0, (1 - stretch) * kDesignSize.height / 2));
}

// One button serves three purposes: it opens the chest, clears the first cards away, and leaves
// after the second draw.
void ChestOpenLayer::tapClaim() {
    if (touchGuard->isTouchable()) return;
    if (stage == Stage::Closed) return claim();
    if (stage == Stage::FirstDraw) return clearTable();
    leave();
}

void ChestOpenLayer::claim() {
    // A reference, because the exchange below must empty the scene's own counter while it hands on
    // the old number.
    int& number = m_kind == kStarChest ? LevelScene::chestnumofstar : LevelScene::chestnumoflevel;
    // With no chest to open the layer closes, and nothing is granted.
    if (number < 1) return leave();
    stage = Stage::FirstDraw;
    m_claimButton->run(fadeOut(kFadeSeconds));
    // The draw saves, so the chest is used up in the same write that pays for it.
    DataManager::getInstance()->setBoxChest(m_kind, std::exchange(number, 0));
    report(eventsOf(m_kind).opened);
    getReward();
}

void ChestOpenLayer::getReward() {
    // Stays on through the whole deal, until showContinue lifts it.
    touchGuard->setTouchable(true);
    const auto prizes = chestPrizes(m_kind, DataManager::getInstance()->getMaxLv(kNormalMode));
    // The prizes are drawn once and the same list is handed to the cards, so what is shown is what
    // was granted.
    for (const ChestPrize& prize : prizes) prize.grant(m_kind);
    PropSystem::getInstance()->SaveData();

    chestSkeleton->play(kBursting, Play::Once);
    after(0.3f, [this, prizes] {
        for (int i = 0; i < kChestCards; ++i) dealCard(i, createCard(prizes[i]));
    });
}

void ChestOpenLayer::dealCard(int index, Sprite* card) {
    m_panel->add(card, 1, chestSkeleton->position() + kCardAboveChest);
    // The tags are how clearTable finds the cards again.
    card->setTag(kFirstCardTag + index);
    // Gives -1, 0 and 1 for the indices 0, 1 and 2, which puts the cards 225 left of the middle,
    // on it, and 225 right of it.
    const auto side = static_cast<float>(index - 1);
    const Vec2 middle = m_panel->size().at(0.5f, 1) - Vec2(0, kCardsBelowTop);

    const auto toss = [this] {
        chestSkeleton->queue(kTossing, Play::Once);
        after(0.3f, [] { AudioUtils::playSound("music/sfx_chest_open.mp3"); });
    };
    Action rise =
        together(fadeIn(0.2f), scaleTo(0.3f, 1.5f), ease(Ease::backOut, jumpTo(0.3f, middle, 20)));
    // An outer card first swings 100 the other way: index 0 goes right, then flies to its slot on
    // the left.
    Action reveal = together(
        turnBy(0.15f, 90),
        call([index] { AudioUtils::playSound(format("music/sfx_chest_card%d.mp3", index + 1)); }),
        sequence(moveBy(0.1f, {-side * kCardSwing, 0}),
                 moveTo(0.1f, middle + Vec2(side * kCardSpacing, 0)),
                 call([card] { addShine(card); })),
        sequence(delay(0.15f), popTo(0.25f, 1)));
    // Cards start one second apart. A card begins at 180 degrees, loses its back at 270, when it
    // stands edge on, and lies face up at 360.
    card->run(sequence(delay(static_cast<float>(index)), show(), call(toss), delay(0.5f),
                       std::move(rise), turnBy(0.15f, 90),
                       call([card] { card->child("back")->setVisible(false); }), std::move(reveal),
                       call([this, index] {
                           // The last card starts last and runs as long as the others, so the
                           // table is complete by then.
                           if (index == kChestCards - 1) showContinue();
                       })));
}

void ChestOpenLayer::showContinue() {
    m_claimButton->setPicture("baoxiang/btn_con.png");
    // Needed for the second draw, as clearTable has shrunk and hidden the button by then.
    m_claimButton->setVisible(true);
    m_claimButton->run(sequence(together(scaleTo(kFadeSeconds, 1), fadeIn(kFadeSeconds)),
                                call([this] { touchGuard->setTouchable(false); })));
}

void ChestOpenLayer::clearTable() {
    touchGuard->setTouchable(true);
    // Set ahead of the animation; the guard keeps taps out until the video button is in place.
    stage = Stage::VideoOffered;
    report(eventsOf(m_kind).continued);
    for (int i = 0; i < kChestCards; ++i) {
        m_panel->findByTag(kFirstCardTag + i)
            ->run(sequence(shrinkAfter(0.2f + 0.1f * static_cast<float>(i)), removeSelf()));
    }
    chestSkeleton->run(sequence(shrinkAfter(0.5f, 0.4f), hide()));
    // The offer hangs on this button because it is the last to go, after 0.9 seconds; the third
    // card takes 0.7 and the chest 0.8.
    m_claimButton->run(sequence(shrinkAfter(0.6f), hide(), call([this] { offerSecondDraw(); })));
}

void ChestOpenLayer::offerSecondDraw() {
    chestSkeleton->play(kWaiting, Play::Loop);
    // The chest was left hidden at a scale of 0.4, so it is shown first and then grows back.
    chestSkeleton->run(sequence(show(), ease(Ease::backIn, scaleTo(0.5f, 1))));
    m_videoButton->setScale(0);
    // The guard is lifted after 0.3 + 0.5 seconds. The close button has faded in before that, but
    // does nothing until then.
    m_videoButton->run(sequence(show(), delay(0.3f), popTo(0.5f, 1),
                                call([this] { touchGuard->setTouchable(false); })));
    m_closeButton->setOpacity(0);
    m_closeButton->run(sequence(show(), fadeIn(kFadeSeconds)));
}

void ChestOpenLayer::tapVideo() {
    if (touchGuard->isTouchable()) return;
    // After the second draw this button is merely faded out, not hidden, so a tap that still
    // reaches it leaves, as the claim button does.
    if (stage != Stage::VideoOffered) return leave();
    if (SDKUtil::getInstance()->hasVideo()) report(eventsOf(m_kind).videoAsked);
    const ToastSpot buttonRow{m_panel, {m_panel->size().width / 2, m_videoButton->position().y}};
    offerVideo(this, {VideoType::Chest, ""}, buttonRow.below(), [this] { videoResult(); });
}

void ChestOpenLayer::videoResult() {
    // Moved on before the draw, so that the next tap on the claim button leaves instead of
    // offering another video.
    stage = Stage::SecondDraw;
    m_closeButton->run(sequence(fadeOut(kFadeSeconds), hide()));
    m_videoButton->run(fadeOut(kFadeSeconds));
    // This draw is paid for by the video, so the chest counter is neither tested nor changed.
    report(eventsOf(m_kind).videoWatched);
    getReward();
}

void ChestOpenLayer::leave() {
    if (touchGuard->isTouchable()) return;
    // Never lifted again, so a second tap cannot start the change of scene twice.
    touchGuard->setTouchable(true);
    JumpScene::leaveTo(LevelScene::createScene);
}
