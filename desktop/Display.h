// The player's window on the desktop.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Window.h"

// Both throw a std::runtime_error that says what this computer lacks.
void startVideo();
// A box that says why the player stops, until it is closed; nothing when there is no display.
void showRefusal(const std::string& reason);
// Without a size, a portrait window that fits the desktop.
std::unique_ptr<engine::Window> openWindow(std::optional<engine::Size> size,
                                           const engine::ContextAttributes& attributes);
