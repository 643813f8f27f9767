/*
 * Applies a cell's shape and mass to what is drawn. ApplyShape fills the holder, looks up the
 * tint, renderer, animator and attack mode in the result, and calls ApplyMass with 0 so the new
 * parts take on the current mass. ShowAnimatedLook runs last and may redirect _renderer to the
 * animated sprite. Blinking, corpse fall and corpse fade all work through that _renderer, so they
 * do nothing until one has been found.
 */
#include "herd/CellLooks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "animation/SpriteAnimator.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/Loadout.h"
#include "herd/AttackMode.h"
#include "herd/Cell.h"
#include "herd/CellColor.h"
#include "herd/Flammable.h"

namespace {
constexpr int kPumpkinSkin = 6;        // the skin whose zombies carry a flame
constexpr int kTintedSkinCircle = 13;  // the one skin circle tinted by mass

float Now() { return engine::Time::SceneTime(); }
}  // namespace

void CellLooks::ApplyMass(Cell& cell, float amount) {
  // The lower bound is applied last, so it wins if the two bounds ever cross. A negative amount
  // shrinks the cell.
  cell._mass = std::max(cell._minMass, std::min(cell._mass + amount, cell._maxMass));
  if (cell._scaleToMass) {
    // The square root makes the drawn area grow in step with mass: mass 100 gives scale 1 and mass
    // 400 gives 2, before the size limits.
    const float s = std::max(cell._minSizeScale, std::min(0.1f * std::sqrt(cell._mass), cell._maxSizeScale));
    cell.Object().SetLocalScale({s, s, s});
  }
  cell.SetDrag(cell.MassToDrag(cell._massToDragFactor));
  RefreshLabels(cell);
  if (CellColor* color = cell._color.Get()) color->SetColor(cell._mass);
  // Listeners run after scale, drag, labels and tint are up to date but before SetSpeed. The event
  // is raised even when the mass did not change, as with amount 0.
  cell.OnMassChange.Raise(&cell);
  cell.SetSpeed();
}

void CellLooks::ApplyShape(Cell& cell) {
  Orvane::CellEngine::CellShape* holder = cell._cellShape.Get();
  // The draw is kept in a local, so the template and the animated look agree on one shape while
  // _shape keeps its configured value.
  const Cell::SHAPE shape =
      cell._randomShape ? CellShapeList::GetRandomShape(cell._shapeSet, cell._function) : cell._shape;
  if (holder) {
    holder->PrefabString = CellShapeList::ShapePrefab(shape);
    holder->SetShape(cell._randomShape, cell._skin);
  }
  // Skin circles keep their skin's colours, except the one skin tinted by mass.
  const bool keepsColours = cell._shape == Cell::SHAPE::SKIN_CIRCLE && cell._skin != kTintedSkinCircle;
  // A null _color makes ApplyMass skip the tint, which is how a skin circle keeps its own colours.
  // It must be set before the call below.
  cell._color = keepsColours || !holder ? nullptr : holder->Object().GetComponentInChildren<CellColor>();
  ApplyMass(cell, 0);

  cell._renderer = cell.Object().GetComponentInChildren<engine::SpriteRenderer>();
  engine::SpriteRenderer* renderer = cell._renderer.Get();
  if (engine::SceneObject* flame = cell._pumpkinFlame.Get(); flame && renderer) flame->SetParent(&renderer->Object());
  if (Flammable* fire = cell._ignitable.Get(); fire && renderer) {
    engine::SceneObject* shapeObject = holder ? holder->ShapeObject() : nullptr;
    fire->Renderer = shapeObject ? shapeObject->GetComponentInChildren<engine::SpriteRenderer>() : nullptr;
  }
  cell._spriteAnimator = cell.Object().GetComponentInChildren<Orvane::Animation::SpriteAnimator>();
  cell._attackMode = cell.Object().GetComponentInChildren<AttackMode>();
  ShowAnimatedLook(cell, shape);
}

// A cell whose animator sits beside its shape (not in it) is drawn by the animator alone: the
// shape's still picture is hidden, and blinking and fire act on the animated sprite. A zombie
// plays the animations of its shape's look: ZOMBIE_1_n the ZOMBIE1_n ones, the skins' first
// looks (ZOMBIE_1 to ZOMBIE_4) look 1.
void CellLooks::ShowAnimatedLook(Cell& cell, CellShapeList::SHAPE shape) {
  using Orvane::Animation::ANIMATION_ID;
  Orvane::Animation::SpriteAnimator* animator = cell._spriteAnimator.Get();
  Orvane::CellEngine::CellShape* holder = cell._cellShape.Get();
  engine::SceneObject* shapeObject = holder ? holder->ShapeObject() : nullptr;
  if (!animator || !shapeObject) return;
  for (const engine::SceneObject* o = &animator->Object(); o; o = o->Parent())
    if (o == shapeObject) return;  // the shape animates itself
  const std::string name = engine::EnumName(shape);
  std::string look;
  // ZOMBIE_1_7 has 10 characters and yields look 7; ZOMBIE_3 has 8 and yields look 1. Other names
  // leave look empty, and the animator keeps the animations it has.
  if (name.size() == 10 && name.rfind("ZOMBIE_1_", 0) == 0) look = name.substr(9);
  else if (name.size() == 8 && name.rfind("ZOMBIE_", 0) == 0) look = "1";
  if (!look.empty()) {
    animator->Animations.clear();
    // The order sets the animator slots: stand 0, walk 1 and attack 2, as CellAI numbers them,
    // then die at 3.
    for (const char* kind : {"IDLE", "WALK", "ATTACK", "DIE"}) {
      const auto id = engine::EnumFromName<ANIMATION_ID>("ZOMBIE1_" + look + "_" + kind);
      // An unknown name still takes a place as NONE, so the later animations do not move to the
      // wrong slot.
      animator->Animations.push_back(id.value_or(ANIMATION_ID::NONE));
    }
    animator->Load();
  }
  auto* animated = animator->Object().GetComponent<engine::SpriteRenderer>();
  if (!animated) return;
  if (auto* still = shapeObject->GetComponent<engine::SpriteRenderer>()) still->SetEnabled(false);
  // Blinking switches _renderer back on, so leaving it on the still picture would bring that
  // picture back.
  cell._renderer = animated;
  if (Flammable* fire = cell._ignitable.Get()) fire->Renderer = animated;
}

void CellLooks::ShowCorpseFall(Cell& cell, float fall) {
  // Characters face -x, so falling backwards turns the sprite clockwise (negative degrees).
  constexpr float kLyingDegrees = -90;
  if (engine::SpriteRenderer* renderer = cell._renderer.Get())
    renderer->Object().SetLocalRotation(kLyingDegrees * std::clamp(fall, 0.0f, 1.0f));
}

void CellLooks::SetCorpseFade(Cell& cell, float fade) {
  engine::SpriteRenderer* renderer = cell._renderer.Get();
  if (!renderer) return;
  engine::Color colour = renderer->GetColor();
  // Only alpha changes: a fade of 0.25 leaves 0.75 of the sprite's opacity scale, with the tint
  // kept.
  colour.a = std::clamp(1 - fade, 0.0f, 1.0f);
  renderer->SetColor(colour);
}

void CellLooks::RefreshLabels(const Cell& cell) {
  engine::TextLabel* label = cell._percentageText.Get();
  if (!label) return;
  char text[32];
  // A mass of 50 with a target of 200 reads 25.00%.
  std::snprintf(text, sizeof text, "%.2f%%", cell._mass / cell._targetMass * 100);
  label->SetText(text);
  if (engine::TextLabel* shadow = cell._percentageTextShadow.Get()) shadow->SetText(text);
}

void CellLooks::HideLabels(Cell& cell) {
  for (const auto& label : {cell._percentageText, cell._percentageTextShadow})
    if (engine::TextLabel* l = label.Get()) l->Object().SetActive(false);
}

void CellLooks::StartBlinking(Cell& cell) {
  // Only the deadline is set, so a visible sprite stays visible for _blinkOnTime before
  // UpdateBlinking first hides it.
  cell._timeToToggleBlink = Now() + cell._blinkOnTime;
  ShowPumpkinFlame(cell, false);
}

void CellLooks::UpdateBlinking(Cell& cell) {
  engine::SpriteRenderer* renderer = cell._renderer.Get();
  // The next deadline counts from now rather than from the old one, so a long frame causes a
  // single toggle and no burst of catching up.
  if (!renderer || Now() <= cell._timeToToggleBlink) return;
  if (renderer->Enabled()) {
    renderer->SetEnabled(false);
    cell._timeToToggleBlink = Now() + cell._blinkOffTime;
    ShowPumpkinFlame(cell, false);
  } else {
    renderer->SetEnabled(true);
    cell._timeToToggleBlink = Now() + cell._blinkOnTime;
    ShowPumpkinFlameForSkin(cell);
  }
}

void CellLooks::StopBlinking(Cell& cell) {
  // Blinking can end during a hidden phase, so the sprite has to be switched back on here.
  if (engine::SpriteRenderer* renderer = cell._renderer.Get()) renderer->SetEnabled(true);
  ShowPumpkinFlameForSkin(cell);
}

void CellLooks::ShowPumpkinFlame(Cell& cell, bool show) {
  if (engine::SceneObject* flame = cell._pumpkinFlame.Get()) flame->SetActive(show);
}

void CellLooks::ShowPumpkinFlameForSkin(Cell& cell) {
  // Hiding the flame is unconditional, but showing it depends on the skin chosen in Loadout, not
  // on the cell's _skin.
  if (Loadout::Skin() == kPumpkinSkin) ShowPumpkinFlame(cell, true);
}
