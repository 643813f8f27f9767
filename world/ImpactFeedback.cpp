/*
 * WatchHerd subscribes to the herd's cells as they appear, and their events lead to HandleKill or
 * HandleLoss. Both count the event, tint the cell's sprites, spawn a template and request a shake.
 * FlashCell keeps each sprite's own colour in _flashes, and EndFlashes puts it back when the time
 * is up. The berserker charge comes through a static event and only shakes the view.
 */
#include "world/ImpactFeedback.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "world/ScreenShake.h"

namespace {
const engine::Color kHitTint{1.0f, 0.32f, 0.28f, 1.0f};
}  // namespace

void ImpactFeedback::Describe(engine::FieldBuilder<ImpactFeedback>& f) {
  f.Field("_player", &ImpactFeedback::_player)
      .Field("_killBurst", &ImpactFeedback::_killBurst)  // template thrown out where a kill lands
      .Field("_lossMark", &ImpactFeedback::_lossMark)    // template left where a herd zombie falls
      .State("_kills", &ImpactFeedback::_kills)
      .State("_losses", &ImpactFeedback::_losses);
}

void ImpactFeedback::OnCreate() {
  // The handler holds a reference it can test instead of a bare this, so a call after the
  // component is gone does nothing.
  const engine::Ref<ImpactFeedback> self(this);
  _powerUpToken = PowerUpManager::PowerUpUsed.Subscribe([self](PowerUpManager::POWER_UP used) {
    if (self.Get() && used == PowerUpManager::POWER_UP::BERSERKER)
      ScreenShake::Request(kChargeShake, kChargeShakeSeconds);
  });
}

void ImpactFeedback::OnFrame() {
  WatchHerd();
  EndFlashes(false);
}

void ImpactFeedback::OnDestroyed() {
  PowerUpManager::PowerUpUsed.Unsubscribe(_powerUpToken);
  for (Watched& w : _watched)
    if (Cell* cell = w.cell.Get()) {
      cell->OnHerd.Unsubscribe(w.herd);
      cell->OnDie.Unsubscribe(w.die);
    }
  _watched.clear();
  // Tinted sprites can outlive this component, so their colours go back now, whatever time is
  // left.
  EndFlashes(true);
}

// Subscribes to every herd zombie not yet watched and forgets the ones gone.
void ImpactFeedback::WatchHerd() {
  // Cells already destroyed took their events with them, so their entries are dropped without
  // unsubscribing.
  std::erase_if(_watched, [](const Watched& w) { return !w.cell.Get(); });
  const Player* player = _player.Get();
  if (!player) return;
  const engine::Ref<ImpactFeedback> self(this);
  for (Cell* cell : player->Object().GetComponentsInChildren<Cell>()) {
    if (cell->Group != 1) continue;
    // Runs every frame, so a cell already watched must be passed over, or one kill would be
    // counted and shown several times.
    if (std::any_of(_watched.begin(), _watched.end(), [cell](const Watched& w) { return w.cell.Get() == cell; }))
      continue;
    Watched w{cell};
    w.herd = cell->OnHerd.Subscribe([self](Cell* victim) {
      if (ImpactFeedback* me = self.Get()) me->HandleKill(victim);
    });
    w.die = cell->OnDie.Subscribe([self](Cell* dying) {
      if (ImpactFeedback* me = self.Get()) me->HandleLoss(dying);
    });
    _watched.push_back(w);
  }
}

void ImpactFeedback::HandleKill(Cell* victim) {
  if (!victim) return;
  ++_kills;
  FlashCell(*victim);
  Spawn(_killBurst, victim->Object().Position());
  ScreenShake::Request(kKillShake, kKillShakeSeconds);
}

void ImpactFeedback::HandleLoss(Cell* zombie) {
  if (!zombie) return;
  ++_losses;
  FlashCell(*zombie);
  Spawn(_lossMark, zombie->Object().Position());
  ScreenShake::Request(kLossShake, kLossShakeSeconds);
}

void ImpactFeedback::FlashCell(Cell& cell) {
  const float until = engine::Time::SceneTime() + kFlashSeconds;
  for (engine::SpriteRenderer* sprite : cell.Object().GetComponentsInChildren<engine::SpriteRenderer>()) {
    auto same = std::find_if(_flashes.begin(), _flashes.end(), [sprite](const Flash& f) { return f.sprite.Get() == sprite; });
    // A sprite still tinted only gets a later end. Storing its colour again would save the red as
    // its own. Hit at 5.00 s and again at 5.08 s, it stays red until 5.20 s.
    if (same != _flashes.end()) {
      same->until = until;
      continue;
    }
    _flashes.push_back({sprite, sprite->GetColor(), until});
    sprite->SetColor(kHitTint);
  }
}

void ImpactFeedback::EndFlashes(bool all) {
  const float now = engine::Time::SceneTime();
  // The predicate also does the restoring: an entry leaves the list as its colour is put back, or
  // without that when its sprite is gone.
  std::erase_if(_flashes, [&](const Flash& f) {
    engine::SpriteRenderer* sprite = f.sprite.Get();
    if (!sprite) return true;
    if (!all && now < f.until) return false;
    sprite->SetColor(f.colour);
    return true;
  });
}

void ImpactFeedback::Spawn(const engine::ResourceRef<engine::Template>& effect, engine::Vec3 at) {
  // With no template set nothing is created, while the count, flash and shake still happen.
  if (effect) effect->Instantiate({at.x, at.y, at.z - 0.1f});
}
