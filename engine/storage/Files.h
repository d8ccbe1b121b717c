// The read-only asset folders and the player's writable folder.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

// Assets are looked for in these folders, in this order.
void setAssetFolders(std::vector<std::string> folders);
std::optional<std::string> findAsset(const std::string& name);
// A missing asset is reported. Safe on any thread.
std::optional<std::string> readAsset(const std::string& name);

// Creates the folder, holds it for this game and opens the key-value store in it. False, with
// nothing opened, when another game holds it.
bool setWritableFolder(const std::string& folder);
// Ends in a slash.
const std::string& writableFolder();

bool exists(const std::string& path);
std::optional<std::string> read(const std::string& path);
// Replaces a file of the writable folder, whole or not at all, when the open `Transaction` ends, or
// at once. A failure is logged and leaves the old file.
void replace(const std::string& path, std::string_view content);
// Renames a damaged file to a name of its own beside it, which is logged.
void setAside(const std::string& path);
// The same, unlogged, for a file and those that go with it, named as it is with an ending added,
// which keep their endings. Gives the new name, or nothing when they all stay where they were.
std::optional<std::string> moveAside(const std::string& path,
                                     std::initializer_list<std::string_view> companions = {});
// The name that the last of those moves gave, when the player has taken none of them away.
std::optional<std::string> lastMovedAside(const std::string& path,
                                          std::initializer_list<std::string_view> companions = {});

}  // namespace engine::files
