/*
 * Puts the popups for a player without moves over a darkened board, and turns the choice made
 * there into moves, a purchase or the lose screen. Declining the gift pack leads to the second
 * popup, which sells moves for coins or a video. Popup and cover are separate children of the
 * board, so they have to leave together, through close() or dismiss(). Purchases and videos answer
 * late, so a reward is given only to the caller that settles the offer first. The board's count of
 * continues outlives the popups and decides the price and the page of the next one.
 */
#include "Classes/game/ContinueOffers.h"

#include "Classes/game/GameKernel.h"
#include "Classes/game/Hud.h"
#include "Classes/layer/flow/Attempt.h"
#include "Classes/layer/flow/LoseLayer.h"
#include "Classes/layer/store/ShopLayer2.h"
#include "Classes/layer/widgets/Mascot.h"
#include "Classes/layer/widgets/PopupTags.h"
#include "Classes/layer/widgets/VideoOffer.h"
#include "Classes/scene/GameScene.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/anim/Particles.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kOfferName = "fuhuo_layer";
constexpr const char* kOutOfMovesSound = "music/outofmove.mp3";
constexpr int kCoverZ = 120;
constexpr int kOfferZ = 121;
constexpr int kBalloonsZ = 20000;
constexpr int kLastOpeningFrame = 40;

constexpr ReviveGift::Pack kSmallPack{
    PurchaseItem::ReviveGift, 1, 100, "fuhuo/bg1.png", "fuhuo/btn_0.99.png", "fuhuo/zhe1.png"};
constexpr ReviveGift::Pack kLargePack{
    PurchaseItem::ReviveGift2, 5, 2500, "fuhuo/bg2.png", "fuhuo/btn_9.99.png", "fuhuo/zhe2.png"};

constexpr int kFirstPrice = 300;
constexpr int kLaterPrice = 400;  // with a colour bomb
enum Page { kFirstOfferPage, kStreakWarningPage, kLaterOfferPage };

}  // namespace

ContinueOffer::ContinueOffer(GameKernel& board, const std::string& layoutFile)
    : m_board(board),
      m_layout(add(Layout::load(layoutFile))),
      m_cover(board.add(ColorLayer::create(kBlack.withAlpha(0)), kCoverZ)) {
    AudioUtils::playSound(kOutOfMovesSound);
    m_cover->setName("out_of_layer");
    m_cover->run(fadeTo(0.2f, 180));

    // Both kinds of popup bear this name, which is how on() finds whichever one is up.
    setName(kOfferName);
    setCascadeOpacity(true);
    setScale(MyUtils::narrowScale());
    board.add(this, kOfferZ, board.m_visSize.centre());
    m_layout->play(0, kLastOpeningFrame);
}

ContinueOffer* ContinueOffer::on(const GameKernel& board) {
    return board.find<ContinueOffer>(kOfferName);
}

void ContinueOffer::dismiss() {
    // The cover may be gone already: close() can fade it out in 0.1 s while the popup itself takes
    // 0.4 s to leave.
    if (m_cover) m_cover->remove();
    remove();
}

void ContinueOffer::close(float coverFade, Action exit, std::function<void()> then) {
    m_cover->run(sequence(fadeOut(coverFade), removeSelf()));
    // This also drops an exit that is still running, along with its `then`.
    stopActions();
    // `then` runs before removeSelf, so a callback that captured the popup can still use its
    // members.
    run(sequence(std::move(exit), call(std::move(then)), removeSelf()));
}

const ReviveGift::Pack& ReviveGift::packOf(int item) {
    // Any item other than the small pack's counts as the large pack. The board has only the item
    // number when a purchase comes back, and finds the pack again through here.
    return item == kSmallPack.item ? kSmallPack : kLargePack;
}

ReviveGift::ReviveGift(GameKernel& board) : ContinueOffer(board, "csb/fuhuo_gift.csb") {
    // An odd number of starts offers the large pack, an even one the small: start 3 gives the
    // large, start 4 the small. Both packs are constants of this file, so the tap handler may keep
    // a reference.
    const Pack& pack = SDKUtil::getInstance()->gameStartCount % 2 ? kLargePack : kSmallPack;
    auto* panel = m_layout->child<ImageView>("bg");
    panel->setPicture(pack.panel);
    panel->child<ImageView>("zhe")->setPicture(pack.discountTag);

    auto* pay = panel->child<Button>("Button_pay");
    pay->setPicture(pack.priceButton);
    MyUtils::onTap(pay, [this, &pack] { buy(pack); });

    auto* decline = panel->child<Button>("Button_x");
    MyUtils::onTap(decline, [this, decline] {
        // A second tap would start the exit again. Declining doesn't settle the offer, though: a
        // purchase that succeeds while the popup shrinks still counts, and buySuccess then stops
        // the exit before it opens the next popup.
        decline->setTouchable(false);
        close(0.1f, shrinkTo(0.4f, 0), [this] { m_board.showVideoOutofMove(); });
    });
}

// The board is the buyer, so that a slow store still revives a player who has moved on to the next
// offer.
void ReviveGift::buy(const Pack& pack) {
    // Holds the tools and coins but not the moves, which buySuccess adds if an offer is still
    // unsettled. It captures the pack and not the popup, so it can run after the popup has gone.
    const auto grant = [&pack] {
        PropSystem* props = PropSystem::getInstance();
        props->addTool1(pack.tools);
        props->addTool2(pack.tools);
        props->addCoins(pack.coins);
    };
    SDKUtil::getInstance()->buyCoin(&m_board, &GameKernel::buySuccess,
                                    {.item = pack.item, .grant = grant});
}

OutOfMovesOffer::OutOfMovesOffer(GameKernel& board)
    : ContinueOffer(board, "csb/fuhuo_layer.csb"), m_streak(key::winStreak.get()) {
    MyUtils::popLayer(this);
    auto* video = m_layout->child<Button>("Button_2");
    auto* coins = m_layout->child<Button>("Button_3");
    MyUtils::onTap(m_layout->child<Button>("Button_1"), [this] { giveUp(); });
    MyUtils::onTap(video, [this] { watchVideo(); });
    MyUtils::onTap(coins, [this] { payCoins(); });
    addVideoSparkle(video, "animation2", 0.85f);
    coins->child<Label>("price")->setNumber(price());

    // After the first continue, only coins are accepted. The coin button moves to the middle
    // between the two: with the buttons at x 200 and 400, it ends up at 300.
    if (board.m_continues == 0) return;
    video->setVisible(false);
    coins->setPosition((video->position().x + coins->position().x) / 2, coins->position().y);
    m_layout->child<PageView>("PageView_1")->scrollToPage(kLaterOfferPage);
}

int OutOfMovesOffer::price() const {
    // A continue won by video raises the price too, since both ways add to m_continues.
    return m_board.m_continues == 0 ? kFirstPrice : kLaterPrice;
}

void OutOfMovesOffer::payCoins() {
    if (isSettled()) return;
    // Read before m_continues goes up. Read afterwards, a first continue would cost 400 instead of
    // 300 and bring the colour bomb with it.
    const int paid = price();
    PropSystem* props = PropSystem::getInstance();
    // The offer stays unsettled while the shop opens, so the player can come back and pay.
    if (props->money < paid) {
        openPopup(GameScene::myGameScene, ShopLayer2::create());
        return;
    }

    settle();
    ++m_board.m_continues;
    m_board.m_mascot->queue(Mascot::kIdle, Play::Loop);
    props->spendCoins(paid);
    props->SaveData();
    SDKUtil::getInstance()->FireSpendCurrency("item_step", "coin", paid);
    SDKUtil::getInstance()->addUserEvent("use", "daoju_3step_coin");
    close(0.2f,
          ease(Ease::in(2), together(fadeOut(0.2f), moveBy(0.2f, {0, -200}), scaleTo(0.2f, 0.5f))),
          [this] { m_board.add3Step(); });

    // The amount tells a later continue from the first: 300 ends here, 400 goes on to the balloons
    // and the colour bomb.
    if (paid != kLaterPrice) return;
    AudioUtils::playSound("music/spill.mp3");
    m_board.add(Particles::once("lizi/qiqiu.plist"), kBalloonsZ,
                {m_board.m_visSize.width / 2, 1080});
    // The timer is the popup's own and fires halfway through the 0.2 s exit, before removeSelf.
    after(0.1f, [this] { m_board.rewardGift(GameKernel::kColourBombGift); });
}

void OutOfMovesOffer::watchVideo() {
    if (isSettled()) return;
    const ToastSpot buttonRow{m_layout, {0, m_layout->child("Button_2")->position().y}};
    const char* click = isHardStage() ? "arena_lose_ad_click" : "lose_ad_click";
    offerVideo(this, {VideoType::GameOffer, click}, buttonRow.below(), [this] {
        // Settled only when the reward comes, because the buttons still work until then. If the
        // player has paid or given up meanwhile, the video brings no moves.
        if (!settle()) return;
        ++m_board.m_continues;
        SDKUtil::getInstance()->addUserEvent("bonus",
                                             isHardStage() ? "arena_lose_ad_get" : "lose_ad_get");
        m_board.add3Step();
        dismiss();
    });
}

// A player with a winning streak is first told that it would end. The panel behind the pages
// shows the first offer too, so that the popup leaves whole without it.
void OutOfMovesOffer::giveUp() {
    if (isSettled()) return;
    if (!isHardStage()) {
        auto* pages = m_layout->child<PageView>("PageView_1");
        // With a streak, the first tap only warns and the second one gives up. Without one, the
        // first tap is enough. A hard stage skips both the warning and the end of the streak.
        if (m_streak > 0 && !std::exchange(m_warned, true)) {
            if (Node* warning = pages->item(kStreakWarningPage)) warning->setVisible(true);
            return pages->scrollToPage(kStreakWarningPage);
        }
        if (Node* offer = pages->item(kFirstOfferPage)) offer->setVisible(false);
        endWinStreak();
    }

    // From here on a late video or store answer finds the offer settled and can't revive the level
    // behind the lose screen.
    settle();
    close(0.1f, ease(Ease::in(2), scaleTo(0.4f, 0)), [this] {
        m_board.addResultCover();
        AudioUtils::playSound(kOutOfMovesSound);
        m_board.add(LoseLayer::create(), kResultZ);
        SDKUtil::getInstance()->showIconsAd();
    });
}
