#pragma once
// The game asks the application to end (the back key on the main menu): the main loop leaves
// after the frame in which it was asked, the way it does when the window is closed, so the
// settings store is written and the frame's dump and screenshot still happen.
namespace engine {

void RequestQuit();
bool QuitRequested();
// Forgets a request (the start of a run, and tests).
void ResetQuitRequest();

}  // namespace engine
