/*
 * Asks the host for the cloud copy and waits for the answer as an observer of FacebookMgr.
 * OnNotify receives that answer, shows its outcome, and for a copy runs synchronizeData and then
 * reward. The helpers write the document's fields straight into the shared PropSystem, DataManager
 * and stored keys. Purse and progress must be taken before the boosters are unlocked, because
 * unlocking reads the level and the tool counts that they have just set.
 */
#include "Classes/sdk/FBLoginLink.h"

#include "Classes/layer/widgets/Reward.h"
#include "Classes/layer/widgets/RewardShow.h"
#include "Classes/sdk/FacebookMgr.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/SaveFile.h"
#include "Classes/utils/SavedNumber.h"
#include "Classes/utils/SpinAnimation.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/Unlocks.h"
#include "engine/storage/Document.h"
#include "engine/ui/Layout.h"

namespace {

// The "x200" label in showReward and the log line in reward spell the number out, so they have to
// change along with it.
constexpr int kLoginCoins = 200;
constexpr float kPatienceSeconds = 10;
constexpr int kPanelZ = 20;
constexpr int kRewardZ = 21;

void takePurse(const Document& cloud) {
    PropSystem* props = PropSystem::getInstance();
    props->money = savedNumber(cloud, "_money");
    // Tools are indexed from 0 here but numbered from 1 in the document: tool(0) is read from
    // "_tool1".
    for (int i = 0; i < PropSystem::kToolsPerFamily; ++i) {
        props->tool(i) = savedNumber(cloud, format("_tool%d", i + 1), DataManager::kNeverOwned);
        props->outTool(i) =
            savedNumber(cloud, format("_outtool%d", i + 1), DataManager::kNeverOwned);
    }
}

void takeProgress(const Document& cloud) {
    DataManager* data = DataManager::getInstance();
    data->setMaxLv(kNormalMode, savedNumber(cloud, "_maxLevel", 1));
    data->setMaxLv(kHardMode, savedNumber(cloud, "_hardlevel", 1));
    data->setMaxLv(kRankMode, savedNumber(cloud, "_ranklevel", 1));
    // Passes a difference, unlike the setters around it: with 50 in the cloud and 30 here, 20 goes
    // in. This relies on the setter adding to what it holds.
    data->setMaxIntimacy(savedNumber(cloud, "_maxintimacy") - data->getMaxIntimacy());
    data->setBoxChest(kLevelChest, savedNumber(cloud, "_boxoflevel"));
    data->setBoxChest(kStarChest, savedNumber(cloud, "_boxofstar"));
    data->setMaxStar(savedNumber(cloud, "_maxstar"));
    data->setCompleteLevel(savedNumber(cloud, "_comlevel"));
}

// Calls `take` with the position and the value of each digit of at least `least`.
void forEachDigit(const std::string& list, int least, const std::function<void(int, int)>& take) {
    for (int position = 0; position < std::ssize(list); ++position) {
        // Any character that is not a digit falls outside 0 to 9 and is skipped, yet it still
        // takes up a position. With `least` 0, "1x2" gives (0, 1) and (2, 2). An empty list gives
        // nothing.
        const int digit = list[position] - '0';
        if (digit >= least && digit <= 9) take(position, digit);
    }
}

void takeLists(const Document& cloud) {
    DataManager* data = DataManager::getInstance();
    // Here the digit is the value itself, so 0 has to be passed on as well. In the lists below a
    // digit is a mark, and a 0 leaves the local mark alone: "0201" marks positions 1 and 3.
    forEachDigit(cloud.getText("_lifelist"), 0,
                 [&](int i, int type) { data->setLifeType(i, type); });
    forEachDigit(cloud.getText("_viplist"), 1, [&](int i, int) { data->setVipRew(i); });
    forEachDigit(cloud.getText("_nollist"), 1, [&](int i, int) { data->setNolRew(i); });
    // Positions start at 0 and the numbers given to setIsPay at 1, hence the shift.
    forEachDigit(cloud.getText("_paylist"), 1, [&](int i, int) { data->setIsPay(i + 1); });
}

// A player who is past a booster's tutorial owns the booster and sees neither it nor its gift
// again.
void unlockBoostersUpTo(int level) {
    PropSystem* props = PropSystem::getInstance();
    for (int i = 0; i < PropSystem::kToolsPerFamily; ++i) {
        // One level opens the whole outTool family, while the other tools each have a level of
        // their own in kToolUnlockLevel.
        if (level >= Unlock::OutTools) {
            key::outToolGuideShown.set(true);
            key::freeOutToolsGiven.set(true);
            // Lifts a negative count to 0 and keeps the rest: -1 becomes 0, and 3 stays 3.
            props->outTool(i) = std::max(props->outTool(i), 0);
        }
        if (level >= PropSystem::kToolUnlockLevel[i]) {
            key::toolUnlocked[i].set(true);
            key::guideShown(PropSystem::kToolUnlockLevel[i]).set(true);
            key::freeToolsGiven[i].set(true);
            props->tool(i) = std::max(props->tool(i), 0);
        }
    }
}

}  // namespace

FBLoginLink::~FBLoginLink() {
    // The subject holds a plain pointer, so without this the next notification would call into a
    // destroyed popup.
    FacebookMgr::GetInstance()->DelObserver(this);
}

bool FBLoginLink::init() {
    // Has to come before the request at the end of init, or the answer could find nobody
    // listening.
    FacebookMgr::GetInstance()->AddObserver(this);
    swallowTouches();

    Layout* panel =
        add(Layout::load("csb/facebook_link.csb"), kPanelZ, windowSize().centre() + Vec2(0, 50));
    MyUtils::popLayer(panel);
    linkAnimation =
        panel->add(SpinAnimation::create("facebooklink", "1_jiantou", Play::Loop), 3, {0, 100});

    closeButton = panel->child<Button>("Button_1");
    // The popup swallows touches, so the button has to appear at some point. An answer brings it
    // at once, and the timer brings it after ten seconds if the host stays silent.
    closeButton->setVisible(false);
    MyUtils::onTap(closeButton, [this] { remove(); });
    after(kPatienceSeconds, [this] { closeButton->setVisible(true); });

    // Asked last, because OnNotify uses both linkAnimation and closeButton and they must exist by
    // then.
    SDKUtil::getInstance()->firebaseGetDate();
    return true;
}

// Receives whatever FacebookMgr passes on, not just the cloud's answers. Other events, such as a
// login, are logged and change nothing.
void FBLoginLink::OnNotify(int event, const char* text) {
    if (!text) text = "";
    logLine("FBLoginLink: nEvent: %d , nParam: %s", event, text);
    if (event == FacebookMgr::kCloudFailure) {
        linkAnimation->play("3_cha", Play::Once);
        closeButton->setVisible(true);
    } else if (event == FacebookMgr::kCloudCopy) {
        linkAnimation->play("2_gou", Play::Once);
        logLine("tongbuzhong....");
        closeButton->setVisible(true);
        // The copy is taken before the reward is paid, since takePurse overwrites the money and
        // would wipe out coins credited earlier.
        synchronizeData(text);
        reward();
    }
}

// A copy saved before documents carried a sum, or passed through a host that writes it anew, has
// none and is taken as it reads. One whose sum is wrong was changed on its way, and is not taken.
void FBLoginLink::synchronizeData(const std::string& text) {
    // The sum is checked on the text as it arrived, before parsing. Nothing has been written yet
    // at this point or at the parse below, so a refused copy leaves the local save as it was.
    if (savefile::sumOf(text) == savefile::Sum::kWrong) {
        logLine("the cloud copy of the save is damaged and was not taken");
        return;
    }
    const auto cloud = Document::parseJson(text);
    if (!cloud) return;
    takePurse(*cloud);
    takeProgress(*cloud);
    takeLists(*cloud);
    unlockBoostersUpTo(DataManager::getInstance()->getMaxLv());
    // One save at the end, after purse, progress, lists and unlocks are all in place.
    PropSystem::getInstance()->SaveData();
}

void FBLoginLink::reward() {
    if (!key::loginRewardDue.get()) return;
    logLine("get 200 coin!");
    // Cleared before paying, so a second copy arriving later finds nothing due.
    key::loginRewardDue.set(false);
    showReward();
    PropSystem* props = PropSystem::getInstance();
    props->money = DataManager::getInstance()->getMoney();
    props->addCoins(kLoginCoins);
    props->SaveData();
}

// Only draws the reward; the coins themselves are credited in reward.
void FBLoginLink::showReward() {
    const Vec2 centre = windowSize().centre();
    coverFor(this, 2.1f, 100, kPanelZ);
    flashRays(this, centre, 2, kRewardZ);

    Sprite* coin = add(Sprite::create(kCoinPicture), kRewardZ, centre);
    coin->add(Label::create("x200", gameFont(32, {kOutlineGreen, 3})), 0, coin->size().at(1, 0.25f))
        ->setAnchor({0, 0.5f});
    // Lets the label fade together with the coin it sits on.
    coin->setCascadeOpacity(true);
    coin->setScale(0.4f);
    // The coin pops up in 0.3 seconds, holds for 2.3, fades for 0.2, and is removed a second
    // later, 3.8 seconds after it appeared.
    coin->run(sequence(scaleTo(0.2f, 1.45f), scaleTo(0.1f, 1.25f), delay(2.3f), fadeOut(0.2f),
                       delay(1), removeSelf()));
}
