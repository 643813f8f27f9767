#pragma once
// Opens an address in the system's browser: only http(s), never through a shell. Headless runs
// (no video) open nothing. Tests replace the opener to see what would be opened.
#include <functional>
#include <string>

namespace engine {

// True when the address was handed to the system.
bool OpenAddress(const std::string& url);
// Replaces what opens an accepted address; empty restores the system's.
void SetAddressOpener(std::function<bool(const std::string&)> opener);

}  // namespace engine
