// The native side of com.quillomarch.Engine, through which a Java host runs the game.
#include "android/AppInit.h"
#include "android/JavaHost.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/host/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/storage/Keys.h"

using namespace engine;

namespace {

// Not freed at exit, when its context is gone.
Renderer* renderer = nullptr;

void dropRenderer() {
    // The pointer is null before the delete runs, so a second call does nothing and frame skips
    // drawing until a new surface comes.
    delete std::exchange(renderer, nullptr);
}

void setKey(JNIEnv* env, jstring name, keys::Value value) {
    // A null name, or one that can't be converted, leaves the store untouched.
    if (const auto key = textOf(env, name)) keys::set(*key, std::move(value));
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    // Lives as long as the process, since the engine keeps using the pointer that setHost is
    // given.
    static auto* host = new JavaHost(machine);
    setHost(host);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_quillomarch_Engine_open(JNIEnv* env, jclass, jstring assets,
                                                        jstring writable) {
    // A missing path becomes the current folder.
    files::setAssetFolders({textOf(env, assets).value_or(".")});
    files::setWritableFolder(textOf(env, writable).value_or("."));
}

JNIEXPORT void JNICALL Java_com_quillomarch_Engine_setBool(JNIEnv* env, jclass, jstring key,
                                                           jboolean value) {
    // The comparison makes a real bool. A jboolean is an unsigned char and would otherwise reach
    // the store's value type as a number.
    setKey(env, key, value != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_quillomarch_Engine_setInt(JNIEnv* env, jclass, jstring key,
                                                          jint value) {
    setKey(env, key, value);
}

JNIEXPORT void JNICALL Java_com_quillomarch_Engine_setText(JNIEnv* env, jclass, jstring key,
                                                           jstring value) {
    setKey(env, key, textOf(env, value).value_or(""));
}

JNIEXPORT void JNICALL Java_com_quillomarch_Engine_start(JNIEnv*, jclass, jint width, jint height) {
    // A repeated start is ignored while an application exists, and so is a screen without area,
    // whose height touch would divide by.
    if (Application::current() || width <= 0 || height <= 0) return;
    stage().setScreenSize({static_cast<float>(width), static_cast<float>(height)});
    seedRandom(static_cast<std::uint32_t>(wallClock::now()));
    audio::setOutput(audio::openDevice());
    // This creates the application that the next line fetches, so the two can't change places.
    pebblyAppInit();
    Application::current()->didFinishLaunching();
}

JNIEXPORT void JNICALL Java_com_quillomarch_Engine_surfaceCreated(JNIEnv*, jclass) {
    // Also runs when the host makes a new surface during play. The old renderer goes first, so
    // there are never two.
    dropRenderer();
    renderer = new Renderer;
}

JNIEXPORT jfloat JNICALL Java_com_quillomarch_Engine_frame(JNIEnv*, jclass, jfloat seconds) {
    // Time moves on even without a renderer; only the drawing is left out. The answer tells the
    // host the stage's frame interval.
    stage().advance(seconds);
    const Size screen = stage().screenSize();
    if (renderer) renderer->drawFrame(screen, {{0, 0}, screen});
    return stage().frameInterval();
}

JNIEXPORT void JNICALL Java_com_quillomarch_Engine_touch(JNIEnv*, jclass, jint event, jfloat x,
                                                         jfloat y) {
    // The number comes from Java unchecked, so it must be in the enum's range before the cast.
    if (event < 0 || event > static_cast<int>(TouchEvent::Cancelled)) return;
    const float height = stage().screenSize().height;
    // Java counts y from the top and the stage from the bottom. One factor scales both axes: on a
    // screen 1920 high with a window of 1280, y = 480 becomes (1920 - 480) * 1280 / 1920 = 960.
    stage().touch(static_cast<TouchEvent>(event),
                  Vec2(x, height - y) * (windowSize().height / height));
}

JNIEXPORT void JNICALL Java_com_quillomarch_Engine_back(JNIEnv*, jclass) {
    stage().releaseKey(Key::Back);
}

JNIEXPORT void JNICALL Java_com_quillomarch_Engine_pause(JNIEnv*, jclass) {
    if (Application* game = Application::current()) game->didEnterBackground();
}

JNIEXPORT void JNICALL Java_com_quillomarch_Engine_resume(JNIEnv*, jclass) {
    if (Application* game = Application::current()) game->willEnterForeground();
}

JNIEXPORT void JNICALL Java_com_quillomarch_Engine_shutDown(JNIEnv*, jclass) {
    // The application goes first, while sound and store are still open, because it writes to the
    // store as it is destroyed.
    pebblyAppExit();
    dropRenderer();
    audio::setOutput(nullptr);
    keys::close();
}

}  // extern "C"
