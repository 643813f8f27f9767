#pragma once
// Prototype scene: starts the herd (animations, then templates, then the player and the world's
// scroll), steers it with the Up and Down keys, the gamepad and two tap areas, and offers debug keys:
// Z one more zombie, B boost formation on and off, F burn the next zombie, X berserker.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/TextLabel.h"
#include "herd/Player.h"
#include "ui/Touch.h"

class PrototypeControls : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, LOADING_ANIMATIONS = 1, LOADING_TEMPLATES = 2, PLAYING = 3 };

  static void Describe(engine::FieldBuilder<PrototypeControls>& f);
  void OnFrame() override;

 private:
  void Steer(Player& player);
  void DebugKeys(Player& player);
  void ShowHerdSize(const Player& player);

  engine::Ref<Player> _player;
  engine::Ref<Orvane::UI::Touch> _upArea;
  engine::Ref<Orvane::UI::Touch> _downArea;
  engine::Ref<engine::TextLabel> _sizeLabel;
  float _worldSpeed = 1;  // units per second while playing; twice that while boosting
  bool _boost = false;
  int _shownSize = -1;
  STATE _state = STATE::LIMBO;
};

BT_ENUM_NAMES(PrototypeControls::STATE, "LIMBO", "LOADING_ANIMATIONS", "LOADING_TEMPLATES", "PLAYING");
