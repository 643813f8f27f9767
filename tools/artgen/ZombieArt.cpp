/*
 * Registers the zombies' drawings and animation clips. addZombies first adds one drawing per frame
 * for the looks each skin's folder holds, then builds the clips, which refer to frames by path,
 * and last adds single standing pictures. Both passes build their paths through framePrefix, so a
 * clip and its frames agree.
 */
#include "tools/artgen/ZombieArt.h"

#include "tools/artgen/CharacterClips.h"
#include "tools/artgen/Figure.h"
#include "tools/artgen/Outfits.h"
#include "tools/artgen/Poses.h"

namespace artgen {
namespace {

constexpr Kind kZombieKinds[] = {Kind::Idle, Kind::Walk, Kind::Attack, Kind::Die};

// "Sprites/Anim/Zombie{F}_{n}/Zombie1_{n}{Kind}": where the frames of look n in folder F live.
std::string framePrefix(int folder, int look, Kind kind) {
  return "Sprites/Anim/Zombie" + std::to_string(folder) + "_" + std::to_string(look) + "/Zombie1_" +
         std::to_string(look) + kindWord(kind);
}

DrawFn zombieDrawing(int look, int folder, Kind kind, int frame) {
  // Style and pose are worked out now and copied into the lambda, so drawing later needs nothing
  // from this call. The look comes first here but second in framePrefix; both are ints, so a swap
  // would still compile.
  const FigureStyle style = zombieOutfit(look, folder);
  const Pose pose = zombiePose(kind, frame, style);
  return [style, pose](const Canvas& canvas) { Figure(canvas, style, pose).draw(); };
}

// Folders of the skins that draw their own looks; the last skin's folder holds only looks 1 and 2.
bool folderHasLook(int folder, int look) { return folder != 8 || look <= 2; }

}  // namespace

void addZombies(ArtSet& art) {
  for (int skin = 0; skin < kSkinCount; ++skin) {
    const int folder = skinFolder(skin);
    for (int look = 1; look <= kZombieVariants; ++look) {
      if (!folderHasLook(folder, look)) continue;
      for (Kind kind : kZombieKinds) {
        if (!zombieHasKind(look, kind)) continue;
        for (int frame = 0; frame < zombieFrames(kind); ++frame) {
          art.addCharacter(framePrefix(folder, look, kind) + "_" + std::to_string(frame),
                           zombieDrawing(look, folder, kind, frame));
        }
      }
    }
  }
  for (int skin = 0; skin < kSkinCount; ++skin) {
    for (int variant = 1; variant <= kZombieVariants; ++variant) {
      for (Kind kind : kZombieKinds) {
        if (!zombieHasKind(variant, kind)) continue;
        // The clip is named after the variant, but its frames come from the source look, which
        // must be one that the skin's folder holds: main counts a missing frame as a failure.
        const int look = skinSourceVariant(skin, variant);
        art.clips.push_back(characterClip(zombieResourceName(skin, variant, kind), zombieIdName(variant, kind),
                                          framePrefix(skinFolder(skin), look, kind), kind, zombieFrames(kind),
                                          kind == Kind::Attack ? kZombieHitFrame : -1));
      }
    }
  }
  // Shapes: the standing zombie of each look, and four older looks from the other skins.
  for (int look = 1; look <= kZombieVariants; ++look) {
    art.addCharacter("Sprites/Shapes/Zombie1_" + std::to_string(look), zombieDrawing(look, 1, Kind::Idle, 0));
  }
  constexpr int kOlderLookFolders[] = {2, 3, 7, 6};
  for (int i = 0; i < 4; ++i) {
    // The name follows the position in the table, not the folder: Zombie3 is look 1 of folder 7.
    art.addCharacter("Sprites/Shapes/Zombie" + std::to_string(i + 1),
                     zombieDrawing(1, kOlderLookFolders[i], Kind::Idle, 0));
  }
}

}  // namespace artgen
