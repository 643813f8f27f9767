/*
 * Holds the run's score and lets the display catch up with it. Awards from pirate deaths, coins
 * and zombies all go through Award, which raises Score at once and spawns a label; OnFrame then
 * moves the shown number towards Score. SaveScore hands the total to ScoreStore.
 */
#include "game/ScoreCatcher.h"

#include "game/Saturating.h"

#include <string>

#include "engine/World.h"
#include "game/Points.h"
#include "game/ScoreStore.h"
#include "herd/CellAI.h"
#include "services/Leaderboards.h"

void ScoreCatcher::Describe(engine::FieldBuilder<ScoreCatcher>& f) {
  f.State("Score", &ScoreCatcher::Score)
      .State("_animatingScore", &ScoreCatcher::_animatingScore)
      .State("_highScore", &ScoreCatcher::_highScore)
      .Field("PointsText", &ScoreCatcher::PointsText)
      .Field("HighScore", &ScoreCatcher::HighScore)
      .Field("PointsPrefab", &ScoreCatcher::PointsPrefab);
}

void ScoreCatcher::OnCreate() {
  _instance = this;
  _pirateScoreToken = CellAI::OnPirateScore.Subscribe(&ScoreCatcher::AddPirateScore);
  // Both start at the saved score, so a carried-over total is not counted up again.
  Score = _animatingScore = ScoreStore::SavedScore();
  Show(PointsText.Get(), _animatingScore);
  Leaderboards::Load();
  if (HighScore) {
    _highScore = Leaderboards::GetHighScore(0);
    Show(HighScore.Get(), _highScore);
  }
}

void ScoreCatcher::OnDestroyed() {
  CellAI::OnPirateScore.Unsubscribe(_pirateScoreToken);
  // Cleared only if still this one, so a catcher created before this one's destruction stays
  // registered.
  if (_instance.Get() == this) _instance.Reset();
}

void ScoreCatcher::OnFrame() {
  // From 10 to a Score of 30 the count takes 20 frames; the best display can follow on the 21st,
  // in a single jump.
  if (_animatingScore < Score) {
    Show(PointsText.Get(), ++_animatingScore);
  } else if (HighScore && _highScore < Score) {
    _highScore = Score;
    Show(HighScore.Get(), _highScore);
  }
  // A Score that was lowered is shown at once, without counting down.
  if (Score < _animatingScore) {
    _animatingScore = Score;
    Show(PointsText.Get(), _animatingScore);
  }
}

void ScoreCatcher::Show(Orvane::UI::SpriteNumber* display, int value) {
  if (display) display->SetNumber(value);
}

// The score stops at the largest int rather than wrapping round.
void ScoreCatcher::Award(std::int64_t points, engine::Vec3 position) {
  ScoreCatcher* catcher = _instance.Get();
  if (!catcher) return;
  // Added before the label is attempted, so points count even without a prefab.
  catcher->Score = SaturatingAdd(catcher->Score, points);
  if (!catcher->PointsPrefab) return;
  engine::SceneObject* label = catcher->PointsPrefab->Instantiate(position);
  if (!label) return;
  // Adding to 0 clamps the 64-bit points into the int that SetScore takes.
  if (Points* points_ = label->GetComponent<Points>()) points_->SetScore(SaturatingAdd(0, points));
  engine::Destroy(label, 1);
}

// Widened before multiplying: 300000000 pirates at 10 give 3000000000, which would overflow int;
// Award then clamps it.
void ScoreCatcher::AddPirateScore(int pirates, engine::Vec3 position) { Award(std::int64_t{pirates} * PIRATE_SCORE, position); }
void ScoreCatcher::AddCoinScore(int coins, engine::Vec3 position) { Award(std::int64_t{coins} * COIN_SCORE, position); }
void ScoreCatcher::AddZombieScore(int zombies, engine::Vec3 position) { Award(std::int64_t{zombies} * ZOMBIE_SCORE, position); }

void ScoreCatcher::SaveScore() {
  if (ScoreCatcher* catcher = _instance.Get()) ScoreStore::SetSavedScore(catcher->Score);
}
