#pragma once
// The recipe of every effect: each draws on the generator it is given and returns the raw
// sound; levels and edges are finished afterwards for all of them alike.
#include "tools/sfxgen/Random.h"
#include "tools/sfxgen/Sound.h"

namespace sfxgen {

// Knocks, hits and blasts.
Sound StoneKnockCoin(Random& rng);
Sound WoodHit(Random& rng);
Sound GunShot(Random& rng);
Sound SwordOnWood(Random& rng);
Sound SoftThud(Random& rng);
Sound SquelchHit(Random& rng);
Sound BombBoom(Random& rng);

// Voices: grunts, cries and animal calls.
Sound EnemyGrunt(Random& rng);
Sound PirateArgh(Random& rng);
Sound ZombieGroan(Random& rng);
Sound ZombieRises(Random& rng);
Sound ChickenCluck(Random& rng);
Sound BerserkerRoar(Random& rng);

// Movement and matter: swipes, whooshes, water and fire.
Sound AttackSwipe(Random& rng);
Sound Splash(Random& rng);
Sound Sizzle(Random& rng);
Sound CardWhoosh(Random& rng);
Sound BoostWhooshUp(Random& rng);

// Rewards and jingles.
Sound Coin(Random& rng);
Sound CoinCascade(Random& rng);
Sound PopPlusOne(Random& rng);
Sound TargetReached(Random& rng);
// The stingers, played by the music's band: a falling line in A minor for a lost game, a
// flourish onto A major for a level complete.
Sound GameOver(Random& rng);
Sound LevelComplete(Random& rng);

// Interface.
Sound UiClick(Random& rng);
Sound ButtonPress(Random& rng);
Sound ButtonRelease(Random& rng);
Sound CardCatch(Random& rng);

// Pieces shared between recipes.
Sound CoinPing(double hz, double seconds);          // a bright metallic ping
Sound Squelch(Random& rng, double seconds, double cutoffHz);  // a wet, falling "shlp"

}  // namespace sfxgen
