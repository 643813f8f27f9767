/*
 * One process-wide flag; reading it does not reset it.
 */
#include "engine/QuitRequest.h"

namespace engine {
namespace {
bool requested = false;
}  // namespace

void RequestQuit() { requested = true; }
bool QuitRequested() { return requested; }
void ClearQuitRequest() { requested = false; }

}  // namespace engine
