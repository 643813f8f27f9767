#pragma once
#include <cstdint>
// The running score of the run: taken from ScoreStore.SavedScore when the play scene starts,
// raised by kills, collected blocks and the surviving herd at the end of a level, and shown
// counting up one point per frame. Every award shows a "+points" label where it was earned.
// The best-score display follows the score once the count-up has caught up.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/FieldCodec.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Template.h"
#include "ui/SpriteNumber.h"

class ScoreCatcher : public engine::Component {
 public:
  static inline int PIRATE_SCORE = 10;
  static inline int COIN_SCORE = 1;
  static inline int ZOMBIE_SCORE = 50;

  static void Describe(engine::FieldBuilder<ScoreCatcher>& f);

  static void AddPirateScore(int pirates, engine::Vec3 position);
  static void AddCoinScore(int coins, engine::Vec3 position);
  static void AddZombieScore(int zombies, engine::Vec3 position);
  // ScoreStore.SavedScore = the running catcher's score; nothing without one.
  static void SaveScore();
  static ScoreCatcher* Instance() { return _instance.Get(); }

  int Score = 0;
  int AnimatingScore() const { return _animatingScore; }
  int HighScoreShown() const { return _highScore; }

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  static void Award(std::int64_t points, engine::Vec3 position);
  static void Show(Orvane::UI::SpriteNumber* display, int value);

  static inline engine::Ref<ScoreCatcher> _instance;
  engine::Event<int, engine::Vec3>::Token _pirateScoreToken = 0;  // a pirate's death scores
  int _animatingScore = 0;
  int _highScore = 0;
  engine::Ref<Orvane::UI::SpriteNumber> PointsText;
  engine::Ref<Orvane::UI::SpriteNumber> HighScore;  // may be absent
  engine::ResourceRef<engine::Template> PointsPrefab;
};
