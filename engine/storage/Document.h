// A tree of named values read from JSON or from an XML property list. Names are looked up without
// regard to case, and a value of the wrong kind reads as the fallback.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Document {
public:
    // Nothing unless the text is a JSON object.
    static std::optional<Document> parseJson(std::string_view text);
    // Nothing, and a report, unless the asset is a property list round a dictionary.
    static std::optional<Document> loadPropertyList(const std::string& assetName);

    std::vector<std::string> names() const;
    bool has(std::string_view name) const;
    bool getBool(std::string_view name, bool fallback = false) const;
    int getInt(std::string_view name, int fallback = 0) const;  // clamped to the range of int
    std::string getText(std::string_view name, const std::string& fallback = "") const;
    std::optional<Document> getObject(std::string_view name) const;

private:
    struct Tree;
    explicit Document(std::shared_ptr<const Tree> tree) : m_tree(std::move(tree)) {}

    std::shared_ptr<const Tree> m_tree;
};

}  // namespace engine
