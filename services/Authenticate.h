#pragma once
// Signs the player in to the game services on request (Go) and raises OnDone once the attempt
// has finished, successful or not.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Reflection.h"

class Authenticate : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, IDLE = 1, AUTHENTICATING = 2 };

  static void Describe(engine::FieldBuilder<Authenticate>& f);

  void Go() { _go = true; }
  void Authenticated(bool /*success*/) { _done = true; }
  STATE State() const { return _state; }
  void OnFrame() override;

  engine::Event<> OnDone;

 private:
  STATE _state = STATE::LIMBO;
  bool _done = false;
  bool _go = false;
};

BT_ENUM_NAMES(Authenticate::STATE, "LIMBO", "IDLE", "AUTHENTICATING");
