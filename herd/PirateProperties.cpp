/*
 * Builds rows of the pirate table and converts them from and to JSON. Reading and writing both run
 * over the one field list in ForEachField, so keys and members cannot drift apart between the two.
 */
#include "herd/PirateProperties.h"

#include <nlohmann/json.hpp>

// Behaviour, ChargeSpeed, the shield fields and Bomb keep their defaults.
PirateProperties::PirateProperties(NAME name, const std::vector<SHAPE>& shapes, float intervalMin, float intervalMax,
                                   float durationMin, float durationMax, float runAwaySpeed)
    : PirateName(name), RunAwaySpeed(runAwaySpeed), Pirates(shapes.begin(), shapes.end()) {
  AttackInterval = {intervalMin, intervalMax};
  AttackDuration = {durationMin, durationMax};
}

namespace {

// Calls visit(key, member) for every field of a row, in table order.
template <class Row, class Visit>
void ForEachField(Row& row, Visit&& visit) {
  // Row is deduced as const for writing and as mutable for reading; a field added here takes part
  // in both.
  visit("PirateName", row.PirateName);
  visit("Behaviour", row.Behaviour);
  visit("RunAwaySpeed", row.RunAwaySpeed);
  visit("ChargeSpeed", row.ChargeSpeed);
  visit("AttackInterval", row.AttackInterval);
  visit("AttackDuration", row.AttackDuration);
  visit("Shield", row.Shield);
  visit("ShieldHealth", row.ShieldHealth);
  visit("Bomb", row.Bomb);
  visit("Pirates", row.Pirates);
}

}  // namespace

// A key that is absent leaves its member as it was, so a row without RunAwaySpeed keeps 0.5. An
// unknown key is reported and reading goes on with the next one.
void engine::FieldCodec<PirateProperties>::Read(const Json& j, PirateProperties& v, ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected a pirate kind");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    ReadContext::Scope scope(ctx, it.key());
    bool known = false;
    ForEachField(v, [&](const char* key, auto& member) {
      // Leaves only this visit; the remaining fields are still compared.
      if (it.key() != key) return;
      known = true;
      FieldCodec<std::decay_t<decltype(member)>>::Read(it.value(), member, ctx);
    });
    if (!known) ctx.Error("unknown field");
  }
}

engine::Json engine::FieldCodec<PirateProperties>::Write(const PirateProperties& v) {
  Json out = Json::object();
  ForEachField(v, [&](const char* key, const auto& member) {
    WriteField(member, out[key]);
  });
  return out;
}
