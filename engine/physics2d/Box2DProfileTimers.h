#pragma once
namespace engine {
// Box2D times every island of every step for its profile, which the game never reads; on
// many machines each clock read costs more than solving a small island. The definitions in
// Box2DProfileTimers.cpp replace the library's timers with ones that do nothing. Calling this
// keeps that file in the link.
void UseSilentBox2DTimers();
}  // namespace engine
