#pragma once
// What every content reader must do with any bytes at all: refuse them with a message, or
// read them so that the game's own loader accepts them too and what is written back is a
// canonical file: it reads back to the same bytes, and the editor's JSON text of it builds the
// same bytes again. (Counts of 0 or less and stray bytes after the last record are read
// leniently, so the canonical file may differ from the input.) A breach traps.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/Log.h"
#include "tools/editors/ContentFile.h"
#include "tools/editors/JsonText.h"

inline void CheckContentFile(ContentFile::KIND kind, const std::uint8_t* data, std::size_t size,
                             const std::function<bool(std::span<const std::uint8_t>)>& gameLoad) {
  static const bool quiet = (engine::SetLogSink([](std::string_view) {}), true);
  (void)quiet;
  const std::span<const std::uint8_t> bytes(data, size);
  ContentFile file(kind);
  std::string error;
  const bool read = file.ReadBytes(bytes, "fuzz.bytes", &error);
  if (!read && error.empty()) __builtin_trap();  // a refusal always says why
  if (gameLoad(bytes) != read) __builtin_trap();
  if (!read) return;
  const auto written = file.ToBytes();
  ContentFile again(kind);
  if (!again.ReadBytes(written, "fuzz-written.bytes", &error) || again.ToBytes() != written) __builtin_trap();
  if (!gameLoad(written)) __builtin_trap();
  ContentFile back(kind);
  const auto json = nlohmann::json::parse(JsonText::Format(file.ToJson()), nullptr, false);
  if (json.is_discarded() || !back.ReadJson(json, "fuzz.json", &error)) __builtin_trap();
  if (back.ToBytes() != written) __builtin_trap();
}
