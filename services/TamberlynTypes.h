#pragma once
namespace Tamberlyn {
// Registers the promotion service's components.
void RegisterTamberlynTypes();
}  // namespace Tamberlyn
