/*
 * Holds the player's progress in plain members and carries it to and from one JSON text. Two
 * tables tie the names in the file to their members, and both `init` and `saveData` walk them, so
 * a field added to a table is read and written alike. `init` has to come before the first save
 * that should reach the disk, as it sets the path. Hats, claims, purchases and spare lives are
 * strings with one digit per entry, reached through the helpers `digitAt` and `setDigit`, which
 * check the index.
 */
#include "Classes/utils/DataManager.h"

#include <algorithm>
#include <utility>

#include "Classes/app/Run.h"
#include "Classes/utils/SaveFile.h"
#include "Classes/utils/SavedNumber.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/core/Log.h"
#include "engine/storage/Document.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

constexpr int kHats = 44;
// `setHat` rebuilds a list shorter than this at the full kHats.
constexpr int kHatsInUse = 40;
constexpr int kHardStages = 50;
constexpr int kRecordedPurchases = 20;

// `value` refers to a member of the DataManager, so assigning through the table fills the object
// itself, even where a loop holds the field as const.
struct NumberField {
    const char* name;
    int& value;
    int fallback = 0;
};

struct ListField {
    const char* name;
    std::string& digits;
    std::string fallback{};
};

std::string zeros(int count) {
    return std::string(count, '0');
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

bool holds(const std::string& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

// A missing entry, a space or another stray character counts as 0.
int digitAt(const std::string& list, int index) {
    return holds(list, index) && isDigit(list[index]) ? list[index] - '0' : 0;
}

// Each entry is one character, so the digit is clamped to keep the later entries in place: 12 is
// stored as 9. An index outside the list changes nothing.
void setDigit(std::string& list, int index, int digit) {
    if (holds(list, index)) list[index] = static_cast<char>('0' + std::clamp(digit, 0, 9));
}

// Lists are written without escaping, so nothing that could end the text early may stay in one.
std::string readList(const Document& saved, const ListField& field) {
    std::string list = saved.getText(field.name, field.fallback);
    // Replacing instead of removing keeps the later entries at their index. The space is spared
    // for the one that ends "_viplist".
    std::ranges::replace_if(
        list, [](char found) { return !isDigit(found) && found != ' '; }, '0');
    // A list that is too short lacks entries, so the fallback replaces it whole; a longer one is
    // kept. The life list falls back to empty text, so it may have any length.
    return list.size() < field.fallback.size() ? field.fallback : list;
}

// An unknown mode counts as the normal one, which keeps the index inside `m_maxLevel`.
int modeIndex(int mode) {
    return mode == kHardMode || mode == kRankMode ? mode : kNormalMode;
}

bool isTool(int index) {
    return index >= 0 && index < DataManager::kToolKinds;
}

}  // namespace

// Both tables are in the order of the file.
auto DataManager::numberFields() {
    return std::to_array<NumberField>({
        {"_maxlevel", m_maxLevel[kNormalMode], 1},
        {"_hardlevel", m_maxLevel[kHardMode], 1},
        {"_ranklevel", m_maxLevel[kRankMode], 1},
        {"_money", m_money},
        {"_boxoflevel", m_levelChests},
        {"_boxofstar", m_starChests},
        {"_maxstar", m_stars},
        {"_comlevel", m_levelsWon},
        {"_usetoolnum", m_toolsUsed},
        {"_watchvideo", m_videosWatched},
        {"_lobo", m_carrots},
        {"_maxintimacy", m_intimacy},
        {"_usehat", m_hatInUse},
        {"_usewei", m_scarfInUse},
        {"_christmastargetnum", m_event.targetNum},
        {"_christmasgetnum", m_event.getNum},
        {"_freerewardindex", freeRewardIndex},
        {"_tool1", m_tools[0], kNeverOwned},
        {"_tool2", m_tools[1], kNeverOwned},
        {"_tool3", m_tools[2], kNeverOwned},
        {"_outtool1", m_tools[3], kNeverOwned},
        {"_outtool2", m_tools[4], kNeverOwned},
        {"_outtool3", m_tools[5], kNeverOwned},
    });
}

auto DataManager::listFields() {
    return std::to_array<ListField>({
        {"_lifelist", m_lifeList},
        {"_hatlist", m_hatList, zeros(kHats)},
        {"_viplist", m_paidClaims, zeros(kHardStages) + " "},  // the space is part of the format
        {"_nollist", m_freeClaims, zeros(kHardStages)},
        {"_paylist", m_purchases, zeros(kRecordedPurchases)},
    });
}

DataManager* DataManager::getInstance() {
    return run::single<DataManager>([] { return new DataManager; });
}

void DataManager::init() {
    m_path = files::writableFolder() + "data.dat";
    m_onDisk = savefile::read(m_path, key::guideShown(2).get()).value_or("");
    // Empty text is not JSON, so an empty object stands in for it and the same loops can set the
    // fields.
    const Document saved = Document::parseJson(m_onDisk.empty() ? "{}" : m_onDisk).value();
    for (const auto& field : numberFields()) {
        field.value = savedNumber(saved, field.name, field.fallback);
    }
    for (const auto& field : listFields()) field.digits = readList(saved, field);
}

void DataManager::saveData() {
    std::string text = "{";
    // Each number can end in a comma because the lists follow.
    for (const auto& field : numberFields()) text += format("\"%s\":%d,", field.name, field.value);
    const auto lists = listFields();
    for (const auto& field : lists) {
        // The digits are copied as they are, since a list may be long.
        text.append("\"").append(field.name).append("\":\"").append(field.digits).append("\"");
        // JSON allows no comma after the last member. The test compares addresses, so the loop and
        // `back()` must use the same array, which is why it is kept in `lists`.
        if (&field != &lists.back()) text += ',';
    }
    // The object is still without its closing brace when it is handed over.
    m_savedText = savefile::withSum(text);
    // Before `init` there is no path: the text is kept for `getsaveDate`, but no file is written.
    if (m_path.empty()) return;
    savefile::write(m_path, m_savedText, m_onDisk);
    m_onDisk = m_savedText;
}

int DataManager::getMaxLv(int mode) const {
    return m_maxLevel[modeIndex(mode)];
}

void DataManager::setMaxLv(int mode, int level) {
    m_maxLevel[modeIndex(mode)] = level;
}

void DataManager::setBoxChest(int kind, int opened) {
    (kind == kLevelChest ? m_levelChests : m_starChests) = opened;
}

void DataManager::setMoney(int coins) {
    m_money = std::max(coins, 0);
}

int DataManager::getTool(int index) const {
    return isTool(index) ? m_tools[index] : kNeverOwned;
}

// Storing 0 still marks a booster as owned once, since this cannot bring back kNeverOwned.
void DataManager::setTool(int index, int count) {
    if (isTool(index)) m_tools[index] = std::max(count, 0);
}

int DataManager::getHat(int costume) const {
    return digitAt(m_hatList, costume);
}

void DataManager::setHat(int costume, int owned) {
    if (!holds(m_hatList, costume)) {
        logLine("------>>>this hat is error!!!");
        // On an empty list, costume 12 gets 44 zeros and then its digit at index 12. Costume 50 is
        // logged and then dropped by `setDigit`.
        if (m_hatList.size() < kHatsInUse) m_hatList = zeros(kHats);
    }
    setDigit(m_hatList, costume, owned);
}

void DataManager::setLifeType(int index, int source) {
    if (holds(m_lifeList, index)) {
        setDigit(m_lifeList, index, source);
    } else {
        // The source must be a single digit, since `getMaxLifeList` counts characters as lives.
        m_lifeList += std::to_string(source);
    }
}

void DataManager::eraseLifeType(int position, int count) {
    // A count past the end erases up to the end: from "121", position 1 and count 5 leave "1". A
    // negative count is turned away, as it would convert to a huge length.
    if (holds(m_lifeList, position) && count > 0) m_lifeList.erase(position, count);
    saveData();
}

int DataManager::getVipRew(int stage) const {
    return digitAt(m_paidClaims, stage);
}

void DataManager::setVipRew(int stage) {
    setDigit(m_paidClaims, stage, 1);
}

int DataManager::getNolRew(int stage) const {
    return digitAt(m_freeClaims, stage);
}

void DataManager::setNolRew(int stage) {
    setDigit(m_freeClaims, stage, 1);
}

int DataManager::getIsPay(int item) const {
    return item > 0 ? digitAt(m_purchases, item - 1) : 0;
}

void DataManager::setIsPay(int item) {
    // Item 1 sits at index 0 and item 20 at index 19. Checking the range first keeps a wrong item
    // from resetting the list below.
    if (item <= 0 || item > kRecordedPurchases) return;
    if (!holds(m_purchases, item - 1)) m_purchases = zeros(kRecordedPurchases);
    setDigit(m_purchases, item - 1, 1);
}
