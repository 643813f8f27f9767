#include "engine/physics2d/Box2DProfileTimers.h"

#include <box2d/b2_timer.h>

// These take precedence over the shared library's own: its calls go through the dynamic
// symbol table, where the executable comes first. b2World::GetProfile then reads zeros.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

namespace engine {
void UseSilentBox2DTimers() {}
}  // namespace engine
