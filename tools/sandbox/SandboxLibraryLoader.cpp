/*
 * Hands off to the sprite animation manager's Load and keeps no state of its own.
 */
#include "tools/sandbox/SandboxLibraryLoader.h"

#include "animation/SpriteAnimationManager.h"

void SandboxLibraryLoader::OnFirstFrame() { Orvane::Animation::SpriteAnimationManager::Load(); }
