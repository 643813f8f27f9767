#pragma once
// The result of the run on an end screen (game over or level complete): the score, the best
// score and the level, with a mark when the score beats the best the run started with. The
// board fills its numbers while its panel is shown; the captions are text-table labels.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/TextLabel.h"

class ResultBoard : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<ResultBoard>& f);

  void OnFrame() override;

  // A new best is a score above the best the run started with; a first score of 0 is none.
  static bool IsNewBest(int score, int bestBefore) { return score > 0 && score > bestBefore; }

 private:
  void Fill();

  engine::Ref<engine::SceneObject> _panel;    // the end screen: the board fills while it is shown
  engine::Ref<engine::TextLabel> _score;
  engine::Ref<engine::TextLabel> _best;
  engine::Ref<engine::TextLabel> _level;
  engine::Ref<engine::SceneObject> _newBest;  // shown on a new best
  bool _started = false;
  int _bestBefore = 0;   // the best score when the play scene began
  int _levelNumber = 0;  // the level played, counted from 1 as the player reads it
};
