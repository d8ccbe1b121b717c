// The save document, "data.dat": the player's progress, read once while the game loads and written
// whole on request. Setters change memory only. Its text is also what goes to the cloud.
#pragma once

#include <array>
#include <string>

#include "Classes/utils/Amounts.h"

// Progress modes, for `getMaxLv` and `setMaxLv`.
inline constexpr int kNormalMode = 0;
inline constexpr int kHardMode = 1;
inline constexpr int kRankMode = 2;

// Kinds of chest. They also name the source of a stored life; any other source counts as the first.
inline constexpr int kLevelChest = 1;
inline constexpr int kStarChest = 2;

// The seasonal event's record.
struct ChristmasSaveData {
    int targetNum = 0;  // bells collected
    int getNum = 0;     // rewards claimed
};

class DataManager {
public:
    static constexpr int kToolKinds = 6;
    static constexpr int kNeverOwned = -1;
    static constexpr int kQuestClaimed = 999;

    static DataManager* getInstance();

    void init();
    void saveData();
    // The text of the last save of this run.
    std::string getsaveDate() const { return m_savedText; }

    int getMaxLv(int mode = kNormalMode) const;
    void setMaxLv(int mode, int level);
    int getMaxStar() const { return m_stars; }
    void setMaxStar(int stars) { m_stars = stars; }
    int getBoxChest(int kind) const { return kind == kLevelChest ? m_levelChests : m_starChests; }
    void setBoxChest(int kind, int opened);

    // The game changes coins and boosters through PropSystem. Below 0 is stored as 0.
    int getMoney() const { return m_money; }
    void setMoney(int coins);
    int getTool(int index) const;
    void setTool(int index, int count);

    // The daily quests' counters.
    int getCompleteLevel() const { return m_levelsWon; }
    void setCompleteLevel(int count) { m_levelsWon = count; }
    int getUseTool() const { return m_toolsUsed; }
    void setUseTool(int count) { m_toolsUsed = count; }
    int getWatchVideo() const { return m_videosWatched; }
    void setWatchVideo(int count) { m_videosWatched = count; }

    // The pet. "Lobo" are carrots: `setLoBo` adds `count`, or empties them when `keep` is below 1.
    // `setMaxIntimacy` adds too.
    int getLobo() const { return m_carrots; }
    void setLoBo(int keep, int count) {
        m_carrots = keep > 0 ? amount::kCounts.plus(m_carrots, count) : 0;
    }
    int getMaxIntimacy() const { return m_intimacy; }
    void setMaxIntimacy(int gained) { m_intimacy = amount::kCounts.plus(m_intimacy, gained); }

    // A costume's number is its category x 10 + its item.
    int getHat(int costume) const;
    void setHat(int costume, int owned);
    int getUseHat() const { return m_hatInUse; }
    void setUseHat(int costume) { m_hatInUse = costume; }
    int getUseWei() const { return m_scarfInUse; }

    // Spare lives beyond the cap. An index outside the list appends; erasing saves at once.
    int getMaxLifeList() const { return static_cast<int>(m_lifeList.size()); }
    void setLifeType(int index, int source);
    void eraseLifeType(int position, int count);

    // The hard track's paid ("Vip") and free ("Nol") rewards that were claimed, by stage from 0.
    int getVipRew(int stage) const;
    void setVipRew(int stage);
    int getNolRew(int stage) const;
    void setNolRew(int stage);

    // By purchase item, 1 to 20.
    int getIsPay(int item) const;
    void setIsPay(int item);

    ChristmasSaveData* GetChristamasData() { return &m_event; }
    int& getFreeReward() { return freeRewardIndex; }

    int freeRewardIndex = 0;  // the next gift of the free-gift ladder

private:
    DataManager() = default;
    auto numberFields();
    auto listFields();

    std::string m_path;
    std::string m_savedText;
    std::string m_onDisk;  // the last good text of the file
    std::array<int, 3> m_maxLevel{1, 1, 1};
    int m_money = 0;
    int m_levelChests = 0;
    int m_starChests = 0;
    std::array<int, kToolKinds> m_tools{kNeverOwned, kNeverOwned, kNeverOwned,
                                        kNeverOwned, kNeverOwned, kNeverOwned};
    int m_stars = 0;
    int m_levelsWon = 0;
    int m_toolsUsed = 0;
    int m_videosWatched = 0;
    int m_carrots = 0;
    int m_intimacy = 0;
    int m_hatInUse = 0;
    int m_scarfInUse = 0;
    ChristmasSaveData m_event;
    std::string m_lifeList;
    std::string m_hatList;
    std::string m_paidClaims;
    std::string m_freeClaims;
    std::string m_purchases;
};
