#include "Classes/utils/AudioUtils.h"

#include "Classes/scene/GameScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scheduler.h"

namespace {

// clang-format off
constexpr const char* kEffects[] = {
    "endless_reward", "tool_0", "tool_1", "tool_2", "ui_win_streak_grow", "yun_1", "loop_coin",
    "game_ob_meet_land", "5left", "add5move", "bigbomb", "bomb", "Boost2", "bubbles3", "build",
    "butterfly", "game_ob_hat_popup", "cage_2", "click", "collect_complete", "CollectTarget",
    "swap", "task_1", "daily_open", "dan1", "daocao1", "daoju_1", "daoju_2", "ElementFall",
    "exchange", "fly_boy", "fly_coin", "freeboots", "fruit1", "fruit2", "fuhuo_1", "sfx_chest_open",
    "shengcheng", "shuichao", "soil", "spill", "spin_1", "star1", "yun_2", "game_car_in",
    "game_fall_candy1", "game_fall_candy2", "game_fall_candy3", "game_fall_candy4",
    "game_fall_candy5", "game_fall_candy6", "game_fall_candy7", "game_fall_candy8",
    "game_fall_candy9", "game_fall_candy10", "game_fall_candy11", "game_fall_candy12",
    "game_fall_candy13", "game_fall_candy14", "game_rainbow_create1", "game_rainbow_double",
    "get_coin", "get_life", "popup_star2", "popup_star3", "runout", "sfx_chest_card1",
    "sfx_chest_card2", "sfx_chest_card3", "sfx_chest_land", "get_prop", "good", "guochang",
    "hengshu", "hengshu2", "ice", "item_fall", "keyborad", "matchbonus1", "matchbonus2",
    "move_broad", "niba", "nice", "obstacle_1", "obstacle_2", "outofmove", "pack_open",
    "panzijinchang", "paoshuiguo", "popup", "popup_star1", "pet_task_finish", "pet_hat",
    "pet_carrot"};
// clang-format on

constexpr int kClearNotes = 14;
constexpr float kLandingGapSeconds = 0.1f;

void replaceTrack(const char* file, bool switchedOn, bool loop) {
    AudioUtils::stopMusic();
    if (switchedOn) AudioUtils::nowid = audio::play(file, loop);
}

void loopMusic(const char* file) {
    replaceTrack(file, AudioUtils::music, true);
}

void playJingle(const char* file) {
    replaceTrack(file, AudioUtils::sound, false);
}

}  // namespace

void AudioUtils::init() {
    for (const char* effect : kEffects) audio::preload(format("music/%s.mp3", effect));
}

void AudioUtils::StartHomeMusic() {
    playLevelMusic();
}

void AudioUtils::playLevelMusic() {
    loopMusic("music/level_bg.mp3");
}

void AudioUtils::playGameMusic() {
    const bool hardStage = GameScene::g_sceneType == 1;
    loopMusic(hardStage ? "music/bg_jnh.mp3" : "music/game_bg.mp3");
}

void AudioUtils::stopMusic() {
    audio::stop(std::exchange(nowid, audio::kNone));
}

void AudioUtils::playWinMusic() {
    playSound("music/win_bg.mp3");
}

void AudioUtils::playLoseMusic() {
    playJingle("music/lose_bg.mp3");
}

void AudioUtils::playBonusMusic() {
    playJingle("music/GameWin_Bg.mp3");
}

void AudioUtils::playSound(const std::string& file) {
    if (sound) audio::play(file);
}

void AudioUtils::playClickSound() {
    playSound("music/click.mp3");
}

void AudioUtils::playClearSound(int cascade) {
    // Drawn even while sound is off, so that the switch does not change what falls next.
    const int note = cascade >= 0 && cascade < kClearNotes ? cascade : randomBelow(kClearNotes);
    playSound(format("music/game_fall_candy%d.mp3", note + 1));
}

void AudioUtils::playLandingSound() {
    if (std::exchange(isBuzy, true)) return;
    playSound("music/item_fall.mp3");
    // Not timed by the scene: one that ended first would leave the gate shut for good.
    static std::weak_ptr<Task> gap;
    gap = scheduler().every(kLandingGapSeconds, [](float) {
        isBuzy = false;
        gap.lock()->end();
    });
}

void AudioUtils::pauseSound(int id) {
    if (id >= 0) audio::pause(id);
}

void AudioUtils::resumeSound(int id) {
    if (id >= 0) audio::resume(id);
}
