/*
 * Registers the drawings and clips of each pirate. For every kind of animation, addAnimation
 * builds a name, adds one drawing per frame under that name plus the frame number, then adds one
 * clip that refers to the same prefix and frame count. The still shapes reuse frame 0 of the idle
 * animation.
 */
#include "tools/artgen/PirateArt.h"

#include "tools/artgen/CharacterClips.h"
#include "tools/artgen/Figure.h"
#include "tools/artgen/Outfits.h"
#include "tools/artgen/Poses.h"

namespace artgen {
namespace {

constexpr int kPirates = 6;
constexpr Kind kPlainKinds[] = {Kind::Idle, Kind::Walk, Kind::Die, Kind::Swim, Kind::Still};
// Die and Swim are missing here, so those animations exist only in the plain form, even for
// pirates with a sword.
constexpr Kind kSwordKinds[] = {Kind::Idle, Kind::Walk, Kind::Attack, Kind::Still};

bool hasSword(int pirate) { return pirate == 1 || pirate == 2 || pirate == 5; }

DrawFn pirateDrawing(int pirate, bool sword, Kind kind, int frame) {
  const FigureStyle style = pirateOutfit(pirate, sword);
  const Pose pose = piratePose(kind, frame, style);
  // Style and pose are captured by value, so the drawing can run after this function has returned.
  return [style, pose](const Canvas& canvas) { Figure(canvas, style, pose).draw(); };
}

void addAnimation(ArtSet& art, int pirate, bool sword, Kind kind) {
  const std::string name = pirateResourceName(pirate, sword, kind);
  const std::string prefix = "Sprites/Anim/" + name;
  // An Attack without a sword would have 0 frames and give a clip with no pictures, which is why
  // kPlainKinds leaves Attack out.
  const int frames = pirateFrames(kind, sword);
  for (int frame = 0; frame < frames; ++frame) {
    art.addCharacter(prefix + "_" + std::to_string(frame), pirateDrawing(pirate, sword, kind, frame));
  }
  // Only attacks pass a strike frame; -1 stands for none.
  art.clips.push_back(characterClip(name, pirateIdName(pirate, sword, kind), prefix, kind, frames,
                                    kind == Kind::Attack ? kSwordStrikeFrame : -1));
}

}  // namespace

void addPirates(ArtSet& art) {
  for (int pirate = 1; pirate <= kPirates; ++pirate) {
    for (Kind kind : kPlainKinds) addAnimation(art, pirate, false, kind);
    if (hasSword(pirate)) {
      for (Kind kind : kSwordKinds) addAnimation(art, pirate, true, kind);
    }
    // The armed pirates' shapes carry their sword; pirates 3 and 6 always carry their gun.
    const std::string n = std::to_string(pirate);
    art.addCharacter("Sprites/Shapes/Pirate" + n, pirateDrawing(pirate, false, Kind::Idle, 0));
    if (hasSword(pirate)) {
      art.addCharacter("Sprites/Shapes/Pirate" + n + "Sword", pirateDrawing(pirate, true, Kind::Idle, 0));
    }
  }
}

}  // namespace artgen
