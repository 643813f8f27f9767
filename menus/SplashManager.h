#pragma once
// The first scene's controller: starts the ads service, records the data version (the version
// found before a change is kept under its own key), holds the splash for a moment, shows the
// loading text and loads the menu scene.
#include <string>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

class SplashManager : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, HOLDING = 1, INITIALIZING = 2, LOADING = 3 };
  static inline const std::string _versionKey = "BTD_VERSION";
  static inline const std::string _prevVersionKey = "BTD_VERSION_PREV";
  static constexpr int _version = 1;

  static void Describe(engine::FieldBuilder<SplashManager>& f);
  // Writes the data version when the stored one differs, keeping the one found.
  static void RecordVersion();

  STATE State() const { return _state; }

  void OnCreate() override;
  void OnFrame() override;

 private:
  STATE _state = STATE::LIMBO;
  float _holdTime = 1;  // seconds of scene time
  float _timeToGo = 0;
  std::string _levelToLoad = "MainMenu";
  std::string _androidGameId;  // ads-service game id on Android
  std::string _gameId;         // ads-service game id everywhere else
  engine::Ref<engine::SceneObject> _loadingText;
};

BT_ENUM_NAMES(SplashManager::STATE, "LIMBO", "HOLDING", "INITIALIZING", "LOADING");
