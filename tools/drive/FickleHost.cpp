/*
 * Answers the game's host calls at random: late, repeatedly or not at all. serve reads the calls
 * recorded since its last run, turns some of them into promises with a due time, and then keeps
 * those promises whose time has come. surprise sends answers that nothing asked for, or changes
 * what the host replies.
 */
#include "tools/drive/FickleHost.h"

#include "Classes/sdk/FacebookMgr.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/DataManager.h"

namespace drive {
namespace {

constexpr int kFailure = 0;
constexpr int kItemIds = 25;  // a few more than there are
constexpr int kBannerHeights[] = {0, 100, 160};
constexpr const char* kQuestions[] = {"hasVideo",  "isUpDate",      "isCMPStatus", "isLoadCMP",
                                      "hasIconAd", "hasInstantApp", "isLogin"};

}  // namespace

// Counting starts at the calls already recorded, so those are never answered.
FickleHost::FickleHost(Driver& game, Dice& dice)
    : m_game(game), m_dice(dice), m_callsNoted(game.host().calls().size()) {}

void FickleHost::serve() {
    // note may run frames, during which the game can add to this list; hence the index and the
    // copy of each call instead of iterators.
    const std::vector<HostCall>& calls = m_game.host().calls();
    while (m_callsNoted < calls.size()) note(HostCall(calls[m_callsNoted++]));
    while (!m_promised.empty() && m_promised.begin()->first <= m_game.secondsRun()) {
        // Taken out of the map before it is called; the extracted node keeps it alive until the
        // call ends.
        m_promised.extract(m_promised.begin()).mapped()();
    }
}

void FickleHost::note(const HostCall& call) {
    if (call.method == "showVideo") {
        handOverScreen();
        promise([this](int result) { m_game.answerVideo(result); });
    } else if (call.method == "buyGoods") {
        handOverScreen();
        // Captured by value, because the answer is given long after this call record is out of
        // scope.
        const int item = std::get<int>(call.arguments.at(0));
        promise([this, item](int result) { m_game.answerPurchase(result, item); });
    } else if (call.method == "showInters") {
        handOverScreen();
    } else if (call.method == "firebaseGetDate") {
        promise([this](int result) { answerCloud(result); });
    }
}

void FickleHost::promise(const Answer& answer) {
    // Drawn evenly: of ten requests, on average one gets no answer, six get one, two get two and
    // one gets three.
    constexpr int kTimesAnswered[] = {0, 1, 1, 1, 1, 1, 1, 2, 2, 3};
    double due = m_game.secondsRun();
    for (int times = m_dice.oneOf(kTimesAnswered); times > 0; --times) {
        // Delays add up, so a repeat never comes due before the answer it follows. One delay in
        // five may last up to 20 seconds, the others up to 1.
        due += m_dice.between(0, m_dice.chance(20) ? 20 : 1);
        // Decided when promised, and separately for each repeat, so one request can both succeed
        // and fail.
        const bool succeeds = !m_offline && m_dice.chance(75);
        m_promised.emplace(due, std::bind(answer, succeeds ? SDKUtil::kSuccess : kFailure));
    }
}

void FickleHost::handOverScreen() {
    if (m_dice.chance(50)) m_game.away(m_dice.between(1, 90));
}

void FickleHost::answerLogin(int result) {
    const std::string text = result ? format("success%d", m_dice.below(3)) : "cancel";
    m_game.answerSocial(FacebookMgr::kLogin, text.c_str());
}

void FickleHost::answerCloud(int result) {
    const std::string copy = DataManager::getInstance()->getsaveDate();
    // One time in five the text is null, whether the result is a success or not.
    m_game.answerSocial(result ? FacebookMgr::kCloudCopy : FacebookMgr::kCloudFailure,
                        m_dice.chance(80) ? copy.c_str() : nullptr);
}

void FickleHost::surprise() {
    const int result = m_dice.below(2);
    // Values 6 and 7 both reach the default, so a quarter of the surprises change a yes-or-no
    // reply.
    switch (m_dice.below(8)) {
        case 0: return m_game.answerVideo(result);
        case 1: return m_game.answerPurchase(result, m_dice.below(kItemIds));
        case 2: return answerLogin(result);
        case 3: return answerCloud(result);
        case 4: return m_game.host().setAnswer("showBanner", m_dice.oneOf(kBannerHeights));
        case 5: return m_game.host().setAnswer("hasVideo", true);
        default: return m_game.host().setAnswer(m_dice.oneOf(kQuestions), m_dice.chance(30));
    }
}

}  // namespace drive
