#pragma once
// One background tile's content: the index of its picture and the hazard placed on it.
#include <cstddef>

#include "game/Hazards.h"

class BinaryReader;
class BinaryWriter;

class SequencePart {
 public:
  static constexpr std::size_t kRecordBytes = 8;

  SequencePart() = default;
  SequencePart(int backgroundIndex, Hazards::HAZARD hazard) : BackgroundIndex(backgroundIndex), Hazard(hazard) {}

  void Save(BinaryWriter& writer) const;
  void Load(BinaryReader& reader);

  int BackgroundIndex = 0;  // the scroller's background picture and template
  Hazards::HAZARD Hazard = Hazards::HAZARD::HAZARD_NONE;
};
