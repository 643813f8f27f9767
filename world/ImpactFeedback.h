#pragma once
// What the play scene shows when the herd wins or loses a zombie, sized to the event: a kill
// flashes the victim red and throws a burst of light and sparks with a small shake; a herd
// zombie lost (to fire, quicksand, a sword or a bullet) leaves a red skull mark where it fell
// and shakes the view harder; a berserker charge shakes it hardest. It watches the player's
// herd zombies itself, so the herd and the world know nothing of it.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "game/PowerUpManager.h"
#include "herd/Cell.h"
#include "herd/Player.h"

class ImpactFeedback : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<ImpactFeedback>& f);

  // A shake for each kind of moment: amplitude in world units, length in seconds.
  static constexpr float kKillShake = 0.05f, kKillShakeSeconds = 0.15f;
  static constexpr float kLossShake = 0.14f, kLossShakeSeconds = 0.35f;
  static constexpr float kChargeShake = 0.18f, kChargeShakeSeconds = 0.5f;
  static constexpr float kFlashSeconds = 0.12f;

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

  int Kills() const { return _kills; }
  int Losses() const { return _losses; }

 private:
  struct Watched {
    engine::Ref<Cell> cell;
    engine::Event<Cell*>::Token herd = 0;
    engine::Event<Cell*>::Token die = 0;
  };
  struct Flash {
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Color colour;  // to put back
    float until = 0;       // scene time
  };
  void WatchHerd();
  void HandleKill(Cell* victim);
  void HandleLoss(Cell* zombie);
  void FlashCell(Cell& cell);
  void EndFlashes(bool all);
  void Spawn(const engine::ResourceRef<engine::Template>& effect, engine::Vec3 at);

  engine::Ref<Player> _player;
  engine::ResourceRef<engine::Template> _killBurst;
  engine::ResourceRef<engine::Template> _lossMark;
  std::vector<Watched> _watched;
  std::vector<Flash> _flashes;
  engine::Event<PowerUpManager::POWER_UP>::Token _powerUpToken = 0;
  int _kills = 0;
  int _losses = 0;
};
