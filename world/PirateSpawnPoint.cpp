#include "world/PirateSpawnPoint.h"

void engine::FieldCodec<PirateSpawnPoint::SpawnProps>::Read(const Json& j, PirateSpawnPoint::SpawnProps& v,
                                                            ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected {\"ChanceToSpawnAtAll\": number, \"ChanceForPirateType\": [...], \"Pirate\": [...]}");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    ReadContext::Scope scope(ctx, it.key());
    if (it.key() == "ChanceToSpawnAtAll")
      FieldCodec<float>::Read(it.value(), v.ChanceToSpawnAtAll, ctx);
    else if (it.key() == "ChanceForPirateType")
      FieldCodec<std::vector<float>>::Read(it.value(), v.ChanceForPirateType, ctx);
    else if (it.key() == "Pirate")
      FieldCodec<std::vector<PirateProperties::NAME>>::Read(it.value(), v.Pirate, ctx);
    else
      ctx.Error("unknown field");
  }
}

engine::Json engine::FieldCodec<PirateSpawnPoint::SpawnProps>::Write(const PirateSpawnPoint::SpawnProps& v) {
  return Json{{"ChanceToSpawnAtAll", v.ChanceToSpawnAtAll},
              {"ChanceForPirateType", FieldCodec<std::vector<float>>::Write(v.ChanceForPirateType)},
              {"Pirate", FieldCodec<std::vector<PirateProperties::NAME>>::Write(v.Pirate)}};
}

void PirateSpawnPoint::Describe(engine::FieldBuilder<PirateSpawnPoint>& f) {
  f.Field("AreaWidth", &PirateSpawnPoint::AreaWidth)       // units
      .Field("AreaHeight", &PirateSpawnPoint::AreaHeight)  // units
      .Field("SpawnSettings", &PirateSpawnPoint::SpawnSettings);
}
