#pragma once
// Makes a cell burnable. Once set alight it creates its flames as children, darkens the sprite
// from white to black over FireResistantTime, then destroys the flames and raises OnBurned
// (the cell dies of it). A burnt cell never burns again.
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/FieldCodec.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Template.h"
#include "engine/render/SpriteRenderer.h"

class Flammable : public engine::Component {
 public:
  enum class STATE { NOT_ON_FIRE = 0, ON_FIRE = 1, BURNED = 2 };
  static void Describe(engine::FieldBuilder<Flammable>& f);

  // Request to catch fire; a fire already burning keeps its end time.
  void Burn() { _burn = true; }
  bool IsOnFire() const { return _state == STATE::ON_FIRE; }
  STATE State() const { return _state; }

  void OnFrame() override;

  engine::Ref<engine::SpriteRenderer> Renderer;  // the sprite that darkens; set by the cell
  float FireResistantTime = 10;                  // seconds from catching fire to burning up
  engine::Event<> OnBurned;

 private:
  void StartFire();
  void Darken();
  void BurnUp();

  std::vector<engine::ResourceRef<engine::Template>> _burnPrefab;  // flames created with the fire
  float _timeToBurnUp = 0;
  STATE _state = STATE::NOT_ON_FIRE;
  bool _burn = false;
  std::vector<engine::Ref<engine::SceneObject>> _flame;
  float _burnColorStep = 0;  // colour units per second
  engine::Color _burnColor = engine::Color::White();
};

BT_ENUM_NAMES(Flammable::STATE, "NOT_ON_FIRE", "ON_FIRE", "BURNED");
