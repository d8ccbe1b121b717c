// What the game asks the host for, by the numbers and names that the host knows them by: where an
// ad is shown, and what is bought.
#pragma once

enum class VideoType {
    None = -1,
    Coin,
    GameCoin,
    HardCoin,
    Daily,
    Prop,
    Win,
    GameStar,
    HardStar,
    Moves10,
    Moves5,
    Life,
    OldTask,
    GameOffer,  // out of moves
    Spin,
    Boots,  // a retry with free boosters
    Play,
    HardRetry,
    Chest,
    HatFree,  // costumes and pet food
    HatCoin,
    OffLine,  // the comeback gift
    Task,
    Shop,
    FreeReward,
    ChristmasDouble,
};

enum class InterstitialType {
    Chest,
    Daily,
    Success,
    Fail,
    Gaming,
    Task,
    MapWatch,
    PropGame,
    PropHard,
    SuccessHard,
    FailHard,
};

// A native ad's slot is a bare number to the host; these two have a meaning in the game.
using NativeADType = int;
inline constexpr NativeADType kStoreNativeAd = 0;
inline constexpr NativeADType kQuitNativeAd = 5;

// Ids are ints on the wire and in the save document.
namespace PurchaseItem {
enum : int {
    None,
    Coins250,
    Coins1450,
    Coins6170,
    Coins14750,
    Coins31250,
    SuperSale,
    SpecialSale,
    MegaSale,
    LuxurySale,
    SpoonPack,
    HammerPack,
    WindmillPack,
    ReviveGift,
    ReviveGift2,
    SettingsNoAds,
    PigBank,
    HotSale,
    LimitedSale,
    NoAdSale,
    HardPass,
    Preorder,
    RemoveAds,
};
}  // namespace PurchaseItem

const char* placementName(VideoType type);
const char* placementName(InterstitialType type);
// "none" for an id that the game does not know.
const char* productName(int item);
// False also for an id that the game does not know.
bool removesAds(int item);
