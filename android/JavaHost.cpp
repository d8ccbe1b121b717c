/*
 * Carries calls from the game to static Java methods and converts text both ways. Each call or
 * conversion opens a LocalFrame, so its Java references are released on every return path. After a
 * step that may throw, threw clears the exception before JNI is used further, and the failure
 * becomes an empty optional or a null.
 */
#include "android/JavaHost.h"

#include <string_view>

#include "engine/core/Log.h"

using namespace engine;

namespace {

// The room asked for in each frame. A text argument takes four references and the class lookup
// one, so seven texts need 29.
constexpr int kLocalReferences = 32;

// Clears a pending exception, and tells whether there was one.
bool threw(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Releases every local reference that is made during its life.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : m_env(env) {
        env->PushLocalFrame(kLocalReferences);
        // A failed push leaves an exception and no frame; popping then would close a frame that
        // belongs to someone else.
        m_open = !threw(env);
    }
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (m_open) m_env->PopLocalFrame(nullptr);
    }

private:
    JNIEnv* m_env;
    bool m_open;
};

// Null when Java is out of memory.
jobject javaString(JNIEnv* env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    // The text travels as bytes through Java's String constructor, because NewStringUTF expects
    // modified UTF-8, which writes characters such as emoji differently. The charset's name is
    // plain ASCII, so it may go that way.
    jbyteArray bytes = env->NewByteArray(length);
    if (threw(env)) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jstring charset = env->NewStringUTF("UTF-8");
    if (threw(env)) return nullptr;
    jclass type = env->GetObjectClass(charset);
    jmethodID decode = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    jobject string = env->NewObject(type, decode, bytes, charset);
    return threw(env) ? nullptr : string;
}

jvalue javaValue(JNIEnv* env, const HostValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
    if (const auto* number = std::get_if<int>(&value)) return {.i = *number};
    const auto* text = std::get_if<std::string>(&value);
    // A text that could not be made is passed as a Java null, and the call still goes ahead.
    return {.l = text ? javaString(env, *text) : nullptr};
}

HostValue invoke(JNIEnv* env, jclass type, jmethodID method, char result, const jvalue* values) {
    switch (result) {
        case 'I': return env->CallStaticIntMethodA(type, method, values);
        case 'Z': return env->CallStaticBooleanMethodA(type, method, values) != JNI_FALSE;
        default: env->CallStaticVoidMethodA(type, method, values); return {};
    }
}

}  // namespace

std::optional<HostValue> JavaHost::call(const HostMethod& method,
                                        const std::vector<HostValue>& arguments) {
    JNIEnv* env = nullptr;
    // An environment belongs to one thread. On a thread that Java doesn't know, the call is given
    // up.
    if (m_machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        return std::nullopt;
    }
    const LocalFrame frame(env);
    jclass type = env->FindClass(method.classPath);
    if (threw(env)) return std::nullopt;
    jmethodID id = env->GetStaticMethodID(type, method.name, method.signature);
    if (threw(env)) return std::nullopt;

    std::vector<jvalue> values;
    for (const HostValue& argument : arguments) values.push_back(javaValue(env, argument));
    // A JNI signature ends in its return type: "(I)Z" gives 'Z', a boolean.
    const char result = std::string_view(method.signature).back();
    HostValue answer = invoke(env, type, id, result, values.data());
    // After an exception the returned value means nothing, so it is used only once this check has
    // passed.
    if (!threw(env)) return answer;
    logLine("the host's %s threw an exception", method.name);
    return std::nullopt;
}

std::optional<std::string> textOf(JNIEnv* env, jstring text) {
    if (!text) return std::nullopt;
    const LocalFrame frame(env);
    jstring charset = env->NewStringUTF("UTF-8");
    if (threw(env)) return std::nullopt;
    jmethodID encode =
        env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, encode, charset));
    if (threw(env)) return std::nullopt;
    const jsize length = env->GetArrayLength(bytes);
    // Sized beforehand, so that Java's bytes are copied straight in. The copy outlives the frame.
    std::string utf8(length, '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}
