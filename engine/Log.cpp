/*
 * Routes lines to one shared sink, or to stderr while that is empty; LogOnce filters out repeats
 * first.
 */
#include "engine/Log.h"

#include <cstdio>
#include <set>

namespace engine {
namespace {
// A function-local static, so it exists even when another file's static initialiser logs.
LogSink& Sink() {
  static LogSink sink;
  return sink;
}
}  // namespace

void Log(std::string_view line) {
  if (Sink()) {
    Sink()(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void LogOnce(std::string_view line) {
  static std::set<std::string, std::less<>> seen;
  if (seen.insert(std::string(line)).second) Log(line);
}

LogSink SetLogSink(LogSink sink) {
  LogSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

}  // namespace engine
