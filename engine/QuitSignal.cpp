#include "engine/QuitSignal.h"

#include <SDL.h>

#include <csignal>

namespace engine {
namespace {
volatile std::sig_atomic_t received = 0;
struct sigaction previousTerm {}, previousInt {}, previousHup {}, previousPipe {};
extern "C" void NoteSignal(int signal) { received = signal; }
}  // namespace

QuitSignal::QuitSignal() {
  received = 0;
  // Otherwise SDL turns the signals into a quit event, which only a windowed run reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, &previousTerm);
  sigaction(SIGINT, &action, &previousInt);
  // A closed terminal ends the run as a stop request does, saving first.
  sigaction(SIGHUP, &action, &previousHup);
  // A reader that went away (a pipe the log goes to) shows as a failed write, not an end.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &previousPipe);
}

QuitSignal::~QuitSignal() {
  sigaction(SIGTERM, &previousTerm, nullptr);
  sigaction(SIGINT, &previousInt, nullptr);
  sigaction(SIGHUP, &previousHup, nullptr);
  sigaction(SIGPIPE, &previousPipe, nullptr);
}

int QuitSignal::Received() { return received; }

const char* QuitSignal::Name(int signal) {
  return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : signal == SIGHUP ? "SIGHUP" : "a signal";
}

}  // namespace engine
