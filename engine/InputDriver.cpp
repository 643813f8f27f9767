/*
 * Holds the program's single driver factory, empty until one is set; setting it again replaces the
 * previous one.
 */
#include "engine/InputDriver.h"

namespace engine {
namespace {
InputDriverFactory& Factory() {
  static InputDriverFactory factory;
  return factory;
}
}  // namespace

void SetInputDriverFactory(InputDriverFactory factory) { Factory() = std::move(factory); }
const InputDriverFactory& GetInputDriverFactory() { return Factory(); }

}  // namespace engine
