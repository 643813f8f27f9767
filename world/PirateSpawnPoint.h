#pragma once
// Placed inside level-part templates: when created it rolls, for the current difficulty step,
// whether and which pirate kind spawns, and creates a pirate, an animal or a fire at a random
// point of its area. It keeps no state afterwards.
#include <vector>

#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Math.h"
#include "engine/Reflection.h"
#include "herd/PirateProperties.h"

class PirateSpawnPoint : public engine::Component {
 public:
  // The roll of one difficulty step. In templates: {"ChanceToSpawnAtAll": 0.8,
  // "ChanceForPirateType": [0.5, 0.5], "Pirate": ["SWORD_PIR_STAY_LOW", "GUN_PIRATE_STAY_LOW"]}.
  struct SpawnProps {
    float ChanceToSpawnAtAll = 0;            // 0 to 1
    std::vector<float> ChanceForPirateType;  // parallel to Pirate, meant to add up to 1
    std::vector<PirateProperties::NAME> Pirate;

    // The kind drawn for one spawn; none when nothing spawns or the name has no row.
    const PirateProperties* GetPirate() const;
  };

  static void Describe(engine::FieldBuilder<PirateSpawnPoint>& f);

  // Spawns for the current difficulty step; runs once when the object is created.
  void Spawn();
  void OnCreate() override { Spawn(); }

  float AreaWidth = 0;   // units, centred on the object; 0 = no horizontal spread
  float AreaHeight = 0;  // units, centred on the object; 0 = no vertical spread
  std::vector<SpawnProps> SpawnSettings;  // one per difficulty step

 private:
  engine::Vec3 SpawnPosition() const;
  static PirateProperties::SHAPE DrawShape(const PirateProperties& kind);
  void SpawnAnimal(engine::Vec3 at, PirateProperties::SHAPE shape) const;
  void SpawnFire(engine::Vec3 at);
  void SpawnPirate(engine::Vec3 at, PirateProperties::SHAPE shape, const PirateProperties& kind) const;
};

template <>
struct engine::FieldCodec<PirateSpawnPoint::SpawnProps> {
  static void Read(const Json& j, PirateSpawnPoint::SpawnProps& v, ReadContext& ctx);
  static Json Write(const PirateSpawnPoint::SpawnProps& v);
};
