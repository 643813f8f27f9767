#pragma once
// Turns the hits a cell recorded since its last update into damage and deaths, in a fixed
// order: a shield clears every weapon hit, claws come first, invincibility stops the rest, then
// swords, death requests and projectiles. A herd zombie's claw or sword that kills takes the
// victim over: a power-up for a cell of group 3, otherwise the killer's OnHerd.
class Cell;

class HitResolver {
 public:
  // True when a hit or a death was handled: the rest of the update's decisions are skipped.
  static bool Resolve(Cell& cell);

 private:
  static void ClawHit(Cell& cell);
  static void SwordHit(Cell& cell);
  static void TakeOver(Cell& victim, Cell& attacker);
  static void ClearHits(Cell& cell);
};
