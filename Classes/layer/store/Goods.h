// What the store's screens share: the coin packs, the contents of the bundles, and the way a
// purchase of coins is celebrated.
#pragma once

#include "Classes/layer/widgets/Reward.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/MyUtils.h"
#include "engine/storage/Document.h"

// The settings' bundle that ends the ads, and the no-ads offer's, as both show it.
inline constexpr Reward kNoAdsBundle{.tools = {2, 2, 1}, .coins = 2000};

// The entry of that name in "renwu.xml". One that is missing is logged and holds nothing.
Reward readBundle(const std::string& name);
// An entry in the form of "renwu.xml": "r_coin", "r_lifetime", "r_tool1" and "r_out_tool1" to 3.
// Whatever is missing or below zero holds nothing.
Reward rewardIn(const engine::Document& entry);

// Has the five coin rows in `rows` sell their packs, with `bought` as the buyer's callback.
void sellCoinPacks(Node* buyer, Node* rows, MyUtils::Feedback feedback,
                   const SDKUtil::BuyCallback& bought);
// 0 for an item that is no coin pack.
int coinsInPack(int item);

// Logs and sounds a purchase of coins.
void announcePurchase();
// Darkens the screen and holds up a coin with the amount. `shown` is called when it starts to fade.
void celebrateCoins(Node* screen, int coins, Color outline, std::function<void()> shown);

// The scale at which the shops' backdrop fills the window, inside a layout that is fitted to it.
float shopBackdropScale();
