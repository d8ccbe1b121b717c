/*
 * Opens an SDL window, then its OpenGL context, then the renderer, and tears them down in reverse.
 * A Window is handed out only when the first two exist, so its renderer is there from then on. The
 * offscreen variant goes through the same path but keeps its one window in a static.
 */
#include "engine/render/Window.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<Window> Window::open(const std::string& title, Size size,
                                     const ContextAttributes& attributes) {
    // SDL reads these when it creates the window and the context, so they have to be set before
    // either. With samples at 4 this asks for one multisample buffer of 4 samples, with 0 for
    // none.
    const std::pair<SDL_GLattr, int> wishes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, attributes.red},
        {SDL_GL_GREEN_SIZE, attributes.green},
        {SDL_GL_BLUE_SIZE, attributes.blue},
        {SDL_GL_ALPHA_SIZE, attributes.alpha},
        {SDL_GL_DEPTH_SIZE, attributes.depth},
        {SDL_GL_STENCIL_SIZE, attributes.stencil},
        {SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0},
        {SDL_GL_MULTISAMPLESAMPLES, attributes.samples}};
    for (const auto& [attribute, value] : wishes) SDL_GL_SetAttribute(attribute, value);

    std::unique_ptr<Window> window(new Window);
    window->m_handle = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->m_handle) window->m_context = SDL_GL_CreateContext(window->m_handle);
    // The context is also null when the window failed, so one test covers both; the destructor
    // then frees what was made.
    if (!window->m_context) return nullptr;
    window->m_renderer = std::make_unique<Renderer>();
    return window;
}

Window* Window::offscreen(Size size) {
    // Never closed at exit, when the graphics driver may already be gone.
    static auto& window = *new std::unique_ptr<Window>;
    if (window && window->pixels() == size) return window.get();
    // The old window goes before the new one opens. After a failure the static stays empty, and
    // the next call tries again.
    window.reset();
    // SDL chooses its driver while the video subsystem starts, so the hint has to come first.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    // Held once more, so that the driver stays loaded from one window to the next.
    [[maybe_unused]] static const int loaded = SDL_GL_LoadLibrary(nullptr);
    window = open("", size, {.red = 8, .green = 8, .blue = 8, .alpha = 8, .stencil = 8});
    return window.get();
}

Window::~Window() {
    m_renderer.reset();
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_handle) SDL_DestroyWindow(m_handle);
}

Size Window::pixels() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_handle, &width, &height);
    return Size(width, height);
}

}  // namespace engine
