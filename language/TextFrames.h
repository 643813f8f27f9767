#pragma once
// The label each text is shown in: its template, the label's font size and the widest line it
// has room for. A text's em is then characterSize x fontSize / 10 world units (the label's
// local units), so a line of the table fits when its measured width stays within the width, and
// reads when its capitals, at the label's scale, are tall enough on the screen.
#include <string>

#include "language/Texts.h"

namespace Orvane::Language {

struct TextFrame {
  const char* label;  // the template of the label, under Prefabs/Language/; "" for labels made in code
  int fontSize;
  float width;   // widest line, in the label's local units
  float height;  // tallest block of lines, in the label's local units
  float scale = 1;  // world units per local unit where the label is shown
};

class TextFrames {
 public:
  static const TextFrame& For(Texts::TEXTS text);
};

}  // namespace Orvane::Language
