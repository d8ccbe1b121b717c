// The host's side of the wire: its settings, the calls it has had, and its answers.
#include "engine/storage/Keys.h"
#include "tools/drive/Commands.h"

namespace drive {

using namespace engine;

namespace {

// The checks go from bool to int to text. Parsing has its exceptions off, so bad text gives a
// discarded value that passes none of them and ends in the Refusal, as do null, lists and
// fractions.
template <class Variant>
Variant valueOf(const std::string& text) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_boolean()) return json.get<bool>();
    // An integer too wide for int is changed by the conversion, so the comparison fails:
    // 3000000000 is refused and not stored as some other number.
    if (json.is_number_integer() && json == json.get<int>()) return json.get<int>();
    if (json.is_string()) return json.get<std::string>();
    throw Refusal("not a JSON bool, int or text: " + text);
}

struct ToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& value) const { return value; }
};

// Writes before it reads, so the answer shows what the store holds afterwards; a name without a
// value gives null.
void key(Driver&, Arguments& arguments, Json& answer) {
    const std::string name = arguments.word();
    if (!arguments.empty()) keys::set(name, valueOf<keys::Value>(arguments.rest()));
    const auto value = keys::get(name);
    answer["value"] = value ? std::visit(ToJson{}, *value) : Json();
}

void host(Driver& game, Arguments& arguments, Json& answer) {
    if (!arguments.empty()) {
        const std::string method = arguments.word();
        game.host().setAnswer(method, valueOf<HostValue>(arguments.rest()));
        return;
    }
    answer["calls"] = Json::array();
    for (const HostCall& call : game.host().calls()) {
        Json& entry = answer["calls"].emplace_back(Json::array({call.method}));
        for (const HostValue& value : call.arguments) entry.push_back(std::visit(ToJson{}, value));
    }
    // Listing empties the record, so the next listing starts with the calls made after this one.
    // Setting an answer returns earlier and leaves the record alone.
    game.host().forgetCalls();
}

void callback(Driver& game, Arguments& arguments, Json&) {
    game.requireLaunched();
    const std::string kind = arguments.word();
    const int code = arguments.integer();
    if (kind == "video") {
        game.answerVideo(code);
    } else if (kind == "buy") {
        game.answerPurchase(code, arguments.integer());
    } else if (kind == "social") {
        const std::string text = arguments.rest();
        // An empty text is passed on as a null pointer.
        game.answerSocial(code, text.empty() ? nullptr : text.c_str());
    } else {
        throw Refusal("unknown callback: " + kind);
    }
}

}  // namespace

CommandTable hostCommands() {
    return {{"key", key}, {"host", host}, {"callback", callback}};
}

}  // namespace drive
