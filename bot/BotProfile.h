#pragma once
// How well the bot plays: a handful of settings with named presets, chosen by `--bot NAME` and
// by the balance lab. The same bot plays every profile; a profile only changes how late it
// reacts, how often it decides, how much room it keeps from deadly places, whether it steers
// and uses cards, and how far past the screen it may look. Header-only, so the lab can check
// names without linking the game.
#include <optional>
#include <string>
#include <vector>

struct BotProfile {
  std::string name;
  bool steers = true;         // holds the steering keys; without it the herd goes where it goes
  bool usesCards = true;      // presses the power-up slots
  int reactionFrames = 0;     // sees pirates and deadly places this many frames late
  int decideEvery = 1;        // frames between two decisions; the keys stay as they were between
  float clearance = 0.75f;    // kept between the leader's centre and a deadly place
  // How far past the edges of the play camera's view it sees pirates and deadly places, in
  // world units: 0 is what a player sees.
  float beyondView = 0;

  static BotProfile Idle() {
    BotProfile p;
    p.name = "idle";
    p.steers = false;
    p.usesCards = false;
    return p;
  }
  static BotProfile Weak() {
    BotProfile p;
    p.name = "weak";
    p.usesCards = false;
    p.reactionFrames = 25;  // 0.5 s
    p.decideEvery = 15;     // 0.3 s
    p.clearance = 0.3f;
    return p;
  }
  static BotProfile Strong() {
    BotProfile p;
    p.name = "strong";
    return p;
  }
  static BotProfile StrongNoCards() {
    BotProfile p = Strong();
    p.name = "strong-nocards";
    p.usesCards = false;
    return p;
  }

  static std::vector<BotProfile> Presets() { return {Idle(), Weak(), Strong(), StrongNoCards()}; }
  // The preset of that name; none for a name no preset has.
  static std::optional<BotProfile> Named(const std::string& name) {
    for (BotProfile& p : Presets())
      if (p.name == name) return p;
    return std::nullopt;
  }
  // "idle, weak, strong, strong-nocards": for usage texts and errors.
  static std::string Names() {
    std::string out;
    for (const BotProfile& p : Presets()) out += (out.empty() ? "" : ", ") + p.name;
    return out;
  }
};
