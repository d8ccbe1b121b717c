// What the home page shows after a won level, in turn: the stars fly into their chest, the streak's
// medal rises, and the play button moves on to the next level.
#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/map/home/HomeRules.h"
#include "Classes/layer/rewards/LianShengLyaer.h"
#include "Classes/layer/widgets/MapEffects.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/SpinAnimation.h"

namespace {

// From the play button.
constexpr Vec2 kStarOrigin{0, 250};
constexpr Vec2 kStarRests[] = {{-180, 180}, {0, 160}, {180, 180}};

constexpr float kMedalScale = 0.8f;
constexpr float kMedalTilt = -20;

// Streaks beyond kStreakSteps keep the last medal, and a streak of 0 leaves it hidden.
void showStreak(Skeleton* medal, int streak) {
    if (streak < 1) return;
    medal->setVisible(true);
    medal->play(format("win%d", std::min(streak, kStreakSteps)), Play::Loop);
}

}  // namespace

void MainLayer::celebrateWin() {
    // starchest needs at least one star, since the last star to land is what carries the
    // celebration on.
    if (m_level >= Unlock::StarChest && LevelScene::addstar > 0) return starchest();
    raiseStreakOrLevel();
}

void MainLayer::starchest() {
    const Vec2 play = m_playButton->position();
    // The button's position is relative to its column, while the stars fly in the panel, so the
    // column's own position is added.
    const Vec2 chest = chestButton(kStarChest)->position() + m_right.node()->position();
    const int stars = std::min<int>(LevelScene::addstar, std::size(kStarRests));
    for (int star = 0; star < stars; ++star) {
        const auto i = static_cast<float>(star);
        // Later stars start later and fly longer, so they land in order: the delays and moves add
        // up to 1.1, 1.5 and 1.9 seconds. That is why the last star can safely be the one to call
        // goOn.
        const float rise = 0.2f + 0.2f * i;
        const float flight = 0.4f + 0.1f * i;
        const auto goOn = [this] {
            after(LevelScene::myLevelScene->unlockTool(), [this] {
                // Cleared after the last landing, because landStar still subtracts the new stars
                // from the total.
                LevelScene::addstar = 0;
                raiseStreakOrLevel();
            });
        };
        Sprite* picture = m_panel->add(Sprite::create("level/xingxing.png"), 1, play + kStarOrigin);
        picture->setScale(0);
        picture->run(sequence(
            delay(0.15f * i),
            ease(Ease::backOut, together(moveTo(rise, play + kStarRests[star]), scaleTo(rise, 1))),
            delay(0.5f - 0.05f * i),
            together(ease(Ease::backIn, moveTo(flight, chest)), rotateBy(0.3f, 20 * i - 20),
                     scaleTo(flight, 0.5f)),
            call([this, star] { landStar(star); }),
            call(star + 1 == stars ? std::function<void()>(goOn) : nullptr), removeSelf()));
    }
}

void MainLayer::landStar(int star) {
    Button* button = chestButton(kStarChest);
    button->run(sequence(scaleTo(0.1f, 0.96f), scaleTo(0.1f, 1)));
    AudioUtils::playSound(format("music/ui_star_%d.mp3", star + 1));
    burstOn(button);
    burstOn(button, "lizi/mainxiangzibtn.plist");

    const DataManager* data = DataManager::getInstance();
    // The stored total already holds the new stars, so those still in the air are taken off. With
    // a total of 41 and 3 new stars, the landings give 19, 0 and 1; the 0 is a full chest and is
    // shown as 20.
    const int gathered = (data->getMaxStar() - LevelScene::addstar + star + 1) % kStarsPerChest;
    showStarProgress(gathered == 0 ? kStarsPerChest : gathered);
    // Visible progress means that the chest is not ready yet. Without this test a second waiting
    // chest would get another glow and skeleton on top of the first.
    if (gathered == 0 && button->child("jingdutia")->isVisible() &&
        data->getBoxChest(kStarChest) < data->getMaxStar() / kStarsPerChest) {
        makeChestReady(kStarChest);
        burstOn(button);
    }
}

void MainLayer::raiseStreakOrLevel() {
    m_level >= Unlock::WinStreak || key::rankMode.get() ? openliansheng() : newlevel();
}

void MainLayer::openliansheng() {
    Skeleton* medal = m_playButton->add(SpinAnimation::create("jiangpai"), 0,
                                        {25, m_playButton->size().height + 5});
    medal->setName("jiangpai");
    medal->setScale(kMedalScale);
    medal->setRotation(kMedalTilt);
    medal->setMix("win1", "win2", 0.1f);
    medal->setMix("win2", "win3", 0.1f);
    medal->setVisible(false);

    // Without playNext the medal merely stands on the button and the level does not turn. A streak
    // past the last step skips the rise but still goes on to newlevel.
    const int streak = key::winStreak.get();
    if (LevelScene::playNext && streak <= kStreakSteps) return raiseMedal(medal, streak);
    showStreak(medal, streak);
    if (LevelScene::playNext) newlevel();
}

// Runs with a streak of 0 too: the medal then stays hidden, but the sequence still has to reach
// finish, which calls newlevel.
void MainLayer::raiseMedal(Skeleton* medal, int streak) {
    // The previous medal's animation is started first, so that the new one blends out of it with
    // the mixes set in openliansheng.
    if (streak > 1) medal->play(format("win%d", streak - 1), Play::Loop);
    // Taken before the first move, so that the last jump ends exactly where the medal started.
    const Vec2 rest = medal->position();
    const auto appear = [medal, streak] {
        medal->setScale(0);
        showStreak(medal, streak);
        burstOn(medal);
    };
    const auto finish = [this, streak] {
        if (m_level >= Unlock::WinStreak && m_level <= kLastStreakScreenLevel) {
            key::winStreakShown.set(streak);
        }
        newlevel();
    };
    // The medal is still hidden during the first two moves; appear shows it at scale 0, above its
    // resting place, and it then pops up and drops back.
    medal->run(sequence(
        moveBy(0.2f, m_playButton->size().at(0, -0.4f)),
        together(scaleTo(0.2f, 0.7f), jumpTo(0.2f, rest + Vec2(0, 100), 50), rotateTo(0.2f, 0)),
        call(appear), popTo(0.2f, kMedalScale), delay(0.2f),
        ease(Ease::backOut, jumpTo(0.3f, rest, 20)),
        ease(Ease::backOut, rotateTo(0.4f, kMedalTilt)), delay(0.2f), call(finish)));
}

void MainLayer::newlevel() {
    // The bell's flight is started here and its length, 0 when none flies, holds back the greeting
    // so that the two do not overlap.
    const float bellSeconds = FlyChristmasTarget();
    // Rank mode, when due, starts before the button is labelled again.
    const auto turnOver = [this] {
        if (LevelScene::isRankModeDue()) LevelScene::startRankMode();
        showLevelOnButton();
    };
    turnPlayButton(m_playButton, turnOver,
                   sequence(delay(0.3f + bellSeconds), call([this] { greet(Visit::AfterWin); })));
}
