#pragma once
// The speech bubble of one speaker (a pirate, a zombie, a pig or a chicken). On a timer, or
// when its owner asks with Speak(), it picks a random remark from its speaker kind's list, shows
// it in the player's language for a few seconds and hides it again, never showing the same list
// entry twice in a row. A speaker may be mute for good, or fall silent after some remarks.
#include <vector>

#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/TextLabel.h"
#include "language/Texts.h"

class Taunt : public engine::Component {
 public:
  using TEXTS = Orvane::Language::Texts::TEXTS;
  enum class CONTROL { AUTO = 0, MANUAL = 1 };
  enum class MODE { PIRATE = 0, ZOMBIE = 1, RUNAWAY_PIRATE = 2, PIG = 3, CHICKEN = 4 };
  enum class STATE { LIMBO = 0, WAITING = 1, DELAYING = 2, TAUNTING = 3, DONE = 4 };

  static void Describe(engine::FieldBuilder<Taunt>& f);

  // Requests a remark; honoured only while waiting for the next one.
  void Speak() { _taunt = true; }
  bool Requested() const { return _taunt; }
  // Selects the list the next remark is drawn from.
  void SetMode(MODE mode) { _mode = mode; }
  // Puts one text into the label, with its language's font, line spacing and size.
  void SetTaunt(TEXTS content);
  // From now on every change of language shows TestTaunt.
  void ConnectToLang();
  // Shows TestTaunt in the bubble and makes the bubble visible.
  void TauntText();

  STATE State() const { return _state; }
  MODE Mode() const { return _mode; }

  // The remarks of a speaker kind; for zombies, those of the skin. Empty for unknown values.
  static const std::vector<TEXTS>& Remarks(MODE mode, int skin);

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

  TEXTS TestTaunt = TEXTS::PIRATE_TAUNT_01;

 private:
  void UpdateLimbo(float now);
  void UpdateWaiting(float now);
  void UpdateDelaying(float now);
  void UpdateTaunting(float now);
  void ShowBubble(bool visible);

  engine::Ref<engine::SceneObject> _bubble;
  engine::Ref<engine::TextLabel> _text;
  float _tauntRateMin = 1;
  float _tauntRateMax = 2;
  float _tauntTime = 2.5f;
  float _chanceToBeMute = 0;
  int _maxTaunts = 0;
  int _timesTaunted = 0;
  float _timeToTaunt = 0;
  float _timeToStopTaunting = 0;
  int _lastTaunt = -1;
  bool _taunt = false;
  CONTROL _control = CONTROL::AUTO;
  MODE _mode = MODE::PIRATE;
  STATE _state = STATE::LIMBO;
  TEXTS _shown = TEXTS::NONE;  // the remark in the label, for the dump
  engine::Event<>::Token _languageToken = 0;  // ConnectToLang's subscription
  engine::Event<>::Token _refreshToken = 0;   // keeps the remark in the label in the language in effect
};

BT_ENUM_NAMES(Taunt::CONTROL, "AUTO", "MANUAL");
BT_ENUM_NAMES(Taunt::MODE, "PIRATE", "ZOMBIE", "RUNAWAY_PIRATE", "PIG", "CHICKEN");
BT_ENUM_NAMES(Taunt::STATE, "LIMBO", "WAITING", "DELAYING", "TAUNTING", "DONE");
