// What popups hand to the map flies in: icons into the play button, coins into their counter.
#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/widgets/Coins.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/layer/widgets/RewardShow.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/Amounts.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/TimeRecorder.h"
#include "Classes/utils/Unlocks.h"

namespace {

// Indexes into updateRew: the entries below 6 are boosters with a picture in kBoosterPictures, 6
// holds unlimited time in seconds, and 7 holds coins.
constexpr int kUnlimitedEntry = 6;
constexpr int kCoinsEntry = 7;

// Where the icons rest, measured from the window's centre. There are seven, one for each entry
// below kCoinsEntry, so flyIcon's slot cannot run past the end.
constexpr Vec2 kIconSlots[] = {{-50, 0},   {50, 50}, {-50, 100}, {50, 150},
                               {-50, 150}, {100, 0}, {-100, 0}};
constexpr Vec2 kIconRise{0, 150};
constexpr int kIconZ = 521;
constexpr float kSecondsPerIcon = 0.4f;

constexpr int kShowerCoins = 10;
constexpr int kShowerWidth = 150;
constexpr float kShowerY = 600;
constexpr Vec2 kShowerFall{0, -100};
constexpr int kShowerZ = 500;
constexpr int kAmountZ = 600;

// A one-time gift, due once curLevel reaches level and while given is unset. flightSeconds matches
// the wait in updataTool, 0.4 for each icon plus 0.4: 0.8 for one kind of tool, 1.6 for three.
struct FirstBoosters {
    int level;
    key::Flag given;
    Reward gift;
    float flightSeconds;
};

constexpr FirstBoosters kFirstBoosters[] = {
    {PropSystem::kToolUnlockLevel[0], key::freeToolsGiven[0], {.tools = {3, 0, 0}}, 0.8f},
    {PropSystem::kToolUnlockLevel[1], key::freeToolsGiven[1], {.tools = {0, 3, 0}}, 0.8f},
    {PropSystem::kToolUnlockLevel[2], key::freeToolsGiven[2], {.tools = {0, 0, 3}}, 0.8f},
    {Unlock::OutTools, key::freeOutToolsGiven, {.outTools = {3, 3, 3}}, 1.6f},
};

// Remainders are dropped: 7200 seconds read 2h, 5400 read 1h and 1800 read 30:00.
ShownItem itemOf(int entry, int amount) {
    if (entry != kUnlimitedEntry) return {kBoosterPictures[entry], timesText(amount)};
    return {kUnlimitedPicture, amount >= kHour ? format("%dh", amount / kHour)
                                               : format("%d:00", amount / kSecondsPerMinute)};
}

}  // namespace

// Hands out at most one gift a call, the first row of the table that is due, and returns its
// flight time. When none is due, it flies what is on record and returns 0.
float LevelScene::unlockTool() {
    for (const FirstBoosters& first : kFirstBoosters) {
        if (curLevel < first.level || first.given.get()) continue;
        first.gift.handToMap();
        first.given.set(true);
        return first.flightSeconds;
    }
    updataTool();
    return 0;
}

// A fly-in empties the record at once, so that what is handed over meanwhile gets one of its own.
void LevelScene::updataTool() {
    if (!std::exchange(isHasRew, false)) return;
    int icons = 0;
    for (int entry = 0; entry < kCoinsEntry; ++entry) {
        const int amount = std::exchange(updateRew[entry], 0);
        if (amount > 0) flyIcon(entry, amount, icons++);
    }
    if (icons > 0) setFlying(true);

    const float iconSeconds = kSecondsPerIcon * static_cast<float>(icons);
    // Coins wait for the icons, 0.9 seconds with two of them, then go to fly_coin_num for
    // updataCoin to credit. The last coin of that shower ends the flight, so only the branch
    // without coins ends it here.
    if (const int coins = std::exchange(updateRew[kCoinsEntry], 0); coins > 0) {
        after(iconSeconds + 0.1f,
              [coins] { fly_coin_num = amount::kCoins.plus(fly_coin_num, coins); });
    } else {
        after(iconSeconds + 0.4f, [this] { setFlying(false); });
    }
}

void LevelScene::flyIcon(int entry, int amount, int slot) {
    Sprite* icon = add(createShiningItem(itemOf(entry, amount)), kIconZ - entry,
                       windowSize().centre() + kIconSlots[slot] - kIconRise);
    icon->setName("watch_rew1");
    icon->setScale(0);
    // Later slots start later and move more slowly: slot 0 lands after 1.6 seconds, slot 2 after
    // 2.1.
    const float lag = 0.05f * static_cast<float>(slot);
    const float travel = 0.5f + lag;
    icon->run(sequence(
        delay(0.1f + lag), together(moveBy(travel, kIconRise), popTo(0.5f, 1.3f)),
        delay(0.5f + 2 * lag),
        together(ease(Ease::backIn, moveTo(travel, m_home->getPlayPose())), scaleTo(travel, 0.8f)),
        call(MainLayer::catchReward), removeSelf()));
}

void LevelScene::updataCoin() {
    // The exchange makes sure that an amount is credited once. showerCoins bars rises before the
    // label is looked at below, so the balance grows now while its number waits for the first coin
    // to land.
    if (const int coins = std::exchange(fly_coin_num, 0); coins != 0) {
        creditCoins(coins);
        showerCoins(coins);
    }
    // Withheld coins are left out of the target: 500 owned with 100 withheld aims at 400.
    const int next = rolledCoins(m_shownCoins, PropSystem::getInstance()->money - m_withheldCoins);
    if (next < m_shownCoins || (next > m_shownCoins && m_coinsMayRise)) {
        m_shownCoins = next;
        m_coinLabel->setNumber(next);
    }
}

// Amounts add up and each call takes back its own: 50 for one second and 30 for two hold back 80,
// then 30, then 0.
void LevelScene::withholdCoins(int coins, float seconds) {
    m_withheldCoins += coins;
    after(seconds, [this, coins] { m_withheldCoins -= coins; });
}

void LevelScene::creditCoins(int coins) {
    Reward{.coins = coins}.grant();
    key::owedCoins.set(amount::kCoins.minus(key::owedCoins.get(), coins));
    SDKUtil::getInstance()->firebaseSaveDate();
}

// Ten coins fly whatever the amount. The first lands after 1 second and lets the number rise; the
// tenth lands after 1.54 and ends the flight.
void LevelScene::showerCoins(int amount) {
    m_coinsMayRise = false;
    setFlying(true);

    const float middle = windowSize().width / 2;
    Label* label = add(Label::create(timesText(amount), kDigitsFont), kAmountZ, {middle, 500});
    label->setScale(1.5f);
    label->run(sequence(delay(0.3f), together(moveBy(1, {0, 30}), fadeOut(1.2f)), removeSelf()));

    const Vec2 counter = m_coinButton->position() - m_coinButton->size().at(0.5f, 0);
    for (int i = 0; i < kShowerCoins; ++i) {
        const auto aside = static_cast<float>(kShowerWidth / 2 - randomBelow(kShowerWidth));
        Sprite* coin = add(Sprite::create(kCoinPicture), kShowerZ, {middle + aside, kShowerY});
        const auto land = [this, i] {
            AudioUtils::playcoinSound("music/loop_coin.mp3");
            if (i == 0) m_coinsMayRise = true;
            if (i == kShowerCoins - 1) setFlying(false);
        };
        const float lag = 0.03f * static_cast<float>(i);
        coin->setScale(0);
        // The spin is an action of its own, since a forever inside the flight's sequence would
        // never let it end.
        coin->run(sequence(delay(lag), forever(turnBy(0.3f, 180))));
        coin->run(sequence(delay(lag), together(scaleTo(0.3f, 1), moveBy(0.4f, kShowerFall)),
                           delay(lag), ease(Ease::backIn, moveTo(0.6f, counter)), call(land),
                           removeSelf()));
    }
}

void LevelScene::setFlying(bool flying) {
    m_flying = flying;
    if (!flying) releaseBusy(this);
    updateCover();
}
