#pragma once
// A configurable pair of floats with a random pick between them. Min need not be below Max.
// In templates: {"Min": 1.5, "Max": 3}.
#include "engine/FieldCodec.h"

namespace Orvane::Core {

struct FloatRange {
  float Min = 0;
  float Max = 0;

  // Min when both are equal, else the engine's random float between the smaller and the larger,
  // both ends included.
  float GetRandomValue() const;
};

}  // namespace Orvane::Core

template <>
struct engine::FieldCodec<Orvane::Core::FloatRange> {
  static void Read(const Json& j, Orvane::Core::FloatRange& v, ReadContext& ctx);
  static void Write(const Orvane::Core::FloatRange& v, Json& out);
};
