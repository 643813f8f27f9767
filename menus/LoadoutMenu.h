#pragma once
// The last screen before a game: the selected level, the blocks owned and the chosen skin, and
// the two extras sold for blocks (a bigger starting herd, a 12-hour window without game-over
// ads with its live countdown). Its buttons only raise events; the main menu decides.
#include <chrono>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/TextLabel.h"
#include "ui/SpriteNumber.h"
#include "ui/Touch.h"

class LoadoutMenu : public engine::Component {
 public:
  static constexpr engine::Color kCannotAfford{0.9f, 0.16f, 0.12f, 1};
  static constexpr engine::Color kCanAfford{1.0f, 0.85f, 0.15f, 1};

  static void Describe(engine::FieldBuilder<LoadoutMenu>& f);
  // "(hh:mm:ss)" of a remaining time, each part at least two digits.
  static std::string DurationText(std::chrono::seconds remaining);

  void Refresh();
  void RefreshAdPostponer();

  engine::Event<int> OnBack, OnSkin, OnGo, OnNextLevel, OnPreviousLevel, OnRemoveAds, OnBiggerHerd;

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  struct Wire {
    engine::Ref<Orvane::UI::Touch> button;
    engine::Event<int>* event;
    engine::Event<int>::Token token;
  };
  static void Tint(Orvane::UI::SpriteNumber* price, bool affordable);

  engine::Ref<Orvane::UI::SpriteNumber> _money;
  engine::Ref<Orvane::UI::Touch> _backButton, _skinButton, _goButton, _nextLevelButton, _previousLevelButton,
      _biggerHerdButton, _removeAdsButton;
  std::vector<engine::Ref<engine::SceneObject>> _skin;  // one picture per skin value
  engine::Ref<engine::SceneObject> _removeAdsCheckMark, _biggerHerdCheckMark;
  engine::Ref<Orvane::UI::SpriteNumber> _removeAdCost, _biggerHerdCost;
  engine::Ref<Orvane::UI::SpriteNumber> _currentLevel;
  engine::Ref<engine::SceneObject> _resetScore;
  engine::Ref<engine::TextLabel> _duration;
  std::vector<Wire> _wires;
  int _refreshes = 0;  // seen in the dump
};
