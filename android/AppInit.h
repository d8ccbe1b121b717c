// The library's way in, for whichever program hosts it.
#pragma once

extern "C" {

// Creates the application object, which is then `engine::Application::current()`.
void pebblyAppInit();

// Clears the stage and destroys the application object, which stores what it has counted. A host
// calls this before it closes the sound card or the store; otherwise it happens at exit.
void pebblyAppExit();
}
