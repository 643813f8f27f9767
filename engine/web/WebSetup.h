#pragma once
namespace engine {
// Adds the system that delivers web completions once per frame, after the per-frame hooks.
void InstallWeb();
}  // namespace engine
