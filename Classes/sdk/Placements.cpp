/*
 * Turns the game's enum values and item ids into the names used with the host, and decides which
 * purchases switch ads off. The tables are read by position, so each must keep the order of its
 * enum.
 */
#include "Classes/sdk/Placements.h"

#include <iterator>
#include <span>

namespace {

// The position is the enum's value: OldTask is 11 and gives "Video_task", while Task is 21 and
// gives "Video_Task".
constexpr const char* kVideoNames[] = {
    "Video_Coin",           "Video_Game_Coin",   "Video_Hard_Coin", "Video_Daily",
    "Video_Prop",           "Video_Win",         "Video_Game_Star", "Video_Hard_Star",
    "Video_Moves10Video",   "Video_Moves5Video", "Video_Life",      "Video_task",
    "Video_Game_Zhe",       "Video_Spin",        "Video_Boots",     "Video_Play",
    "Video_Hard_Retry",     "Video_Chest",       "Video_Hat_free",  "Video_Hat_coin",
    "Video_Off_Line",       "Video_Task",        "Video_shop",      "Video_FreeReward",
    "Video_ChristmasDouble"};
// Compares the count only, here 24 + 1 = 25. It catches a missing name but not two that are
// swapped.
static_assert(std::size(kVideoNames) == static_cast<int>(VideoType::ChristmasDouble) + 1);

constexpr const char* kInterstitialNames[] = {
    "Interstitial_Chest",        "Interstitial_Daily",     "Interstitial_Success",
    "Interstitial_Fail",         "Interstitial_Gaming",    "Interstitial_Task",
    "Interstitial_mapwatch",     "Interstitial_prop_game", "Interstitial_prop_Hard",
    "Interstitial_Success_Hard", "Interstitial_Fail_Hard"};
static_assert(std::size(kInterstitialNames) == static_cast<int>(InterstitialType::FailHard) + 1);

// Starts with "none" because PurchaseItem counts from None = 0, unlike the two enums above.
constexpr const char* kProductNames[] = {
    "none",         "Coin_250",     "Coin_1450",   "Coin_6170",   "Coin_14750",  "Coin_31250",
    "Super_Sale",   "Special_Sale", "Mega_Sale",   "Luxury_Sale", "Shaozi_Sale", "Chuizi_Sale",
    "Caiqiu_Sale",  "Fuhuo_Sale",   "Fuhuo_Sale2", "Noad_Sale_2", "Pig_Bank",    "Hot_Sale",
    "Limited_Sale", "NoAD_Sale",    "Vip_Sale",    "preorder",    "removead"};
static_assert(std::size(kProductNames) == PurchaseItem::RemoveAds + 1);

// Never returns null. VideoType::None is -1 and so gives "none", as does any index past the end.
const char* nameAt(std::span<const char* const> names, int index) {
    return index >= 0 && index < std::ssize(names) ? names[index] : "none";
}

}  // namespace

const char* placementName(VideoType type) {
    return nameAt(kVideoNames, static_cast<int>(type));
}

const char* placementName(InterstitialType type) {
    return nameAt(kInterstitialNames, static_cast<int>(type));
}

const char* productName(int item) {
    return nameAt(kProductNames, item);
}

bool removesAds(int item) {
    using namespace PurchaseItem;
    // An id that the game never sells is no purchase of anything.
    if (item <= None || item > RemoveAds) return false;
    // Lists the items that leave ads on: 1 to 6, 10 to 12, 16 and 17. Any other known id removes
    // them, so MegaSale (8) does and HammerPack (11) does not. An item added between None and
    // RemoveAds removes ads unless it is named here or falls inside one of these ranges.
    const bool keepsAds = (item >= Coins250 && item <= SuperSale) ||
                          (item >= SpoonPack && item <= WindmillPack) || item == PigBank ||
                          item == HotSale;
    return !keepsAds;
}
