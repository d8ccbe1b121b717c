// Three offers follow one another on one button. Once begun, each runs out in real time.
#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/store/CountDownSale.h"
#include "Classes/layer/widgets/Countdowns.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/GlobalSchedule.h"
#include "Classes/utils/TimeRecorder.h"
#include "Classes/utils/Unlocks.h"

namespace {

// One row ties an offer's unlock level and length to the stored keys for its start and its
// purchase. A start of 0 stands for not begun.
struct Offer {
    int level;
    int seconds;
    key::Number startedAt;
    key::Flag bought;

    // An offer that has not begun is as old as the epoch, and so counts as over.
    int age() const { return GlobalSchedule::getUserTime(startedAt); }
    // A purchase makes way at once; otherwise it takes an hour from the start, whatever `seconds`
    // says.
    bool makesWay() const { return bought.get() || age() >= kSecondsPerHour; }
};

// By `LevelScene::sale_index`.
constexpr Offer kOffers[] = {
    {Unlock::HotOffer, kOfferSeconds[0], key::hotOfferShownAt, key::hotOfferBought},
    {Unlock::NoAdOffer, kOfferSeconds[1], key::noAdOfferShownAt, key::noAdOfferBought},
    {Unlock::LimitedOffer, kOfferSeconds[2], key::limitedOfferShownAt, key::limitedOfferBought},
};

void beginDueOffers(int level) {
    const Offer* before = nullptr;
    for (const Offer& offer : kOffers) {
        if (offer.startedAt.get() == 0 && level >= offer.level && (!before || before->makesWay())) {
            GlobalSchedule::setUserTime(offer.startedAt);
        }
        before = &offer;
    }
}

}  // namespace

// Picks the first row that is neither bought nor run out, and is called again by countOfferDown
// when that one ends.
void MainLayer::initTime() {
    if (m_level >= Unlock::HotOffer) {
        beginDueOffers(m_level);
        for (const Offer& offer : kOffers) {
            if (offer.bought.get() || offer.age() >= offer.seconds) continue;
            // The loop variable is a reference into kOffers, so the difference of the addresses is
            // the row's index. A copy would break this.
            LevelScene::sale_index = static_cast<int>(&offer - kOffers);
            // Holds seconds already gone, not seconds left.
            LevelScene::inittime = offer.age();
            m_offerSeconds = offer.seconds;
            return;
        }
    }
    LevelScene::sale_index = -1;
    cleanBtn(HomeButton::TimedOffer);
}

// Each call stands for one second. With 3600 seconds and inittime at 3599 the label shows the last
// second, then the count reaches 3600 and initTime looks for another offer.
void MainLayer::countOfferDown() {
    Button* button = m_right.button("Button_pay");
    if (!button->isVisible()) return;
    const int left = m_offerSeconds - LevelScene::inittime;
    button->child<Label>("time")->setText(minutesText(left));
    if (++LevelScene::inittime >= m_offerSeconds) initTime();
}
