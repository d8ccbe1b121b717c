// The bar across the top of the map: lives, coins and the settings.
#include "Classes/layer/flow/LifeLayer.h"
#include "Classes/layer/flow/SetLayer.h"
#include "Classes/layer/widgets/Countdowns.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/LifeSystem.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/TimeRecorder.h"

namespace {

constexpr int kBarZ = 100;
constexpr int kTextZ = 10;
constexpr float kMargin = 50;
constexpr float kIconInset = 10;
constexpr float kHeartScale = 0.72f;
constexpr Outline kHeartOutline{{100, 0, 0}, 3};

// Lives and coins share this look: the plus sign stands 15 inside the right edge, and the caller
// adds icon and text.
Button* createCounter(std::string name) {
    auto* counter = Button::create("level/top_tiao.png");
    counter->setName(std::move(name));
    counter->add(Sprite::create("level/add.png"), 0, counter->size().at(1, 0.5f) + Vec2(-15, 3));
    return counter;
}

Label* addCounterText(Node* counter, const std::string& text, float offCentre) {
    TextStyle style = gameFont(28, {}, kTextCream);
    style.fitWidth = 102;
    return counter->add(Label::create(text, style), kTextZ,
                        counter->size().centre() + Vec2(offCentre, 0));
}

// 3599 seconds still go through minutesText; 3600 is the first value to use clockText.
std::string timerText(int seconds) {
    return seconds < kSecondsPerHour ? minutesText(seconds) : clockText(seconds);
}

}  // namespace

// The lives counter comes first, since the coin counter takes its place from lifeX and that
// counter's width. The closing updata needs m_heart, m_lifeLabel and m_lifeTimer to exist, and
// replaces the texts they start with.
void LevelScene::initTop() {
    const Size window = windowSize();
    const float y = window.height - kMargin;

    const bool isWide = MyUtils::stretch() > 1;

    Sprite* bar = add(Sprite::create("level/dinglan.png"), kBarZ, window.at(0.5f, 1));
    bar->setAnchor({0.5f, 1});
    bar->setName("sp_sp_shangban");

    m_lifeButton = add(createCounter("lives"), kBarZ);
    const Size counter = m_lifeButton->size();
    // With a counter 200 wide, its centre stands at 130, or at 138 for a stretch of 1.2.
    const float lifeX =
        isWide ? (counter.width / 2 + 15) * MyUtils::stretch() : counter.width / 2 + 30;
    m_lifeButton->setPosition(lifeX, y);
    m_lifeTimer = addCounterText(m_lifeButton, "Full", -5);
    m_heart =
        m_lifeButton->add(Sprite::create(kLifePicture), 0, Vec2(kIconInset, counter.height / 2));
    m_lifeLabel = m_heart->add(Label::create("5", gameFont(32, kHeartOutline)), kTextZ,
                               m_heart->size().centre() - Vec2(3, 0));
    m_heart->setScale(kHeartScale);
    // The label is a child of the heart and shrinks with it; 1 / 0.72, about 1.39, brings its text
    // back to full size.
    m_lifeLabel->setScale(1 / kHeartScale);
    m_lifeLabel->setName("m_lifeLabel");
    MyUtils::onTapUnlessBusy(m_lifeButton, [this] { tapLives(); });

    const float coinX = lifeX + counter.width + (isWide ? kMargin * MyUtils::stretch() : 35);
    m_coinButton = add(createCounter("coins"), kBarZ, {coinX, y});
    Sprite* coin =
        m_coinButton->add(Sprite::create(kCoinPicture), 0, {kIconInset, counter.height / 2});
    coin->setScale(0.8f);
    coin->setName("m_coin");
    // Starting from the balance itself keeps updataCoin from rolling the number up from zero when
    // the map opens.
    m_shownCoins = PropSystem::getInstance()->money;
    m_coinLabel = addCounterText(m_coinButton, std::to_string(m_shownCoins), 0);
    MyUtils::onTapUnlessBusy(m_coinButton, [this] { turnToPage(kStorePage, 0.2f); });

    // The margin grows with the stretch but never falls below 50.
    auto* settings = add(Button::create("level/mainsetting.png"), kBarZ,
                         {window.width - kMargin * std::max(MyUtils::stretch(), 1.0f), y});
    settings->setName("settings");
    MyUtils::onTapUnlessBusy(settings,
                             [this] { openPopup(this, SetLayer::create(), PopupTag::Settings); });
    updata();
}

void LevelScene::tapLives() {
    // Only counted lives below the maximum open the popup; unlimited lives get the same answer as
    // a full stock.
    if (key::life.get() < key::maxLife.get() && LifeSystem::getInstance()->isTimeOne) {
        openPopup(this, LifeLayer::create(), PopupTag::Purchase);
    } else {
        ToastSpot{this, windowSize().centre()}.say("Your lives are full!");
    }
}

void LevelScene::updata() {
    const LifeSystem* lives = LifeSystem::getInstance();
    // While lives are not counted, the heart changes its picture, the number is hidden, and the
    // timer shows the time left even with a full stock.
    const bool counted = lives->isTimeOne;
    m_heart->setPicture(counted ? kLifePicture : kUnlimitedPicture);
    m_lifeLabel->setVisible(counted);
    showLives(key::life.get());
    const bool full = counted && key::life.get() >= lives->maxLife;
    m_lifeTimer->setText(full ? "Full" : timerText(lives->secondsLeft()));
}

void LevelScene::showLives(int lives) {
    m_lifeLabel->setNumber(lives);
}

// Half the width is taken off the counter's centre, which gives the middle of its left edge, 10
// short of the heart's own centre.
Vec2 LevelScene::heartPosition() const {
    return m_lifeButton->position() - m_lifeButton->size().at(0.5f, 0);
}
