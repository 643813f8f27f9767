#pragma once
// The game's layers of scene objects, by name, and which pairs of them meet in the 2D physics.
// The shipped layer matrix (Resources/Physics/LayerMatrix.json) ignores every pair of these
// layers that is not in Meets2D: a pair no handler acts on would only cost contacts. Layers
// not named here (0, the default, and the free ones) meet every layer.
#include <array>
#include <utility>

struct GameLayers {
  static constexpr int DEFAULT = 0;
  static constexpr int ENEMY = 9;          // bodies of pirates and animals
  static constexpr int ATTACK_DRIVE = 10;  // a herd zombie's detection trigger
  static constexpr int HERD_FOLLOWER = 11;
  static constexpr int HERD_LEADER = 12;
  static constexpr int SWORD = 13;            // weapon hit volumes (tag "ZOMBIE_SWORD" on zombies')
  static constexpr int PROJECTILE = 14;       // bullets, bombs (tag "WEAPON_BOMB" on a blast)
  static constexpr int ENEMY_DETECTOR = 15;   // an enemy's lookout trigger: sees the herd and unblocking zones
  static constexpr int DEADLY_ZONE = 16;      // kills herd zombies
  static constexpr int REMOVAL_ZONE = 20;     // removes every cell
  static constexpr int CLAW = 21;             // zombie claw hit volumes
  static constexpr int WATER = 23;            // enemies swim in it
  static constexpr int ATTACK_UNBLOCK = 26;   // lets enemies attack and charge
  static constexpr int HERD_FIRE = 27;        // a burning zombie's flames: set enemy cells alight, never the herd
  static constexpr int FIRE = 28;             // sets every flammable cell alight
  static constexpr int ENEMY_REMOVAL_ZONE = 29;  // removes enemy cells of group 2

  static constexpr std::array<int, 16> Named = {DEFAULT,     ENEMY,          ATTACK_DRIVE, HERD_FOLLOWER, HERD_LEADER,
                                                SWORD,       PROJECTILE,     ENEMY_DETECTOR, DEADLY_ZONE,
                                                REMOVAL_ZONE, CLAW,          WATER,          ATTACK_UNBLOCK,
                                                HERD_FIRE,   FIRE,           ENEMY_REMOVAL_ZONE};

  // The pairs of named layers (other than DEFAULT) whose 2D colliders meet, each with what
  // acts on it. Swords, claws, enemy detectors and both fires work through trigger volumes only.
  static constexpr std::array<std::pair<int, int>, 18> Meets2D = {{
      {ENEMY, ATTACK_DRIVE},                 // the drive chases and attacks the enemy
      {REMOVAL_ZONE, ATTACK_DRIVE},          // the drive removes its zombie
      {HERD_FOLLOWER, DEADLY_ZONE},          // a herd zombie's body dies
      {HERD_LEADER, DEADLY_ZONE},
      {ENEMY, REMOVAL_ZONE},                 // a cell's body is removed
      {HERD_FOLLOWER, REMOVAL_ZONE},
      {HERD_LEADER, REMOVAL_ZONE},
      {ENEMY, ENEMY_REMOVAL_ZONE},           // an enemy's body is removed
      {ENEMY, HERD_FOLLOWER},                // an enemy's triggers see the herd
      {ENEMY, HERD_LEADER},
      {ENEMY, ATTACK_UNBLOCK},               // an enemy's triggers unblock its attacks
      {ENEMY, WATER},                        // an enemy swims
      {ENEMY_DETECTOR, HERD_FOLLOWER},       // an enemy's lookout sees the herd coming
      {ENEMY_DETECTOR, HERD_LEADER},
      {ENEMY_DETECTOR, ATTACK_UNBLOCK},      // an enemy's lookout unblocks its attacks
      {PROJECTILE, ENEMY},                   // a bomb's blast pushes cells
      {PROJECTILE, HERD_FOLLOWER},
      {PROJECTILE, HERD_LEADER},
  }};
};
