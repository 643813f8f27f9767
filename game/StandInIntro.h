#pragma once
// A level's intro until the scripted scenes arrive: a caption that reports its start a moment
// after it is shown, stays for _length seconds once started, then reports its end.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Reflection.h"
#include "world/ILevelAnimation.h"

class StandInIntro : public ILevelAnimation {
 public:
  enum class STATE { LIMBO = 0, WAITING = 1, STARTING = 2, PLAYING = 3, DONE = 4 };

  static void Describe(engine::FieldBuilder<StandInIntro>& f);

  void StartAnimation() override;
  void StopAnimation() override { _state = STATE::DONE; }
  void Skip() override { _state = STATE::DONE; }
  void Done() override;
  void SetActive(bool active) override;

  void OnEnabled() override;
  void OnFrame() override;

 private:
  float _delay = 0.2f;   // seconds between being shown and reporting the start
  float _length = 1.5f;  // seconds the intro plays
  float _timeToContinue = 0;
  STATE _state = STATE::LIMBO;
};

BT_ENUM_NAMES(StandInIntro::STATE, "LIMBO", "WAITING", "STARTING", "PLAYING", "DONE");
