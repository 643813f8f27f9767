#pragma once
// How a cell looks: its shape made from the catalogue, the effects of its mass (scale, drag,
// tint, speeds, the percentage labels) and the blinking of an invincible herd zombie, shown
// _blinkOnTime and hidden _blinkOffTime in turn. The pumpkin skin's extra flame follows the
// blinking.
#include "herd/CellShapeList.h"

class Cell;

class CellLooks {
 public:
  // Adds amount to the mass within its bounds, then applies it.
  static void ApplyMass(Cell& cell, float amount);
  // Makes the shape object and finds the parts that live in it.
  static void ApplyShape(Cell& cell);
  static void RefreshLabels(const Cell& cell);
  static void HideLabels(Cell& cell);

  static void StartBlinking(Cell& cell);
  static void UpdateBlinking(Cell& cell);
  static void StopBlinking(Cell& cell);
  static void ShowPumpkinFlame(Cell& cell, bool show);
  // The death of a look without a death animation: the sprite tips over backwards (0 upright,
  // 1 lying), then fades (0 shows it whole, 1 hides it).
  static void ShowCorpseFall(Cell& cell, float fall);
  static void SetCorpseFade(Cell& cell, float fade);

 private:
  static void ShowPumpkinFlameForSkin(Cell& cell);
  static void ShowAnimatedLook(Cell& cell, CellShapeList::SHAPE shape);
};
