/*
 * Plays music, jingles and effects through the audio engine, checking the player's switch before
 * each start. Looping tracks and the jingles that take their place go through `replaceTrack`,
 * which ends the current one and keeps the new id in `nowid`, so that the next change knows what
 * to stop. Effects go through `playSound`, which keeps no id. The landing sound has a gate of its
 * own, `isBuzy`, which a scheduler task opens again.
 */
#include "Classes/utils/AudioUtils.h"

#include "Classes/scene/GameScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scheduler.h"

namespace {

// clang-format off
constexpr const char* kEffects[] = {
    "music/endless_reward.mp3", "music/tool_0.mp3", "music/tool_1.mp3", "music/tool_2.mp3",
    "music/ui_win_streak_grow.mp3", "music/yun_1.mp3", "music/loop_coin.mp3",
    "music/game_ob_meet_land.mp3", "music/5left.mp3", "music/add5move.mp3", "music/bigbomb.mp3",
    "music/bomb.mp3", "music/Boost2.mp3", "music/bubbles3.mp3", "music/build.mp3",
    "music/butterfly.mp3", "music/game_ob_hat_popup.mp3", "music/cage_2.mp3", "music/click.mp3",
    "music/collect_complete.mp3", "music/CollectTarget.mp3", "music/swap.mp3", "music/task_1.mp3",
    "music/daily_open.mp3", "music/dan1.mp3", "music/daocao1.mp3", "music/daoju_1.mp3",
    "music/daoju_2.mp3", "music/ElementFall.mp3", "music/exchange.mp3", "music/fly_boy.mp3",
    "music/fly_coin.mp3", "music/freeboots.mp3", "music/fruit1.mp3", "music/fruit2.mp3",
    "music/fuhuo_1.mp3", "music/sfx_chest_open.mp3", "music/shengcheng.mp3", "music/shuichao.mp3",
    "music/soil.mp3", "music/spill.mp3", "music/spin_1.mp3", "music/star1.mp3", "music/yun_2.mp3",
    "music/game_car_in.mp3", "music/game_fall_candy1.mp3", "music/game_fall_candy2.mp3",
    "music/game_fall_candy3.mp3", "music/game_fall_candy4.mp3", "music/game_fall_candy5.mp3",
    "music/game_fall_candy6.mp3", "music/game_fall_candy7.mp3", "music/game_fall_candy8.mp3",
    "music/game_fall_candy9.mp3", "music/game_fall_candy10.mp3", "music/game_fall_candy11.mp3",
    "music/game_fall_candy12.mp3", "music/game_fall_candy13.mp3", "music/game_fall_candy14.mp3",
    "music/game_rainbow_create1.mp3", "music/game_rainbow_double.mp3", "music/get_coin.mp3",
    "music/get_life.mp3", "music/popup_star2.mp3", "music/popup_star3.mp3", "music/runout.mp3",
    "music/sfx_chest_card1.mp3", "music/sfx_chest_card2.mp3", "music/sfx_chest_card3.mp3",
    "music/sfx_chest_land.mp3", "music/get_prop.mp3", "music/good.mp3", "music/guochang.mp3",
    "music/hengshu.mp3", "music/hengshu2.mp3", "music/ice.mp3", "music/item_fall.mp3",
    "music/keyborad.mp3", "music/matchbonus1.mp3", "music/matchbonus2.mp3",
    "music/move_broad.mp3", "music/niba.mp3", "music/nice.mp3", "music/obstacle_1.mp3",
    "music/obstacle_2.mp3", "music/outofmove.mp3", "music/pack_open.mp3",
    "music/panzijinchang.mp3", "music/paoshuiguo.mp3", "music/popup.mp3", "music/popup_star1.mp3",
    "music/pet_task_finish.mp3", "music/pet_hat.mp3", "music/pet_carrot.mp3"};
// clang-format on

constexpr int kClearNotes = 14;
constexpr float kLandingGapSeconds = 0.1f;

// The old track ends even when the switch is off, which leaves silence and `nowid` at kNone.
// Asking for the track that already plays starts it anew.
void replaceTrack(const char* file, bool switchedOn, bool loop) {
    AudioUtils::stopMusic();
    if (switchedOn) AudioUtils::nowid = audio::play(file, loop);
}

void loopMusic(const char* file) {
    replaceTrack(file, AudioUtils::music, true);
}

// Goes by the sound switch, not the music one: with sound off the music still stops and nothing
// follows it. The jingle plays once and does not bring the track back.
void playJingle(const char* file) {
    replaceTrack(file, AudioUtils::sound, false);
}

}  // namespace

void AudioUtils::init() {
    for (const char* effect : kEffects) audio::preload(effect);
}

void AudioUtils::StartHomeMusic() {
    playLevelMusic();
}

void AudioUtils::playLevelMusic() {
    loopMusic("music/level_bg.mp3");
}

// The scene type is read at the moment of the call, so it must be set before this.
void AudioUtils::playGameMusic() {
    const bool hardStage = GameScene::g_sceneType == GameScene::kHardStage;
    loopMusic(hardStage ? "music/bg_jnh.mp3" : "music/game_bg.mp3");
}

// `nowid` is cleared as its old value is handed on, so no later call can stop the same id again.
void AudioUtils::stopMusic() {
    audio::stop(std::exchange(nowid, audio::kNone));
}

// Goes out as an effect, so `nowid` still names the music under it, and `stopMusic` ends that
// music, not this jingle.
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

// Cascades 0 to 13 give files 1 to 14 in order, so cascade 2 plays game_fall_candy3; a cascade of
// 14 or more, or a negative one, draws from the whole scale.
void AudioUtils::playClearSound(int cascade) {
    // Drawn even while sound is off, so that the switch does not change what falls next.
    const int note = cascade >= 0 && cascade < kClearNotes ? cascade : randomBelow(kClearNotes);
    playSound(format("music/game_fall_candy%d.mp3", note + 1));
}

void AudioUtils::playLandingSound() {
    // Landings while the gate is shut are dropped, not queued. It shuts with sound off too.
    if (std::exchange(isBuzy, true)) return;
    playSound("music/item_fall.mp3");
    // Not timed by the scene: one that ended first would leave the gate shut for good.
    static std::weak_ptr<Task> gap;
    // The task repeats until it is ended, so the callback opens the gate and then ends its own
    // task. The weak pointer lets it reach that task without keeping it alive.
    gap = scheduler().every(kLandingGapSeconds, [](float) {
        isBuzy = false;
        gap.lock()->end();
    });
}

// The check lets `nowid` be passed even when no track plays, since it is then -1.
void AudioUtils::pauseSound(int id) {
    if (id >= 0) audio::pause(id);
}

void AudioUtils::resumeSound(int id) {
    if (id >= 0) audio::resume(id);
}
