#pragma once
// SIGTERM, SIGINT and SIGHUP while the game runs: the handler only notes the signal; the main
// loop sees it at the next frame and leaves the way it does on a quit, so the record and the
// settings store are written in every mode (windowed, headless, with or without screenshots),
// and the run exits with 128 + the signal. SIGPIPE is ignored: a write to a closed pipe fails
// instead of ending the game unsaved.
namespace engine {

class QuitSignal {
 public:
  // Installs the handlers (and tells SDL to leave the signals to us); the destructor puts the
  // previous handlers back.
  QuitSignal();
  ~QuitSignal();
  QuitSignal(const QuitSignal&) = delete;
  QuitSignal& operator=(const QuitSignal&) = delete;

  // The signal number received since the handlers were installed, or 0.
  static int Received();
  // The signal's name for the log, "SIGTERM", "SIGINT" or "SIGHUP".
  static const char* Name(int signal);
};

}  // namespace engine
