/*
 * Moves the spawner's settings between the store and a screen of number fields, with fractions
 * shown as percent. Show fills the fields from the settings; OnSet goes the other way, storing
 * what reads as a number, summing the group shares for the coloured total and leaving the flush
 * and the message to Report. OnFirstFrame runs both in turn, so total and message are there from
 * the start. _spawnGroup keeps the shares as fractions between calls.
 */
#include "tools/tuning/GameSettings.h"

#include <cmath>

#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "game/GameSettings.h"
#include "tools/tuning/TuningTexts.h"

namespace tuning {
namespace {
using Orvane::UI::InputField;

::GameSetting& Group(int i) {
  // Maps the zero-based index to the one-based settings: 0 gives SpawnGroup1, 6 gives SpawnGroup7.
  // An index outside 0 to 6 also lands on SpawnGroup7, so callers stay below kGroups.
  switch (i) {
    case 0:
      return ::GameSettings::SpawnGroup1();
    case 1:
      return ::GameSettings::SpawnGroup2();
    case 2:
      return ::GameSettings::SpawnGroup3();
    case 3:
      return ::GameSettings::SpawnGroup4();
    case 4:
      return ::GameSettings::SpawnGroup5();
    case 5:
      return ::GameSettings::SpawnGroup6();
    default:
      return ::GameSettings::SpawnGroup7();
  }
}

void ShowIn(const engine::Ref<InputField>& field, const std::string& text) {
  if (InputField* f = field.Get()) f->SetText(text);
}
}  // namespace

void GameSettings::Describe(engine::FieldBuilder<GameSettings>& f) {
  f.Field("_cellGroups", &GameSettings::_cellGroups)  // 7 fields, shares in percent
      .Field("_total", &GameSettings::_total)
      .Field("_splitters", &GameSettings::_splitters)  // percent
      .Field("_interval", &GameSettings::_interval)    // seconds
      .Field("_cellsPerInterval", &GameSettings::_cellsPerInterval)
      .Field("_minSpeed", &GameSettings::_minSpeed)
      .Field("_maxSpeed", &GameSettings::_maxSpeed)
      .Field("_message", &GameSettings::_message)
      .Field("_setButton", &GameSettings::_setButton)
      .Field("_backButton", &GameSettings::_backButton)
      .State("_spawnGroup", &GameSettings::_spawnGroup)
      .State("_percentageOfSplitters", &GameSettings::_percentageOfSplitters)
      .State("_sum", &GameSettings::_sum)
      .State("_sets", &GameSettings::_sets);
}

void GameSettings::OnEnabled() {
  if (Orvane::UI::Touch* set = _setButton.Get()) _setToken = set->OnUp.Subscribe([this](int id) { OnSet(id); });
  if (Orvane::UI::Touch* back = _backButton.Get()) _backToken = back->OnUp.Subscribe([this](int) { OnBack(); });
}

void GameSettings::OnDisabled() {
  if (Orvane::UI::Touch* set = _setButton.Get()) set->OnUp.Unsubscribe(_setToken);
  if (Orvane::UI::Touch* back = _backButton.Get()) back->OnUp.Unsubscribe(_backToken);
  _setToken = _backToken = 0;
}

void GameSettings::OnFirstFrame() {
  // The fields must be filled first: OnSet reads them back and stores them, and would otherwise
  // store whatever texts they held before.
  Show();
  OnSet(0);
}

void GameSettings::Show() {
  ShowIn(_interval, FloatText(::GameSettings::SpawnInterval().Get()));
  ShowIn(_cellsPerInterval, FloatText(::GameSettings::CellsPerInterval().Get()));
  for (int i = 0; i < kGroups; ++i) {
    // Filled even for a group without a field, because OnSet adds up all seven shares.
    _spawnGroup[static_cast<std::size_t>(i)] = Group(i).Get();
    // A share of 0.15 shows as 15.00; OnSet divides by 100 on the way back.
    if (static_cast<std::size_t>(i) < _cellGroups.size())
      ShowIn(_cellGroups[static_cast<std::size_t>(i)], TwoDecimals(Group(i).Get() * 100));
  }
  _percentageOfSplitters = ::GameSettings::PercentageOfSplitters().Get();
  ShowIn(_splitters, TwoDecimals(_percentageOfSplitters * 100));
  ShowIn(_minSpeed, FloatText(::GameSettings::MinSpeed().Get()));
  ShowIn(_maxSpeed, FloatText(::GameSettings::MaxSpeed().Get()));
}

void GameSettings::OnSet(int /*group*/) {
  ++_sets;
  std::vector<std::string> bad;
  float sum = 0;
  for (int i = 0; i < kGroups; ++i) {
    auto& share = _spawnGroup[static_cast<std::size_t>(i)];
    InputField* field =
        static_cast<std::size_t>(i) < _cellGroups.size() ? _cellGroups[static_cast<std::size_t>(i)].Get() : nullptr;
    float percent = 0;
    const std::string name = "group " + std::to_string(i + 1);
    // When the read fails, share keeps its earlier fraction, and that still counts in the sum
    // below.
    if (Read(field, name.c_str(), percent, bad)) {
      share = percent / 100;
      Group(i).Set(share);
    }
    sum += share;
  }
  _sum = sum;
  if (engine::TextLabel* total = _total.Get()) {
    total->SetText(TwoDecimals(sum * 100) + "%");
    // Seven float fractions seldom add up to exactly 1, hence the tolerance. It is narrower than
    // one step of the shown total: 99.99 % is off by 0.0001 and turns red.
    total->SetColor(std::fabs(sum - 1) < 0.00001f ? kGreen : kRed);
  }
  // Shared by the reads below; it is used only after a successful Read, so a leftover from the
  // field before is not stored.
  float value = 0;
  if (Read(_splitters.Get(), "splitters", value, bad)) {
    _percentageOfSplitters = value / 100;
    ::GameSettings::PercentageOfSplitters().Set(_percentageOfSplitters);
  }
  if (Read(_minSpeed.Get(), "min speed", value, bad)) ::GameSettings::MinSpeed().Set(value);
  if (Read(_maxSpeed.Get(), "max speed", value, bad)) ::GameSettings::MaxSpeed().Set(value);
  if (Read(_interval.Get(), "interval", value, bad)) ::GameSettings::SpawnInterval().Set(value);
  if (Read(_cellsPerInterval.Get(), "cells per interval", value, bad)) ::GameSettings::CellsPerInterval().Set(value);
  Report(bad);
}

// Leaves without storing, so edits made since the last OnSet are dropped.
void GameSettings::OnBack() { engine::LoadScene("prototype"); }

// A field that is missing is skipped; one whose text is not a number is named in the message.
bool GameSettings::Read(InputField* field, const char* name, float& value, std::vector<std::string>& bad) {
  if (!field) return false;
  if (field->TryValue(value)) return true;
  bad.push_back(name);
  return false;
}

void GameSettings::Report(const std::vector<std::string>& bad) {
  const bool written = engine::Settings::Flush();
  if (engine::TextLabel* message = _message.Get()) message->SetText(StoreReport(bad, "Stored.", written));
}

}  // namespace tuning
