#pragma once
namespace engine {
// Registers the rendering component types and installs the window, renderer and audio backend factory.
void InstallRendering();
}  // namespace engine
