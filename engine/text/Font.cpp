/*
 * Finds fonts by asset name, has them read by the reader that fits the name's ending, and keeps
 * them for the rest of the run.
 */
#include "engine/text/Font.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

std::unique_ptr<Font> load(const std::string& name) {
    auto content = files::readAsset(name);
    if (!content) return nullptr;
    auto font = name.ends_with(".fnt") ? readBitmapFont(name, *content)
                                       : readTrueTypeFont(name, std::move(*content));
    if (!font) reportMissing(name, "not a font");
    return font;
}

}  // namespace

Font* Font::named(const std::string& name) {
    static std::unordered_map<std::string, std::unique_ptr<Font>> fonts;
    const auto [entry, isNew] = fonts.try_emplace(name);
    // A font that failed to load stays in the map as null, so it is not read again at each
    // request.
    if (isNew) entry->second = load(name);
    return entry->second.get();
}

void Font::reportLacking(char32_t letter) const {
    // Spaces and control characters may be lacking without a report.
    if (letter <= U' ') return;
    reportMissing(format("%s U+%04X", m_name.c_str(), static_cast<unsigned>(letter)),
                  "no such letter");
}

}  // namespace engine
