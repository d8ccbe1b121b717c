// A value that changes over time along keys, as layouts' timelines and skeletons store it.
#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/action/Ease.h"

namespace engine {

// Numbers and vectors glide from key to key; anything else changes at its keys.
template <class Value>
class Track {
public:
    // `read` turns a key's JSON into a Value. Throws when the keys are malformed.
    template <class Read>
    Track(const nlohmann::json& keys, Read read) {
        for (const nlohmann::json& key : keys) {
            const auto ease =
                key.size() > 2 ? Ease::named(key[2].get<std::string>()) : Ease::linear;
            if (!ease) throw std::runtime_error("unknown ease " + key[2].dump());
            m_keys.push_back({key.at(0).get<float>(), read(key.at(1)), *ease});
        }
        if (m_keys.empty()) throw std::runtime_error("a track without keys");
        std::ranges::stable_sort(m_keys, {}, &Key::time);
    }

    Value at(float time) const {
        const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
        if (next == m_keys.begin()) return next->value;
        const Key& last = *(next - 1);
        if constexpr (requires(Value value) { value + (value - value) * time; }) {
            if (next != m_keys.end()) {
                const float share = last.ease((time - last.time) / (next->time - last.time));
                return last.value + (next->value - last.value) * share;
            }
        }
        return last.value;
    }

private:
    struct Key {
        float time;
        Value value;
        Ease ease;
    };

    std::vector<Key> m_keys;
};

}  // namespace engine
