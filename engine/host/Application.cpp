/*
 * Remembers the newest application until that one is destroyed.
 */
#include "engine/host/Application.h"

namespace engine {
namespace {

Application* newest = nullptr;

}  // namespace

Application::Application() {
    newest = this;
}

Application::~Application() {
    // An older application that dies must leave the newer one in place.
    if (newest == this) newest = nullptr;
}

Application* Application::current() {
    return newest;
}

}  // namespace engine
