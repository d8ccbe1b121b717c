// Carrots: where they come from, their flight to the meter, and the intimacy that they add up to.
#include "Classes/layer/map/PetLayer.h"
#include "Classes/layer/widgets/MapEffects.h"
#include "Classes/layer/widgets/Mascot.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/anim/Particles.h"
#include "engine/scene/ProgressBar.h"

namespace {

// The points from each level to the next.
constexpr int intimacy_list[] = {10, 10, 20, 20, 30, 30, 40, 40, 50, 50};

// Limits the sprites, not the meal: with 35 carrots 20 fly, while setIntimacy is still given 35.
constexpr int kMostCarrotsShown = 20;
constexpr int kCarrotZ = 100;
// Twenty carrots set off within 19 * 0.08 = 1.52 seconds, and the last lands half a second later.
constexpr float kCarrotStagger = 0.08f;

struct Intimacy {
    int level = 0;
    int points = 0;  // towards the next level
    int needed = 0;
};

// At the top the meter stays full.
Intimacy intimacyOf(int points) {
    // Takes the steps off one by one. 25 points pay 10 and 10, which leaves 5 towards the 20 of
    // the third step: level 2, 5 of 20. From 300 points on the loop runs out at level 10 with 50
    // of 50.
    Intimacy reached;
    for (int needed : intimacy_list) {
        if (points < needed) return {reached.level, points, needed};
        points -= needed;
        // Points and needed are set alike, so that leaving the loop after the last step gives a
        // full meter.
        reached = {reached.level + 1, needed, needed};
    }
    return reached;
}

int carrotsOwned() {
    return DataManager::getInstance()->getLobo();
}

int videosLeft() {
    return std::max(key::petVideosLeft.get(), 0);
}

}  // namespace

// Owned carrots go first; a video is offered only when there are none.
void PetLayer::tapFeed() {
    if (carrotsOwned() > 0) return feed();
    if (videosLeft() == 0) return toastSpot().say("Your pet food is empty!");
    offerVideo(this, {VideoType::HatFree, "pet_ad_click"}, toastSpot(), [this] { videoResult(); });
}

// The carrot is stored and saved before its animation starts, and is eaten when the animation
// ends.
void PetLayer::videoResult() {
    SDKUtil::getInstance()->addUserEvent("bonus", "pet_ad_get");
    // A costume's video feeds a carrot too, and may count below nought: nought is shown then.
    key::petVideosLeft.add(-1);
    DataManager::getInstance()->setLoBo(1, 1);
    DataManager::getInstance()->saveData();

    holdBusy(this);
    AudioUtils::playSound("music/get_coin.mp3");
    showVideosLeft();
    // Counted as in flight so that updata leaves the button alone until the carrot has been
    // served.
    ++m_carrotsInFlight;
    Sprite* carrot =
        m_panel->add(Sprite::create(kCarrotPicture), kCarrotZ, m_feedButton->position());
    burstOn(carrot);
    carrot->setScale(0);
    const auto serve = [this] {
        --m_carrotsInFlight;
        releaseBusy(this);  // first, as the meal may open a gift
        feed();
    };
    carrot->run(
        sequence(popTo(0.5f, 1.2f), delay(0.2f), shrinkTo(0.5f, 0), call(serve), removeSelf()));
}

void PetLayer::showVideosLeft() {
    Node* badge = m_feedButton->child("btn_free");
    badge->child<Label>("num")->setNumber(videosLeft());
    if (videosLeft() == 0) badge->setVisible(false);
}

// The flight comes first because it counts the stock, which setIntimacy then changes.
void PetLayer::feed() {
    flyLoBo();
    setIntimacy(carrotsOwned());
}

void PetLayer::flyLoBo() {
    const int count = std::min(carrotsOwned(), kMostCarrotsShown);
    // Raised for the whole batch at once, and lowered by one at each landing in catchCarrot.
    m_carrotsInFlight += count;
    for (int i = 0; i < count; ++i) {
        // Earlier carrots lie above later ones, as the z order falls with i.
        m_panel->add(Sprite::create(kCarrotPicture), kCarrotZ - i, m_feedButton->position())
            ->run(sequence(delay(kCarrotStagger * static_cast<float>(i)),
                           jumpTo(0.5f, m_meter->position(), 150),
                           call([this, left = count - 1 - i] { catchCarrot(left); }),
                           removeSelf()));
    }
}

// The number on the button follows the sprites that are still to land: with three in flight it
// reads 2, 1, 0.
void PetLayer::catchCarrot(int stillToCome) {
    --m_carrotsInFlight;
    AudioUtils::playSound("music/pet_carrot.mp3");
    m_meter->run(sequence(scaleTo(0.04f, 1.2f), scaleTo(0.04f, 1)));
    m_feedButton->child<Label>("Text_3")->setNumber(stillToCome);
    playOnce(Mascot::kEat);
}

// With 0 carrots this redraws the meter and brings m_shownLevel up to date, without touching the
// stored data or opening a gift.
void PetLayer::setIntimacy(int carrots) {
    // The level counts the steps paid, so it can equal kTopLevel only if the list has exactly that
    // many.
    static_assert(std::size(intimacy_list) == kTopLevel);
    DataManager* data = DataManager::getInstance();
    if (carrots > 0) {
        data->setLoBo(-1, 0);
        data->setMaxIntimacy(carrots);
        data->saveData();
    }

    const auto [level, points, needed] = intimacyOf(data->getMaxIntimacy());
    m_meter->child<Label>("Text_2")->setText(format("%d/%d", points, needed));
    m_meter->child<ProgressBar>("LoadingBar")
        ->setPercent(100 * static_cast<float>(points) / static_cast<float>(needed));
    if (level == kTopLevel) m_chest->setVisible(false);

    // Has to be worked out before m_shownLevel is raised on the next line, or no level would ever
    // look new.
    const bool earnsGift = carrots > 0 && level > m_shownLevel;
    m_shownLevel = std::max(m_shownLevel, level);
    auto* levelLabel = m_meter->child<Label>("haogan/Text_1");
    levelLabel->setNumber(m_shownLevel);
    if (!earnsGift) return;
    // Gifts are counted from 0, so level 1 opens gift 0.
    getcoin(level - 1);
    burstOn(levelLabel, "lizi/huanzhuang.plist");
}

void PetLayer::updata() {
    // Their landings count the carrots down meanwhile.
    if (m_carrotsInFlight > 0) return;
    const bool hasFood = carrotsOwned() > 0;
    m_feedButton->child<Label>("Text_3")->setNumber(carrotsOwned());
    m_feedButton->child("btn_free")->setVisible(!hasFood && videosLeft() > 0);

    Node* redDot = m_feedButton->child("hongdian");
    // The dot's visibility doubles as the sign that its stars are there, so repeated calls with
    // food do not pile up more of them.
    if (hasFood && !redDot->isVisible()) {
        Node* stars = redDot->add(Particles::once("lizi/effectstar.plist"), 1,
                                  m_feedButton->size().at(-1.0f / 3, -1.0f / 3));
        stars->setName("lizi");
        stars->setScale(1.5f);
    }
    if (!hasFood) redDot->removeChild("lizi");
    redDot->setVisible(hasFood);
    LevelScene::myLevelScene->showPetRedPoint(hasFood);
}
