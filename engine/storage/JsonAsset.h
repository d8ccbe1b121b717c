// Reading the engine's own JSON assets. A reader simply throws at whatever is malformed; that is
// reported here, by the asset's name.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

using Json = nlohmann::json;

// What `read` makes of the asset; nothing when that is missing or malformed.
template <class Read>
auto readJsonAsset(const std::string& name, Read read) -> std::optional<decltype(read(Json()))> {
    const auto text = files::readAsset(name);
    if (!text) return std::nullopt;
    try {
        return read(Json::parse(*text));
    } catch (const std::exception& error) {
        reportMissing(name, error.what());
        return std::nullopt;
    }
}

inline Vec2 readVec2(const Json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

inline Vec2 readVec2(const Json& object, const char* field, Vec2 fallback = {}) {
    return object.contains(field) ? readVec2(object[field]) : fallback;
}

inline Color readColor(const Json& channels) {
    const auto channel = [&](std::size_t index) {
        return static_cast<std::uint8_t>(std::clamp(channels.at(index).get<float>(), 0.f, 255.f));
    };
    return {channel(0), channel(1), channel(2), channels.size() > 3 ? channel(3) : kWhite.a};
}

// A list or an object that may be left out.
inline const Json& itemsOf(const Json& object, const char* field) {
    static const Json none = Json::array();
    return object.contains(field) ? object[field] : none;
}

}  // namespace engine
