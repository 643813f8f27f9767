#pragma once
// The label each text is shown in: its template, the label's font size and the widest line it
// has room for. A text's em is then characterSize x fontSize / 10 world units (the label's
// local units), so a line of the table fits when its measured width stays within the width.
#include <string>

#include "language/Texts.h"

namespace Orvane::Language {

struct TextFrame {
  const char* label;  // the template of the label, under Prefabs/Language/
  int fontSize;
  float width;   // widest line, in the label's local units
  float height;  // tallest block of lines, in the label's local units
};

class TextFrames {
 public:
  static const TextFrame& For(Texts::TEXTS text);
};

}  // namespace Orvane::Language
