#pragma once
// Game code asks the application to end (a "quit" button): the main loop sees the request after
// the frame that made it and leaves the way it does on a window close, so the settings store is
// written.
namespace engine {

void RequestQuit();
bool QuitRequested();
void ClearQuitRequest();  // a new run starts without one

}  // namespace engine
