// Every key of the key-value store, with its type and the value it has until it is first written:
// `key::life.set(key::life.get() - 1)`. The stored names are in players' hands and never change.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "Classes/utils/Amounts.h"
#include "engine/core/Log.h"
#include "engine/storage/Keys.h"

namespace key {

struct Named {
    const char* name;

    // The time services take keys by name.
    operator std::string() const { return name; }
};

struct Flag : Named {
    bool fallback = false;

    bool get() const { return engine::keys::getBool(name, fallback); }
    void set(bool value) const { engine::keys::setBool(name, value); }
};

struct Number : Named {
    int fallback = 0;
    amount::Range range = amount::kCounts;  // what `add` keeps to

    int get() const { return getOr(fallback); }
    int getOr(int unset) const { return engine::keys::getInt(name, unset); }
    void set(int value) const { engine::keys::setInt(name, value); }
    void add(int amount) const { set(range.plus(get(), amount)); }
};

// A number that the host sets, to anything it likes. Outside its range it reads as the nearest end
// of it, and the first such reading is logged.
struct Remote : Number {
    int get() const {
        const int stored = Number::get();
        const int value = range.of(stored);
        if (value != stored && !std::exchange(reported(), true)) {
            engine::logLine("The remote setting %s = %d is out of range and is taken as %d", name,
                            stored, value);
        }
        return value;
    }

private:
    // Once a process for each setting, since they are read again and again.
    bool& reported() const {
        static std::map<std::string_view, bool> reported;
        return reported[name];
    }
};

struct Text : Named {
    const char* fallback = "";

    std::string get() const { return engine::keys::getText(name, fallback); }
    void set(const std::string& value) const { engine::keys::setText(name, value); }
};

// A date code that is never today.
inline constexpr int kNoDate = 1000000;

// Remote settings: the host writes them, the game only reads.
inline constexpr Flag holdLoading{{"isStopLoad"}, true};
// Their ranges are what the game can make sense of, with room for a generous host.
inline constexpr amount::Range kRemoteCoins{0, 100'000};
inline constexpr int kWeekSeconds = 7 * 24 * 60 * 60;
inline constexpr int kLevelAfterTheLast = 2001;
inline constexpr int kTopPetLevel = 10;
inline constexpr Remote levelsPerInterstitial{{{"is_level"}, 1, {0, 1000}}};
inline constexpr Remote sleepSeconds{{{"is_sleep_time"}, 60, {0, kWeekSeconds}}};
inline constexpr Remote flyToolLevel{{{"open_fly_tool_level"}, 101, {0, kLevelAfterTheLast}}};
inline constexpr Remote winCoins{{{"win_coin_nomal"}, 30, kRemoteCoins}};
inline constexpr Remote hardWinCoins{{{"win_coin_hard"}, 30, kRemoteCoins}};
inline constexpr Flag hideSettingsOffers{{"vip-no-remove"}};
inline constexpr Remote intimacyLevel{{{"intimacylevel"}, 0, {0, kTopPetLevel}}};
inline constexpr Remote hundredLevelCoins{{{"hundred_level_coin"}, 500, kRemoteCoins}};
inline constexpr Remote eventDays{{{"Christmas_Active_Duration"}, 30, {0, 366}}};
inline constexpr Text eventEndDate{{"Christmas_Active_EndTime"}, "20231230"};

// Coins that were handed to the map and have not reached the purse yet.
inline constexpr Number owedCoins{{"owed_coins"}, 0, amount::kCoins};

// Lives.
inline constexpr Number life{{"life"}, 5};
inline constexpr Number maxLife{{"maxlife"}, 5};
inline constexpr Number lifeClock{{"timenow"}};
inline constexpr Number unlimitedSeconds{{"timeOver"}, 3600};
inline constexpr Flag livesCounted{{"istimeone"}, true};
inline constexpr Flag livesNeverUsed{{"isFirstPlayGame"}, true};
// The local time up to which the lives' clock has counted; a field that is unset means "now".
inline constexpr Number stampYear{{"year"}};
inline constexpr Number stampMonth{{"month"}};
inline constexpr Number stampDay{{"day"}};
inline constexpr Number stampHour{{"hour"}};
inline constexpr Number stampMinute{{"min"}};
inline constexpr Number stampSecond{{"second"}};

// Play time. The keys that end in "At" hold epoch seconds.
inline constexpr Number backgroundAt{{"sec_toback"}};  // unset means "now"
inline constexpr Number playSeconds{{"Spin_Times"}};
inline constexpr Number dailySeconds{{"Daily_Times"}};
inline constexpr Number dailyClaimedAt{{"Daily_Get_Times"}};
inline constexpr Number tasksResetAt{{"Task_Get_Times"}};

// Start-up, login, audio and ads. The keys that end in "Date" hold date codes.
inline constexpr Flag firstRun{{"isOneComeOn1Level"}, true};
inline constexpr Flag versionMarker{{"vision-2.9.6"}};
inline constexpr Flag newPlayer{{"new-player"}};
inline constexpr Number firstRunDate{{"new-login-time"}};
inline constexpr Number userPropertyDate{{"UserProperty_Last_Date"}, -1};
inline constexpr Flag loginRewardDue{{"FacebookFirstLogin"}, true};
inline constexpr Text userId{{"user-id"}};
inline constexpr Text oldUserId{{"old-user-id"}};
inline constexpr Flag dailyShownToday{{"todayshowdaily"}};
inline constexpr Flag noAds{{"FirstBuyNoadSell"}};
inline constexpr Flag music{{"music"}, true};
inline constexpr Flag sound{{"sound"}, true};

// The board and the flow of levels.
inline constexpr Flag rankMode{{"is_rank_model"}};
inline constexpr Text rankStages{{"Stage_level_plist"}};
inline constexpr Flag freeOutToolsGiven{{"freeouttool"}};
inline constexpr Flag outToolGuideShown{{"out_tool_grade_1"}};
inline constexpr Flag hasRated{{"has_aready_rate"}};
inline constexpr Number winStreak{{"liansheng_level"}};
inline constexpr Number winStreakShown{{"liansheng_now_level"}};
// By in-level booster, 0 to 2.
inline constexpr std::array toolUnlocked{Flag{{"grade_tool_0"}}, Flag{{"grade_tool_1"}},
                                         Flag{{"grade_tool_2"}}};
inline constexpr std::array freeToolsGiven{Flag{{"freetool1"}}, Flag{{"freetool2"}},
                                           Flag{{"freetool3"}}};

// Whether a level's tutorial was shown. For a level without one it reads false.
constexpr Flag guideShown(int level) {
    switch (level) {
        case 1: return {{"grade_1"}};
        case 2: return {{"grade_2"}};
        case 3: return {{"grade_3"}};
        case 4: return {{"grade_4"}};
        case 7: return {{"grade_7"}};
        case 8: return {{"grade_8"}};
        case 13: return {{"grade_13"}};
        case 16: return {{"grade_16"}};
        case 25: return {{"grade_25"}};
        case 31: return {{"grade_31"}};
        case 41: return {{"grade_41"}};
        case 51: return {{"grade_51"}};
        default: return {{""}};
    }
}

// The level map and its pages.
inline constexpr Number updatePopupsShown{{"is_new_version"}};
inline constexpr Number updatePopupDate{{"UpDate_Last_Date"}, kNoDate};
inline constexpr Number dailyResetDate{{"Task_Last_Date"}, kNoDate};
inline constexpr Flag comebackGiftTaken{{"On_Line_Game"}};
// Below nought when a costume's video has fed a carrot with none left.
inline constexpr Number petVideosLeft{
    {"today_pet_video"}, 0, {-amount::kCounts.most, amount::kCounts.most}};
inline constexpr Flag petIntroShown{{"Hatunlock"}};
inline constexpr Flag petGuideShown{{"petguide"}};
inline constexpr Flag hatOffered{{"offerHat"}};
inline constexpr Flag levelChestGuideShown{{"first-levelchest"}};
inline constexpr Flag starChestGuideShown{{"first-starchest"}};
inline constexpr Flag hardIntroShown{{"first-hard_model"}};
inline constexpr Flag rankIntroShown{{"first-rank_model"}};
inline constexpr Flag tasksShown{{"Frist_Task"}};
inline constexpr Flag pigBankShown{{"pig_bank_show"}};
inline constexpr Flag hotOfferShown{{"frist_hot_show"}};
inline constexpr Flag noAdOfferShown{{"frist_noad_show"}};
inline constexpr Flag limitedOfferShown{{"frist_lim_show"}};
inline constexpr Number hotOfferShownAt{{"Frist_Show_Hot"}};
inline constexpr Number noAdOfferShownAt{{"Frist_Show_NoAD"}};
inline constexpr Number limitedOfferShownAt{{"Frist_Show_Lim"}};
inline constexpr Number pigBankStarted{{"pig_bank"}};
inline constexpr Number pigBankCoins{{"pig_bank_num"}};
inline constexpr Number pigBankFullState{{"pig_bank_fullget"}};  // 1 shown, 2 bought
inline constexpr Number mapVideosLeft{{"Map_Video_Num"}, 5};
inline constexpr Number mapVideosDate{{"Map_Video_Last_Date"}, kNoDate};
inline constexpr Number dailyRewardStep{{"Daily_Reward_Serial_Day"}, -1};
inline constexpr Flag dailyRewardSeen{{"frist_daily"}};
inline constexpr Number dailyRewardDate{{"Daily_Reward_Last_Date"}, kNoDate};

// The seasonal event, the store and the offers.
inline constexpr Number eventCycleEndDate{{"Christmas_Active"}, -1};
inline constexpr Number freeGiftDate{{"christmas_free_gift"}, kNoDate};
inline constexpr Flag hotOfferBought{{"hot_offer"}};
inline constexpr Flag noAdOfferBought{{"noad_offer"}};
inline constexpr Flag limitedOfferBought{{"lim_offer"}};
inline constexpr Flag megaSaleBought{{"frist_mega_offer"}};
inline constexpr Flag specialSaleBought{{"frist_special_offer"}};
inline constexpr Flag superSaleBought{{"super_offer"}};
inline constexpr Flag anythingBought{{"FirstBuySuperSell"}};
inline constexpr Flag pageLiked{{"has_thumbs_up"}};
inline constexpr Flag likeRewardTaken{{"first-tup"}};
inline constexpr Flag preregistrationGiftDue{{"IsPreregistrant"}, true};

}  // namespace key
