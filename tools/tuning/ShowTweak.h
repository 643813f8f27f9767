#pragma once
// The tuning overlay of a play scene: while Escape (the back key) is held, the panel with the
// tuning buttons shows; it stays shown. Its buttons open the wave settings or the control test
// screen, reload the scene or quit, each at normal time speed.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/SceneObject.h"
#include "ui/Touch.h"

class ShowTweak : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<ShowTweak>& f);

  void OnWaveSetting();
  void OnControlSetting();
  void OnReload();
  void OnQuit();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  void Subscribe(const engine::Ref<Orvane::UI::Touch>& button, void (ShowTweak::*operation)());

  engine::Ref<engine::SceneObject> _tweakings;
  engine::Ref<Orvane::UI::Touch> _waveButton;
  engine::Ref<Orvane::UI::Touch> _controlButton;
  engine::Ref<Orvane::UI::Touch> _reloadButton;
  engine::Ref<Orvane::UI::Touch> _quitButton;
  struct Subscription {
    engine::Ref<Orvane::UI::Touch> button;
    engine::Event<int>::Token token;
  };
  std::vector<Subscription> _subscriptions;
};
