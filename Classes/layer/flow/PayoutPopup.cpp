/*
 * openPanel keeps the terms and builds the panel; a subclass then adds stars, arms the video and
 * wires its own buttons. A tap through collect() and a finished video both meet in pay(), where
 * the first to arrive wins. The coins are granted there, before anything moves, so the flight from
 * flyCoin to scatterCoins is mere show. Its end calls gotoNext().
 */
#include "Classes/layer/flow/PayoutPopup.h"

#include "Classes/layer/widgets/Coins.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/layer/widgets/RewardShow.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/Amounts.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/SpinAnimation.h"
#include "engine/anim/Particles.h"

namespace {

constexpr Frames kOpening{0, 40};
constexpr float kSecondsBeforeStars = 1;
constexpr float kSecondsBeforeNextButton = 2;
constexpr int kMostStars = 3;
constexpr int kVideoMultiplier = 2;
constexpr Vec2 kPrizeOffset{0, 30};

}  // namespace

void PayoutPopup::openPanel(const Terms& terms) {
    m_terms = terms;
    AudioUtils::playWinMusic();
    place("csb/win_layer.csb", kOpening, {0, terms.raise});
    m_panel = m_root->child<ImageView>("bg_win");
    auto* confetti = m_panel->child<Particles>("Particle_5");
    confetti->setZ(100);
    confetti->setRemovesItself(true);
    m_amount = m_panel->child<Label>("textnum");
    m_amount->setText(timesText(terms.coins));

    m_closeButton = m_panel->child<Button>("Button_x");
    m_nextButton = m_panel->child<Button>("Button_next");
    m_freeButton = m_panel->child<Button>("Button_free");
    addVideoSparkle(m_freeButton, "animation2");
    // It shows on time also while the coins fly; a payment has stopped every touch by then.
    after(kSecondsBeforeNextButton, [this] { growIn(m_nextButton, 0.6f); });
}

void PayoutPopup::showStars(int stars) {
    if (stars < 1) return;
    // The count is clamped, so 5 stars play animation3, and it is captured by value because the
    // timer fires after this method has returned.
    after(kSecondsBeforeStars, [this, count = std::min(stars, kMostStars)] {
        Skeleton* row = SpinAnimation::create("winstar", format("animation%d", count), Play::Once);
        m_panel->add(row, 0, m_panel->child("winstar")->position())->setScale(0.9f);
        AudioUtils::playSound(format("music/popup_star%d.mp3", count));
    });
}

void PayoutPopup::hasVideo() {
    MyUtils::onTap(m_freeButton, [this] {
        // The spot is in the panel's own coordinates: the middle of its width, toastRaise above
        // the video button.
        const Vec2 spot{m_panel->size().width / 2, m_freeButton->position().y + m_terms.toastRaise};
        offerVideo(this, {VideoType::Win, m_terms.videoClickEvent}, {m_panel, spot},
                   [this] { videoResult(); });
    });
}

bool PayoutPopup::pay(int multiplier) {
    // The flag is set in the same step that reads it, so a tap and a video result can't both pay,
    // in whichever order they come.
    if (std::exchange(m_paid, true)) return false;
    blockTouches();
    Reward{.coins = m_terms.coins}.times(multiplier).grant();
    return true;
}

void PayoutPopup::collect() {
    // After a video has paid, this does nothing; the flight already under way leads on.
    if (pay(1)) flyCoin(1);
}

void PayoutPopup::videoResult() {
    if (!pay(kVideoMultiplier)) return;
    SDKUtil::getInstance()->addUserEvent("bonus", m_terms.videoWatchedEvent);
    // Held until the last coin has landed, when scatterCoins releases it.
    holdBusy(this);
    m_freeButton->setVisible(false);
    m_amount->setText(timesText(amount::kCoins.times(m_terms.coins, kVideoMultiplier)));
    // The doubled figure swells and stands for half a second before flyCoin hides it and puts its
    // own label in its place.
    m_amount->run(
        sequence(popTo(0.2f, 1.6f), delay(0.5f), call([this] { flyCoin(kVideoMultiplier); })));
}

void PayoutPopup::flyCoin(int multiplier) {
    m_panel->child("coinImage")->setVisible(false);
    m_amount->setVisible(false);
    AudioUtils::playSound("music/get_prop.mp3");

    const Vec2 centre = windowSize().centre();
    const int coins = amount::kCoins.times(m_terms.coins, multiplier);
    flashRays(this, centre + kPrizeOffset, 0.8f);
    Label* label = add(Label::create(timesText(coins), kDigitsFont), 25, centre);
    // 1.5 for plain pay and 1.6 for doubled, the latter being the scale the panel's amount has
    // just popped to.
    label->setScale(1.4f + 0.1f * multiplier);
    Sprite* coin = add(Sprite::create(kCoinPicture), 21, centre + kPrizeOffset);
    coin->setScale(0);
    coin->run(sequence(popTo(0.3f, 1.2f), delay(1),
                       call([this, label, coins] { scatterCoins(label, coins); }),
                       shrinkTo(0.1f, 0.8f), removeSelf()));
}

void PayoutPopup::scatterCoins(Label* label, int amount) {
    const auto landed = [this] {
        releaseBusy(this);
        gotoNext();
    };
    burstCoins(this, landed, [label, amount](int coin) {
        // Counts down as the coins leave: of 50, half are left halfway through the burst.
        // Multiplying before dividing makes the last coin, number kBurstCoins - 1, end on exactly
        // 0 whatever the amount.
        const int left = amount - amount * (coin + 1) / kBurstCoins;
        label->setText(timesText(left));
        label->setVisible(left > 1);
    });
}
