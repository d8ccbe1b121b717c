/*
 * Loads pictures, sound and animations behind a progress bar, then opens the first level or the
 * title scene. The work is a chain: a timer requests the pictures, their callbacks count them, the
 * last one starts a second timer for the armatures, and after the last armature loadComplete reads
 * the save. From there updataInit waits until key::holdLoading is clear, and goteGame picks the
 * next scene.
 */
#include "Classes/scene/LoadingScene.h"

#include <algorithm>

#include "Classes/scene/GameScene.h"
#include "Classes/scene/HomeBackdrop.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/scene/StartScene.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/ParticalPool.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/TimeRecorder.h"
#include "engine/anim/Skeleton.h"

namespace {

constexpr const char* imageNames[] = {"tip1.png", "tip2.png", "daily/kuang2.png",
                                      "fonts/shuzibtn.png", "fonts/greenfon/font.png"};
constexpr const char* pngChar = "plist/shoplist.png";
constexpr const char* plistChar = "plist/shoplist.plist";
constexpr const char* aniNames[] = {
    "ani/ice/ice",
    "ani/jiangpingzhanshi02/jiangpingzhanshi02",
    "ani/sanjiaojiantou/sanjiaojiantou",
    "ani/guojiangcaochengse/guojiangcaochengse",
    "ani/guojiangcaofense/guojiangcaofense",
    "ani/guojiangcaohongse/guojiangcaohongse",
    "ani/guojiangcaohuangse/guojiangcaohuangse",
    "ani/guojiangcaolanse/guojiangcaolanse",
    "ani/guojiangcaolvse/guojiangcaolvse",
    "ani/guojiangcaoqianlanse/guojiangcaoqianlanse",
    "ani/guojiangcaozise/guojiangcaozise",
    "ani/guojiangcaodaocao/guojiangcaodaocao",
    "ani/guojiangcaoniunai/guojiangcaoniunai",
    "ani/jelly/jelly",
    "ani/candy_aoliao/candy_aoliao",
    "ani/collect/collect",
    "ani/ccbean/ccbean",
    "ani/shengcdaoju/shengcdaoju",
    "ani/baoxiangpai/baoxiangpai",
};

constexpr int kImages = std::size(imageNames);
constexpr int kArmatures = std::size(aniNames);
constexpr float kImageInterval = 1.0f / 6;
constexpr float kArmatureInterval = 1.0f / 30;
constexpr float kHostPollInterval = 1;

float sheetArea(const std::string& armature) {
    const Picture* sheet = pictures::get(format("%s0.png", armature.c_str()));
    // A sheet that cannot be had counts as 0, which sorts its armature to the front.
    return sheet ? sheet->size().width * sheet->size().height : 0;
}

// So that no counter stutters the first time it shows a digit.
void prepareDigits() {
    Label* label = Label::create("", gameFont(32));
    for (int digit = 0; digit <= 9; ++digit) label->setNumber(digit);
}

void startFirstRun() {
    // Recorded before goteGame calls reportLaunch, which reads this date.
    TimeRecorder::recordCurrentDate(key::userPropertyDate);
    // The lambda runs only once the cover has closed, after the writes below. Until then firstRun
    // stays set, so a run that ends under the cover is followed by another first run.
    JumpScene::leaveTo([] {
        key::firstRun.set(false);
        LevelScene::curLevel = 1;
        return GameScene::createScene();
    });
    key::versionMarker.set(false);
    TimeRecorder::recordCurrentDate(key::firstRunDate);
    key::newPlayer.set(true);
    SDKUtil::getInstance()->addUserEvent("LEVEL", "1");
    SDKUtil::getInstance()->FireLevelUp("1", 1);
}

// The key alone would send a player whose key store was lost or damaged back to level 1; the save
// still knows how far they came.
bool isFirstRun() {
    // Both must agree: with the key set but level 7 in the save, the answer is false and the title
    // scene opens.
    return key::firstRun.get() && DataManager::getInstance()->getMaxLv() <= 1;
}

// The keys of a player who has passed a level were lost, though the save still knows how far they
// came: their flags, lives and clocks begin again.
void reportLostKeys() {
    const int level = DataManager::getInstance()->getMaxLv();
    // A new player's store is empty too, but their level is not above 1, so nothing is logged for
    // them.
    if (keys::openedEmpty() && level > 1) {
        logLine("the key store held no keys, though data.dat has level %d reached: they were lost",
                level);
    }
}

void reportLaunch() {
    const SDKUtil* sdk = SDKUtil::getInstance();
    sdk->appsFlyerEvent("play_game", "", "");
    const int days = TimeRecorder::getUserPropertyDay(key::userPropertyDate);
    // The key's fallback stands for a date that was never recorded; such a launch only starts the
    // count and sends no property.
    if (days == key::userPropertyDate.fallback) {
        TimeRecorder::recordCurrentDate(key::userPropertyDate);
    } else {
        // On the day of the recorded date "1" is sent; three days later it is "0".
        sdk->SetUserProperty(days == 0 ? "1" : "0");
    }
}

}  // namespace

bool LoadingScene::init() {
    LevelScene::main_video_shou = 0;
    prepareDigits();
    buildScreen();
    m_armatures.assign(std::begin(aniNames), std::end(aniNames));
    // Smallest sheet first: areas of 900, 0 and 400 come out as 0, 400, 900, and equal ones keep
    // the order of the table.
    std::ranges::stable_sort(m_armatures, {}, sheetArea);

    // Both switches are set before the worker starts, so they are in place when AudioUtils::init
    // runs on its thread.
    AudioUtils::music = key::music.get();
    AudioUtils::sound = key::sound.get();
    // A jthread joins when it is destroyed, so the scene's end waits for AudioUtils::init to
    // return.
    m_soundWorker = std::jthread(updateInfo);
    // The weak reference lets the answer arrive after the scene has gone. This sheet is not part
    // of the bar's count.
    pictures::loadInBackground(pngChar, [scene = Weak(this)](const Picture*) {
        if (scene) scene->plistImageAsyncCallback();
    });
    return true;
}

void LoadingScene::buildScreen() {
    addHomeBackdrop(this);
    const Vec2 barPlace{windowSize().width / 2, 250};
    auto* word = add(Sprite::create("loading_txt.png"), 1, barPlace + Vec2(0, 3));
    auto* track = add(Sprite::create("loading_under.png"), 0, barPlace);
    progressBar = add(ProgressBar::create("loading_top.png"), 0, barPlace);
    progressBar->setName("loading_bar");
    for (Node* part : std::initializer_list<Node*>{word, track, progressBar}) {
        part->setScale(MyUtils::narrowScale());
        part->setOpacity(0);
        part->run(fadeIn(0.2f));
    }
    // Loading begins after the parts' fade-in of 0.2 seconds is over.
    after(0.3f, [this] { schedule(&LoadingScene::loadImage, kImageInterval); });
}

void LoadingScene::showProgress() {
    // There are 5 + 19 = 24 steps: with all pictures and 7 armatures done the bar stands at 100 *
    // 12 / 24 = 50. The float factor comes first, which keeps the division from being cut to a
    // whole number.
    progressBar->setPercent(100.0f * (imagesLoaded + armatureIndex) / (kImages + kArmatures));
}

void LoadingScene::updateInfo() {
    AudioUtils::init();
    logLine("updateInfo!!");
}

void LoadingScene::plistImageAsyncCallback() {
    pictures::addSheet(plistChar);
    logLine("plistImageAsyncCallback---------%d------------", ++sheetIndex);
}

void LoadingScene::loadImage() {
    // Five ticks request one picture each, and the sixth stops the timer. imageIndex counts
    // requests and imagesLoaded answers, so the two can differ for a while.
    if (imageIndex == kImages) return unschedule(&LoadingScene::loadImage);
    pictures::loadInBackground(imageNames[imageIndex++], [scene = Weak(this)](const Picture*) {
        if (scene) scene->loadingCallBack();
    });
}

void LoadingScene::loadingCallBack() {
    ++imagesLoaded;
    showProgress();
    // Only the last answer makes them equal, in whatever order they come, so the second timer is
    // started once.
    if (imagesLoaded == kImages) schedule(&LoadingScene::loadAnimature, kArmatureInterval);
}

void LoadingScene::loadAnimature() {
    // Seen one tick after the last armature, so the full bar has a moment on screen before the
    // work of loadComplete.
    if (armatureIndex == kArmatures) {
        unschedule(&LoadingScene::loadAnimature);
        return loadComplete();
    }
    // Points into the string held by m_armatures, so the list must not change while base is in
    // use.
    const char* base = m_armatures[armatureIndex++].c_str();
    armatures::load(format("%s0.plist", base), format("%s.ExportJson", base));
    showProgress();
}

void LoadingScene::loadComplete() {
    ParticalPool::getInstance()->initPool();
    // The save has to be ready here: reportLostKeys and isFirstRun both ask it for the highest
    // level.
    DataManager::getInstance()->init();
    reportLostKeys();
    SDKUtil::getInstance()->addUserEvent("Load_Complete", "Load_Complete");
    // Scheduled before the direct call, so that updataInit has a timer to stop if the key is
    // already clear; otherwise it asks again every second.
    schedule(&LoadingScene::updataInit, kHostPollInterval);
    updataInit();
}

void LoadingScene::updataInit() {
    if (key::holdLoading.get()) return;
    // A first run stays on this scene for another second under the cover, and a further tick in
    // that time would start a second change.
    unschedule(&LoadingScene::updataInit);
    goteGame();
}

void LoadingScene::goteGame() {
    if (isFirstRun()) {
        startFirstRun();
    } else {
        stage().replaceScene(StartScene::createScene());
    }
    reportLaunch();
}
