/*
 * Drives one speaker's bubble as a state machine stepped once per OnFrame. LIMBO settles whether
 * the speaker is mute, WAITING ends on a timer or a request, DELAYING draws the remark, and
 * TAUNTING hides it and leads back to WAITING or to DONE. The deadlines are absolute scene times,
 * computed when a state is left and compared in a later frame. SetTaunt records the text in
 * _shown, so that a change of language can fill the label again without disturbing the state.
 */
#include "world/Taunt.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "game/Loadout.h"

using Orvane::Language::Texts;

namespace {

// Both ends are included, and first > last gives an empty list. It counts through the numeric
// values, so the entries between the two must be consecutive in TEXTS.
std::vector<Taunt::TEXTS> Range(Taunt::TEXTS first, Taunt::TEXTS last) {
  std::vector<Taunt::TEXTS> out;
  for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id)
    out.push_back(static_cast<Taunt::TEXTS>(id));
  return out;
}

}  // namespace

void Taunt::Describe(engine::FieldBuilder<Taunt>& f) {
  f.Field("TestTaunt", &Taunt::TestTaunt)             // shown on a language change once ConnectToLang ran
      .Field("_bubble", &Taunt::_bubble)              // object shown while a remark is on
      .Field("_text", &Taunt::_text)                  // the remark's label
      .Field("_tauntRateMin", &Taunt::_tauntRateMin)  // seconds of pause before an automatic remark
      .Field("_tauntRateMax", &Taunt::_tauntRateMax)
      .Field("_tauntTime", &Taunt::_tauntTime)            // seconds a remark stays visible
      .Field("_chanceToBeMute", &Taunt::_chanceToBeMute)  // probability 0..1 of never speaking
      .Field("_maxTaunts", &Taunt::_maxTaunts)            // remarks before falling silent; <= 0 no limit
      .Field("_control", &Taunt::_control)
      .Field("_mode", &Taunt::_mode)
      .State("_timesTaunted", &Taunt::_timesTaunted)
      .State("_timeToTaunt", &Taunt::_timeToTaunt)
      .State("_timeToStopTaunting", &Taunt::_timeToStopTaunting)
      .State("_lastTaunt", &Taunt::_lastTaunt)
      .State("_taunt", &Taunt::_taunt)
      .State("_state", &Taunt::_state)
      .State("_shown", &Taunt::_shown);
}

// The lists are static, so the returned reference stays valid after the call. The skin matters for
// zombies alone: skin 3 gives ZOMBIE_TAUNT_03 and 04, while -1 or 8 gives the empty list.
const std::vector<Taunt::TEXTS>& Taunt::Remarks(MODE mode, int skin) {
  static const std::vector<TEXTS> none;
  static const std::vector<TEXTS> pirate = Range(TEXTS::PIRATE_TAUNT_01, TEXTS::PIRATE_TAUNT_15);
  static const std::vector<TEXTS> runaway = Range(TEXTS::PIRATE_SCREAM_01, TEXTS::PIRATE_SCREAM_10);
  static const std::vector<TEXTS> pig = {TEXTS::ANIMAL_TAUNT_01, TEXTS::ANIMAL_TAUNT_02, TEXTS::ANIMAL_TAUNT_03};
  static const std::vector<TEXTS> chicken = {TEXTS::ANIMAL_TAUNT_02, TEXTS::ANIMAL_TAUNT_03, TEXTS::ANIMAL_TAUNT_04};
  // Two remarks per skin: the plain looks grunt, jesters giggle, astronauts beep, mummies moan,
  // pumpkins trick or treat and Santas laugh.
  static const std::vector<TEXTS> zombies[8] = {
      {TEXTS::ZOMBIE_TAUNT_01, TEXTS::ZOMBIE_TAUNT_02}, {TEXTS::ZOMBIE_TAUNT_01, TEXTS::ZOMBIE_TAUNT_02},
      {TEXTS::ZOMBIE_TAUNT_01, TEXTS::ZOMBIE_TAUNT_02}, {TEXTS::ZOMBIE_TAUNT_03, TEXTS::ZOMBIE_TAUNT_04},
      {TEXTS::ZOMBIE_TAUNT_05, TEXTS::ZOMBIE_TAUNT_06}, {TEXTS::ZOMBIE_TAUNT_07, TEXTS::ZOMBIE_TAUNT_08},
      {TEXTS::ZOMBIE_TAUNT_09, TEXTS::ZOMBIE_TAUNT_10}, {TEXTS::ZOMBIE_TAUNT_11, TEXTS::ZOMBIE_TAUNT_12}};
  switch (mode) {
    case MODE::PIRATE:
      return pirate;
    case MODE::RUNAWAY_PIRATE:
      return runaway;
    case MODE::ZOMBIE:
      return skin >= 0 && skin < 8 ? zombies[skin] : none;
    case MODE::PIG:
      return pig;
    case MODE::CHICKEN:
      return chicken;
  }
  return none;
}

void Taunt::SetTaunt(TEXTS content) {
  // Recorded before the label check, so the choice is remembered even when there is no label to
  // fill.
  _shown = content;
  engine::TextLabel* label = _text.Get();
  if (!label) return;
  label->SetFont(Texts::GetFont(content, label->FontResource()));
  label->SetLineSpacing(Texts::GetFontSpacing(content));
  label->SetCharacterSize(Texts::GetSize(content));
  label->SetText(Texts::Get(content));
}

void Taunt::ConnectToLang() {
  // A nonzero token means already subscribed, so repeated calls add no second handler.
  if (!_languageToken) _languageToken = Texts::OnLanguageChanged.Subscribe([this] { TauntText(); });
}

void Taunt::TauntText() {
  SetTaunt(TestTaunt);
  ShowBubble(true);
}

void Taunt::OnCreate() {
  _refreshToken = Texts::OnLanguageChanged.Subscribe([this] {
    if (_shown != TEXTS::NONE) SetTaunt(_shown);
  });
}

void Taunt::OnDestroyed() {
  // Both handlers capture this, so they must be gone before the object is. A token of 0 marks a
  // subscription that was never made, as when ConnectToLang was not called.
  for (engine::Event<>::Token* token : {&_languageToken, &_refreshToken}) {
    if (*token) Texts::OnLanguageChanged.Unsubscribe(*token);
    *token = 0;
  }
}

void Taunt::OnFrame() {
  const float now = engine::Time::SceneTime();
  switch (_state) {
    case STATE::LIMBO:
      UpdateLimbo(now);
      break;
    case STATE::WAITING:
      UpdateWaiting(now);
      break;
    case STATE::DELAYING:
      UpdateDelaying(now);
      break;
    case STATE::TAUNTING:
      UpdateTaunting(now);
      break;
    case STATE::DONE:
      break;
  }
}

void Taunt::UpdateLimbo(float now) {
  ShowBubble(false);  // a mute speaker must not keep an empty bubble either
  // The test for > 0 keeps a draw of exactly 0 from muting a speaker whose chance is 0.
  if (_chanceToBeMute > 0 && engine::Random::Value() <= _chanceToBeMute) {
    _state = STATE::DONE;
    return;
  }
  _timeToTaunt = now + engine::Random::Range(_tauntRateMin, _tauntRateMax);
  _timesTaunted = 0;
  _state = STATE::WAITING;
}

void Taunt::UpdateWaiting(float now) {
  if (_taunt) {
    // A requested remark replaces the automatic deadline with a short random delay of up to 1.5
    // seconds. An automatic one keeps its deadline, already reached, so it is drawn on the next
    // frame.
    _timeToTaunt = now + engine::Random::Range(0.0f, 1.5f);
    _state = STATE::DELAYING;
  } else if (_control == CONTROL::AUTO && now >= _timeToTaunt) {
    _state = STATE::DELAYING;
  }
}

void Taunt::UpdateDelaying(float now) {
  if (now < _timeToTaunt) return;
  _taunt = false;
  const std::vector<TEXTS>& remarks = Remarks(_mode, Loadout::Skin());
  // With an empty list the state stays DELAYING and the lookup is repeated each frame, so a later
  // change of mode or skin can still produce a remark.
  if (remarks.empty()) return;
  const int index = engine::Random::Range(0, static_cast<int>(remarks.size()));
  SetTaunt(remarks[index]);
  // Compares positions, not texts: after SetMode, the same position in the new list is also
  // refused once. A list needs at least two entries to get past this line repeatedly.
  if (index == _lastTaunt) return;  // drawn again next frame, the bubble still hidden
  _lastTaunt = index;
  ShowBubble(true);
  _timeToStopTaunting = now + _tauntTime;
  _state = STATE::TAUNTING;
}

void Taunt::UpdateTaunting(float now) {
  if (now < _timeToStopTaunting) return;
  ShowBubble(false);
  // Drops a request made while the remark was showing, so it does not set off another one straight
  // away.
  _taunt = false;
  _timeToTaunt = now + engine::Random::Range(_tauntRateMin, _tauntRateMax);
  ++_timesTaunted;
  // The count is raised first: with _maxTaunts 2, the first remark gives 1 < 2 and WAITING, the
  // second gives 2 and DONE.
  _state = _maxTaunts <= 0 || _timesTaunted < _maxTaunts ? STATE::WAITING : STATE::DONE;
}

void Taunt::ShowBubble(bool visible) {
  if (engine::SceneObject* bubble = _bubble.Get()) bubble->SetActive(visible);
}
