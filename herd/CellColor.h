#pragma once
// Tints a shape by the cell's mass: green to cyan, cyan to blue, blue to magenta over three
// configured mass spans, then magenta to red up to mass 10000.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflection.h"
#include "engine/render/SpriteRenderer.h"

class CellColor : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<CellColor>& f);

  // Sets the renderer's own colour to the colour of mass, alpha 1.
  void SetColor(float mass);
  // The colour of a mass with this component's bands.
  engine::Color ColorOf(float mass) const;

 private:
  engine::Ref<engine::SpriteRenderer> _renderer;
  engine::Color _color{0, 0, 0, 0};  // kept for templates; not used
  float range1 = 150;                // mass span of the first band
  float range2 = 1250;               // of the second
  float range3 = 1250;               // of the third
};
