#include "engine/QuitSignal.h"

#include <SDL.h>

#include <csignal>

namespace engine {
namespace {
volatile std::sig_atomic_t received = 0;
struct sigaction previousTerm {}, previousInt {};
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
}

QuitSignal::~QuitSignal() {
  sigaction(SIGTERM, &previousTerm, nullptr);
  sigaction(SIGINT, &previousInt, nullptr);
}

int QuitSignal::Received() { return received; }

const char* QuitSignal::Name(int signal) {
  return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal";
}

}  // namespace engine
