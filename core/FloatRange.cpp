/*
 * Picks a random float between two bounds and converts the pair to and from a JSON object. Reading
 * goes key by key, so a missing key keeps the value already in the struct and an unknown key is
 * reported as an error.
 */
#include "core/FloatRange.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/Random.h"

namespace Orvane::Core {

float FloatRange::GetRandomValue() const {
  // Equal bounds return without asking for a random number.
  if (Min == Max) return Min;
  return engine::Random::Range(std::min(Min, Max), std::max(Min, Max));
}

}  // namespace Orvane::Core

void engine::FieldCodec<Orvane::Core::FloatRange>::Read(const Json& j, Orvane::Core::FloatRange& v, ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected {\"Min\": number, \"Max\": number}");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    ReadContext::Scope scope(ctx, it.key());
    if (it.key() == "Min")
      FieldCodec<float>::Read(it.value(), v.Min, ctx);
    else if (it.key() == "Max")
      FieldCodec<float>::Read(it.value(), v.Max, ctx);
    else
      ctx.Error("unknown field");
  }
}

void engine::FieldCodec<Orvane::Core::FloatRange>::Write(const Orvane::Core::FloatRange& v, Json& out) {
  out = Json{{"Min", v.Min}, {"Max", v.Max}};
}
