#pragma once
// A timeline of input events by frame number, read from a text file, one event a line:
//   60 key_down Up        120 key_up Up        90 key_press Escape   (down, up next frame)
//   200 tap 0.5 0.25      (pointer down, up the next frame)
//   210 pointer_down 0.5 0.75   230 pointer_move 0.6 0.7   240 pointer_up 0.6 0.7
//   300 pad_down A   310 pad_up A   320 pad_press Start   330 pad_axis lefty -0.8  (gamepad; +y up)
// Blank lines and lines starting with '#' are ignored. Positions are viewport coordinates.
// Frames run from 0 to kMaxFrame; each verb reads its own words, so new verbs can be added.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"

namespace engine {

class InputScript {
 public:
  // Beyond a year of play at 50 frames a second, and far from overflowing a frame + 1.
  static constexpr long kMaxFrame = 2'000'000'000;
  // Viewport positions are 0 to 1 on screen; this allows points well outside but finite.
  static constexpr float kMaxPosition = 1000;
  // None, with the line number and reason in error, when a line is malformed.
  static std::optional<InputScript> Parse(const std::string& text, std::string* error = nullptr);
  static std::optional<InputScript> LoadFile(const std::string& file, std::string* error = nullptr);

  void Add(long frame, const InputEvent& event) { _events[frame].push_back(event); }
  const std::vector<InputEvent>& EventsAt(long frame) const;
  const std::map<long, std::vector<InputEvent>>& All() const { return _events; }
  // The same timeline as text, in the format Parse reads.
  std::string ToText() const;

 private:
  std::map<long, std::vector<InputEvent>> _events;
};

}  // namespace engine
