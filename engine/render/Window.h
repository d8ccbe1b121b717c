// A window with an OpenGL ES 2 context and the renderer that draws into it. Only one may be open.
#pragma once

#include <memory>
#include <string>

#include "engine/host/Application.h"
#include "engine/render/Renderer.h"

struct SDL_Window;

namespace engine {

class Window {
public:
    // On the video driver that has been started. Null on failure; SDL_GetError then says why.
    static std::unique_ptr<Window> open(const std::string& title, Size size,
                                        const ContextAttributes& attributes);
    // One that needs no display and lasts until another size is asked for. Null on failure.
    static Window* offscreen(Size size);
    ~Window();

    SDL_Window* handle() const { return m_handle; }
    Size pixels() const;
    Renderer& renderer() { return *m_renderer; }

private:
    Window() = default;

    SDL_Window* m_handle = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<Renderer> m_renderer;
};

}  // namespace engine
