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
  cell._mass = std::max(cell._minMass, std::min(cell._mass + amount, cell._maxMass));
  if (cell._scaleToMass) {
    const float s = std::max(cell._minSizeScale, std::min(0.1f * std::sqrt(cell._mass), cell._maxSizeScale));
    cell.Object().SetLocalScale({s, s, s});
  }
  cell.SetDrag(cell.MassToDrag(cell._massToDragFactor));
  RefreshLabels(cell);
  if (CellColor* color = cell._color.Get()) color->SetColor(cell._mass);
  cell.OnMassChange.Raise(&cell);
  cell.SetSpeed();
}

void CellLooks::ApplyShape(Cell& cell) {
  Orvane::CellEngine::CellShape* holder = cell._cellShape.Get();
  const Cell::SHAPE shape =
      cell._randomShape ? CellShapeList::GetRandomShape(cell._shapeSet, cell._function) : cell._shape;
  if (holder) {
    holder->PrefabString = CellShapeList::ShapePrefab(shape);
    holder->SetShape(cell._randomShape, cell._skin);
  }
  // Skin circles keep their skin's colours, except the one skin tinted by mass.
  const bool keepsColours = cell._shape == Cell::SHAPE::SKIN_CIRCLE && cell._skin != kTintedSkinCircle;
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
}

void CellLooks::RefreshLabels(const Cell& cell) {
  engine::TextLabel* label = cell._percentageText.Get();
  if (!label) return;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f%%", cell._mass / cell._targetMass * 100);
  label->SetText(text);
  if (engine::TextLabel* shadow = cell._percentageTextShadow.Get()) shadow->SetText(text);
}

void CellLooks::HideLabels(Cell& cell) {
  for (const auto& label : {cell._percentageText, cell._percentageTextShadow})
    if (engine::TextLabel* l = label.Get()) l->Object().SetActive(false);
}

void CellLooks::StartBlinking(Cell& cell) {
  cell._timeToToggleBlink = Now() + cell._blinkOnTime;
  ShowPumpkinFlame(cell, false);
}

void CellLooks::UpdateBlinking(Cell& cell) {
  engine::SpriteRenderer* renderer = cell._renderer.Get();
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
  if (engine::SpriteRenderer* renderer = cell._renderer.Get()) renderer->SetEnabled(true);
  ShowPumpkinFlameForSkin(cell);
}

void CellLooks::ShowPumpkinFlame(Cell& cell, bool show) {
  if (engine::SceneObject* flame = cell._pumpkinFlame.Get()) flame->SetActive(show);
}

void CellLooks::ShowPumpkinFlameForSkin(Cell& cell) {
  if (Loadout::Skin() == kPumpkinSkin) ShowPumpkinFlame(cell, true);
}
