// A source of pixels whose size is known at once. The pixels are produced each time the renderer
// asks, so that no copy of them stays in memory beside the texture.
#pragma once

#include <functional>
#include <future>

#include "engine/render/Bitmap.h"

namespace engine {

class Image {
public:
    Image(Size size, std::function<Bitmap()> source) : m_size(size), m_source(std::move(source)) {}

    Size size() const { return m_size; }
    Bitmap pixels() { return m_prepared.valid() ? m_prepared.get() : m_source(); }

    // Starts producing the pixels on another thread.
    void prepare() {
        if (!m_prepared.valid()) m_prepared = std::async(std::launch::async, m_source);
    }
    bool isPreparing() const {
        return m_prepared.valid() &&
               m_prepared.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }

private:
    Size m_size;
    std::function<Bitmap()> m_source;
    std::future<Bitmap> m_prepared;
};

}  // namespace engine
