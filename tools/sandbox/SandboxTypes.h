#pragma once
// Registers the sandbox scene's component types.
void RegisterSandboxTypes();
