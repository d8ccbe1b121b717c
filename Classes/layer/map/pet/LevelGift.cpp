// The gift that opens at each level of intimacy, and its show.
#include "Classes/layer/map/PetLayer.h"
#include "Classes/layer/widgets/Coins.h"
#include "Classes/layer/widgets/Costume.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/layer/widgets/RewardShow.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/DataManager.h"

namespace {

// One row per level, found by level - 1. Rows that leave out the costume get kNoCostume.
struct LevelGift {
    int coins;
    int spareLives;
    int extraMoves;  // the first of the boosters chosen before a level
    int costume = kNoCostume;
};

constexpr LevelGift kGifts[] = {
    {200, 1, 0, 10}, {250, 1, 1},     {300, 3, 0, 11}, {350, 3, 3},     {400, 3, 0, 12},
    {450, 5, 5},     {500, 5, 0, 13}, {550, 5, 5},     {600, 5, 0, 14}, {650, 5, 0, 15},
};

constexpr int kPrizeZ = 200;
constexpr float kSecondsToScatter = 1.5f;
constexpr float kFlightSeconds = 1;
constexpr float kStagger = 0.03f;
constexpr int kScatterWidth = 300;
constexpr int kScatterDepth = 500;
constexpr Vec2 kCostumeFlight{-200, -300};

// Books the gift in full before the show begins, so the sprites that fly later are just a picture
// of it.
void store(const LevelGift& gift) {
    DataManager* data = DataManager::getInstance();
    for (int i = 0; i < gift.spareLives; ++i) data->setLifeType(data->getMaxLifeList(), 1);
    if (gift.costume != kNoCostume) data->setHat(gift.costume, 1);
    Reward{.outTools = {gift.extraMoves}, .coins = gift.coins}.grant();
    SDKUtil::getInstance()->firebaseSaveDate();
}

// The fade starts late enough to end together with the jump.
Action fadingJump(Vec2 offset) {
    return together(jumpBy(kFlightSeconds, offset, 100),
                    sequence(delay(kFlightSeconds - kItemFadeSeconds), fadeOut(kItemFadeSeconds)));
}

}  // namespace

// The map is held busy from here until the last coin of scatterGift has landed.
void PetLayer::getcoin(int index) {
    static_assert(std::size(kGifts) == kTopLevel);
    const LevelGift& gift = kGifts[index];
    store(gift);

    holdBusy(this);
    // The coins are already granted, so the map holds them back for 1.5 + 1 = 2.5 seconds, which
    // is when the first thrown coin ends its flight.
    LevelScene::myLevelScene->withholdCoins(gift.coins, kSecondsToScatter + kFlightSeconds);
    m_chest->setVisible(false);
    flashRays(m_panel, chestPosition(), 0.8f);
    Sprite* coin =
        m_panel->add(createItem({kCoinPicture, timesText(gift.coins)}), kPrizeZ, chestPosition());
    coin->setScale(0.4f);
    coin->run(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1)));
    // The index is passed on, and scatterGift looks the row up again.
    coin->run(sequence(delay(kSecondsToScatter), call([this, index] { scatterGift(index); }),
                       removeSelf()));
}

void PetLayer::scatterGift(int index) {
    const LevelGift& gift = kGifts[index];
    AudioUtils::playcoinSound("music/fly_coin.mp3");
    // The closing step rides on the coins because the other counts come from the row and may be 0,
    // as extraMoves often is; a throw of nothing never calls lastLanded.
    throwFromChest(kCoinPicture, kBurstCoins, 0.6f, [this] {
        // The chest comes back for the next gift, but stays away at the top level, where there is
        // none.
        m_chest->setVisible(m_shownLevel < kTopLevel);
        releaseBusy(this);
    });
    throwFromChest(kLifePicture, gift.spareLives, 0.5f);
    throwFromChest(kExtraMovesPicture, gift.extraMoves, 1);
    if (gift.costume == kNoCostume) return;
    // The costume is put on when its picture has finished flying. Capturing `gift` by reference
    // works because it refers to kGifts, which lasts as long as the program.
    m_panel->add(Sprite::create(costumePicture(gift.costume)), kPrizeZ, chestPosition())
        ->run(sequence(fadingJump(kCostumeFlight), call([this, &gift] { setskin(gift.costume); }),
                       removeSelf()));
}

void PetLayer::throwFromChest(const std::string& picture, int count, float scale,
                              std::function<void()> lastLanded) {
    for (int i = 0; i < count; ++i) {
        Sprite* prize = m_panel->add(Sprite::create(picture), kPrizeZ, chestPosition());
        prize->setScale(scale);
        // Both parts are negative, so prizes scatter to the left and downwards from the chest.
        const Vec2 flight{-randomBelow(kScatterWidth), -randomBelow(kScatterDepth)};
        // Prizes start 0.03 seconds apart and fly equally long, so the one with the highest index
        // is the last to land and carries the callback.
        prize->run(sequence(delay(kStagger * static_cast<float>(i)), fadingJump(flight),
                            call(i + 1 == count ? lastLanded : nullptr), removeSelf()));
    }
}

// At rest: the meter throbs while the fox is being fed.
Vec2 PetLayer::chestPosition() const {
    // The chest's place is relative to the meter, so the meter's unscaled corner is added. A meter
    // of 200 by 100 centred on (400, 300) has its corner at (300, 250), and a chest at (180, 50)
    // in it comes out at (480, 300).
    return m_meter->boxInParent().centre() - m_meter->size().centre() + m_chest->position();
}
