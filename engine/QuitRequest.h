#pragma once
// A request from the game itself to end the application: the main loop leaves at the start of
// the next frame, the way it does when the window is closed, so the settings store and any
// record are still written.
namespace engine {

void RequestQuit();
bool QuitRequested();
void ClearQuitRequest();

}  // namespace engine
