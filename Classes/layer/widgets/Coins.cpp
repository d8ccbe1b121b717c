/*
 * Rolls a coin counter towards the purse tick by tick, and scatters coins over a screen. The bar
 * never gets told of a change: its tick compares what it shows with the purse, less what is
 * withheld, and moves one step.
 */
#include "Classes/layer/widgets/Coins.h"

#include "Classes/layer/widgets/Reward.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/PropSystem.h"

namespace {

constexpr int kDownStep = 5;
constexpr float kRollTick = 1.0f / 60;
constexpr float kBarFromRight = 170;
constexpr float kBarCoinScale = 0.75f;

constexpr int kBurstZ = 20;
constexpr int kBurstSpread = 700;
constexpr float kBurstHeight = 250;
constexpr float kBurstStagger = 0.03f;

}  // namespace

int rolledCoins(int shown, int owned) {
    // May step past the purse, after which the ticks climb back by ones: from 12 to 10 it goes 7,
    // 8, 9, 10.
    if (shown > owned) return shown - kDownStep;
    for (int gap : {10000, 1000, 100, 10}) {
        // Half of a gap that is exceeded can't overshoot. From 0 to 30 the counter takes four
        // steps of 5, then ten of 1.
        if (owned - shown > gap) return shown + gap / 2;
    }
    return std::min(shown + 1, owned);
}

CoinBar::CoinBar() : Button("level/top_tiao.png"), m_shown(PropSystem::getInstance()->money) {
    const float fit = MyUtils::narrowScale();
    setScale(fit);
    setPosition(windowSize().width - kBarFromRight * fit,
                windowSize().height - 1.5f * size().height);
    add(Sprite::create(kCoinPicture), 2, size().at(0, 0.5f))->setScale(kBarCoinScale);
    add(Sprite::create("level/add.png"), 2, size().at(1, 0.5f))->setName("add");
    m_label = add(Label::create(std::to_string(m_shown), gameFont(32, {}, kTextCream)), 10,
                  size().centre());
    schedule(&CoinBar::updataCoin, kRollTick);
}

void CoinBar::withhold(int coins, float seconds) {
    // A sum, so that shows which overlap each give back just their own part.
    m_withheld += coins;
    after(seconds, [this, coins] { m_withheld -= coins; });
}

void CoinBar::updataCoin() {
    const int next = rolledCoins(m_shown, PropSystem::getInstance()->money - m_withheld);
    // The label is redrawn only when the number has changed.
    if (std::exchange(m_shown, next) != next) m_label->setNumber(next);
}

void burstCoins(Node* screen, std::function<void()> landed, std::function<void(int)> thrown) {
    AudioUtils::playcoinSound("music/fly_coin.mp3");
    for (int i = 0; i < kBurstCoins; ++i) {
        const Vec2 flight{kBurstSpread / 2 - randomBelow(kBurstSpread), 0};
        // Coin 19 leaves after 0.57 seconds and flies for 1, so `landed` runs once, about 1.57
        // seconds after the call. The actions run on the screen's children, so a screen removed
        // earlier never hears it.
        screen->add(Sprite::create(kCoinPicture), kBurstZ, windowSize().centre())
            ->run(sequence(
                delay(kBurstStagger * static_cast<float>(i)), call([thrown, i] {
                    if (thrown) thrown(i);
                }),
                together(jumpBy(1, flight, kBurstHeight), sequence(delay(0.8f), fadeOut(0.2f))),
                call(i + 1 == kBurstCoins ? landed : nullptr), removeSelf()));
    }
}
