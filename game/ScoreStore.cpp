/*
 * Stores the running score and the best result per mode as settings. The running score is
 * overwritten freely and saved soon, while each best setter first compares with its own getter, so
 * the getter's default decides whether a first result is accepted.
 */
#include "game/ScoreStore.h"

#include <cmath>
#include <cstdio>

#include "engine/SettingsStore.h"

using engine::Settings;

namespace {
const std::string kEat = ScoreStore::SCORE_KEY + "EAT";
const std::string kGiganticus = ScoreStore::SCORE_KEY + "GIGANTICUS";
const std::string kSurvival = ScoreStore::SCORE_KEY + "SURVIVAL";
}  // namespace

int ScoreStore::SavedScore() { return Settings::GetInt(SAVED_SCORE_KEY, 0); }
void ScoreStore::SetSavedScore(int score) {
  Settings::SetInt(SAVED_SCORE_KEY, score);
  Settings::SaveSoon();
}

int ScoreStore::MassScore() { return Settings::GetInt(kEat, 0); }
void ScoreStore::SetMassScore(int score) {
  if (score > MassScore()) Settings::SetInt(kEat, score);
}

// Infinity stands for no time yet, so any finite first time is shorter and gets stored; a default
// of 0 would block them all.
float ScoreStore::GigantusTime() { return Settings::GetFloat(kGiganticus, std::numeric_limits<float>::infinity()); }
void ScoreStore::SetGigantusTime(float seconds) {
  if (seconds < GigantusTime()) Settings::SetFloat(kGiganticus, seconds);
}

float ScoreStore::SurvivalTime() { return Settings::GetFloat(kSurvival, 0); }
void ScoreStore::SetSurvivalTime(float seconds) {
  if (seconds > SurvivalTime()) Settings::SetFloat(kSurvival, seconds);
}

std::string ScoreStore::TimeToString(float time) {
  // Must precede the casts below, since converting infinity or NaN to long is undefined.
  if (!std::isfinite(time)) return "--:--:--.--";  // no best time yet (or a broken value)
  const long hours = static_cast<long>(time / 3600);
  const long minutes = static_cast<long>(time / 60) % 60;
  const float seconds = std::fmod(time, 60.0f);
  char buffer[64];
  // The zero is added by hand because %.2f has no width: 3725.25 gives 1 hour, 62 % 60 = 2 minutes
  // and 5.25 seconds, so "01:02:05.25".
  std::snprintf(buffer, sizeof buffer, "%02ld:%02ld%s%.2f", hours, minutes, seconds < 10 ? ":0" : ":", seconds);
  return buffer;
}
