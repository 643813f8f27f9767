/*
 * Fills an end screen with score, best and level. The first frame takes the stored best as the
 * baseline; while the panel is hidden OnFrame follows the current level, and once it is active
 * Fill runs each frame with that level frozen.
 */
#include "game/ResultBoard.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "game/LevelManager.h"
#include "game/ScoreCatcher.h"
#include "services/Leaderboards.h"

void ResultBoard::Describe(engine::FieldBuilder<ResultBoard>& f) {
  f.Field("_panel", &ResultBoard::_panel)
      .Field("_score", &ResultBoard::_score)
      .Field("_best", &ResultBoard::_best)
      .Field("_level", &ResultBoard::_level)
      .Field("_newBest", &ResultBoard::_newBest)
      .State("_bestBefore", &ResultBoard::_bestBefore)
      .State("_levelNumber", &ResultBoard::_levelNumber);
}

void ResultBoard::OnFrame() {
  // Taken once, at the start: a best read later could already include this run, and the new-best
  // mark would stay hidden.
  if (!_started) {
    _started = true;
    Leaderboards::Load();
    _bestBefore = Leaderboards::GetHighScore(0);
  }
  const engine::SceneObject* panel = _panel.Get();
  if (panel && panel->ActiveInHierarchy())
    Fill();
  else
    _levelNumber = LevelManager::CurrentLevel() + 1;  // the level being played, until its end
}

namespace {
// Fill runs every frame, so a label is touched only when its text differs.
void SetIfChanged(engine::TextLabel* label, const std::string& text) {
  if (label && label->Text() != text) label->SetText(text);
}
}  // namespace

void ResultBoard::Fill() {
  const ScoreCatcher* catcher = ScoreCatcher::Instance();
  const int score = catcher ? catcher->Score : 0;
  SetIfChanged(_score.Get(), std::to_string(score));
  // With 90 before and a score of 120 this shows 120 and the mark appears; an equal 90 shows 90
  // without it.
  SetIfChanged(_best.Get(), std::to_string(std::max(score, _bestBefore)));
  SetIfChanged(_level.Get(), std::to_string(_levelNumber));
  if (engine::SceneObject* mark = _newBest.Get()) {
    const bool shown = IsNewBest(score, _bestBefore);
    if (mark->ActiveSelf() != shown) mark->SetActive(shown);
  }
}
