#pragma once
// Registers the language components with the type registry.
namespace Orvane::Language {
void RegisterLanguageTypes();
}
