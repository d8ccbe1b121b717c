// The persistent key-value store. Reads come from memory and a change is written at once, or as the
// open `Transaction` ends. A key that is unset, or holds another type, reads as the fallback.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace engine::keys {

using Value = std::variant<bool, int, std::string>;

// A damaged store, or one whose log would lose frames, is set aside as it is, and the keys that can
// still be read go to a new one. When none can be opened, or a write fails, that is logged and the
// values live in memory.
void open(const std::string& path);
void close();
// Whether the store held no key as it was opened: a new player's, or one that was lost.
bool openedEmpty();

std::optional<Value> get(const std::string& key);
void set(const std::string& key, Value value);
// For `Transaction`: writes all changes or, when the store refuses them, none and is false.
bool flush();

bool getBool(const std::string& key, bool fallback = false);
int getInt(const std::string& key, int fallback = 0);
std::string getText(const std::string& key, const std::string& fallback = "");
void setBool(const std::string& key, bool value);
void setInt(const std::string& key, int value);
void setText(const std::string& key, const std::string& value);

}  // namespace engine::keys
