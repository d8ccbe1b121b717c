/*
 * Reads JSON or a property list into one JSON tree and answers typed lookups by name. A property
 * list is converted first, with everything but dictionaries kept as text, and a flag tells number
 * lookups to parse that text. Each document points to one object in a shared tree, so a nested
 * document needs no copy and stays valid after the outer one is gone.
 */
#include "engine/storage/Document.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using nlohmann::json;

// Bounds the recursion of `readDictionary`; a dictionary nested deeper reads as empty.
constexpr int kDeepestDictionary = 64;

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // `std::tolower` is undefined for most negative values, which a plain `char` can hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be the number, so "12px" gives nothing. Infinity passes, and `getInt`
    // clamps it.
    if (error != std::errc() || end != text.end() || std::isnan(number)) return std::nullopt;
    return number;
}

json readDictionary(pugi::xml_node dictionary, int depth) {
    json object = json::object();
    if (depth > kDeepestDictionary) return object;
    for (pugi::xml_node key : dictionary.children("key")) {
        // The value is the element right after the key. A key that comes last gets empty text, and
        // a repeated key keeps its last value.
        const pugi::xml_node value = key.next_sibling();
        object[key.child_value()] = std::string_view(value.name()) == "dict"
                                        ? readDictionary(value, depth + 1)
                                        : json(value.child_value());
    }
    return object;
}

}  // namespace

// One object inside a parsed file. It is never copied: copying recurses, and a hostile file may
// nest deeper than the stack.
struct Document::Tree {
    // Points to a JSON object in every tree made here, which `find` relies on.
    std::shared_ptr<const json> object;
    bool numbersAreText = false;  // as in a property list

    const json* find(std::string_view name) const {
        // An exact match wins. Otherwise the first match in the object's sorted order is taken, so
        // "NAME" finds "Name" ahead of "name".
        if (const auto exact = object->find(name); exact != object->end()) return &*exact;
        for (const auto& [key, value] : object->get_ref<const json::object_t&>()) {
            if (sameIgnoringCase(key, name)) return &value;
        }
        return nullptr;
    }

    std::optional<double> number(std::string_view name) const {
        const json* value = find(name);
        if (!value) return std::nullopt;
        if (value->is_number()) return value->get<double>();
        // The string "5" counts as a number in a property list but not in JSON.
        if (value->is_string() && numbersAreText) return parseNumber(value->get<std::string>());
        return std::nullopt;
    }
};

std::optional<Document> Document::parseJson(std::string_view text) {
    // With exceptions off, bad text gives a discarded value, which is no object.
    auto root = std::make_shared<const json>(json::parse(text, nullptr, false));
    if (!root->is_object()) return std::nullopt;
    return Document(std::make_shared<Tree>(Tree{std::move(root)}));
}

std::optional<Document> Document::loadPropertyList(const std::string& assetName) {
    const auto text = files::readAsset(assetName);
    if (!text) return std::nullopt;
    pugi::xml_document xml;
    const bool parsed =
        xml.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_trim_pcdata);
    const pugi::xml_node dictionary = xml.child("plist").child("dict");
    if (!parsed || !dictionary) {
        reportMissing(assetName, "not a property list");
        return std::nullopt;
    }
    auto root = std::make_shared<const json>(readDictionary(dictionary, 0));
    return Document(std::make_shared<Tree>(Tree{std::move(root), true}));
}

std::vector<std::string> Document::names() const {
    std::vector<std::string> names;
    for (const auto& entry : m_tree->object->items()) names.push_back(entry.key());
    return names;
}

bool Document::has(std::string_view name) const {
    return m_tree->find(name) != nullptr;
}

bool Document::getBool(std::string_view name, bool fallback) const {
    const json* value = m_tree->find(name);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

int Document::getInt(std::string_view name, int fallback) const {
    const auto number = m_tree->number(name);
    // Clamped before the cast, which is undefined out of range: 3e9 gives 2147483647. Fractions
    // are cut, so 2.9 gives 2.
    return number ? static_cast<int>(std::clamp<double>(*number, INT_MIN, INT_MAX)) : fallback;
}

std::string Document::getText(std::string_view name, const std::string& fallback) const {
    const json* value = m_tree->find(name);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

std::optional<Document> Document::getObject(std::string_view name) const {
    const json* value = m_tree->find(name);
    if (!value || !value->is_object()) return std::nullopt;
    // Shares ownership of the whole tree while pointing at the nested object.
    return Document(std::make_shared<Tree>(Tree{{m_tree->object, value}, m_tree->numbersAreText}));
}

}  // namespace engine
