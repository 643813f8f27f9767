/*
 * Turns script text into input events filed under frame numbers, and back into text. Parse reads
 * line by line and stops at the first bad one, so a caller gets the whole timeline or none;
 * LoadFile only adds the reading of the file. Events of one frame keep the order in which they
 * were added, and ToText writes them in that order.
 */
#include "engine/InputScript.h"

#include <cmath>
#include <sstream>

#include "engine/RegularFile.h"

namespace engine {

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string* error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  auto fail = [&](const std::string& why) -> std::optional<InputScript> {
    if (error) *error = "line " + std::to_string(lineNumber) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    ++lineNumber;
    std::istringstream words(line);
    std::string first;
    // Leading spaces are skipped by the extraction, so an indented '#' line is a comment too. A
    // '#' after an event is not: it is refused as an extra word.
    if (!(words >> first) || first[0] == '#') continue;
    long frame = 0;
    try {
      std::size_t used = 0;
      frame = std::stol(first, &used);
      // stol stops at the first character that does not fit and reports how many it used: "12x"
      // gives 12 with 2 of 3 used and is refused. Text with no number, or one too large for a
      // long, throws instead.
      if (used != first.size() || frame < 0 || frame > kMaxFrame)
        return fail("bad frame number \"" + first + "\" (0 to " + std::to_string(kMaxFrame) + ")");
    } catch (...) {
      return fail("bad frame number \"" + first + "\"");
    }
    std::string verb;
    words >> verb;
    // A press is a down and, a frame later, an up: both must fall within the script's frames.
    if ((verb == "key_press" || verb == "tap" || verb == "pad_press") && frame == kMaxFrame)
      return fail("\"" + verb + "\" at the last frame leaves no frame for its release (0 to " +
                  std::to_string(kMaxFrame - 1) + ")");
    InputEvent e;
    if (verb == "key_down" || verb == "key_up" || verb == "key_press") {
      std::string name;
      words >> name;
      e.key = KeyFromName(name);
      if (e.key == Key::Unknown) return fail("unknown key \"" + name + "\"");
      e.kind = verb == "key_up" ? InputEvent::Kind::KeyUp : InputEvent::Kind::KeyDown;
      script.Add(frame, e);
      // "90 key_press Up" becomes a down at 90 and an up at 91. The up joins the end of frame 91's
      // list as it stands now, so a later line "91 key_down Up" presses the key again after it,
      // while the same line placed earlier would be followed by the up.
      if (verb == "key_press") script.Add(frame + 1, {InputEvent::Kind::KeyUp, {}, e.key});
    } else if (verb == "tap" || verb == "pointer_down" || verb == "pointer_up" || verb == "pointer_move") {
      float x = 0, y = 0;
      if (!(words >> x >> y) || !std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kMaxPosition ||
          std::fabs(y) > kMaxPosition)
        return fail("expected a position x y (each -1000 to 1000)");
      e.position = {x, y};
      e.kind = verb == "pointer_up"     ? InputEvent::Kind::PointerUp
               : verb == "pointer_move" ? InputEvent::Kind::PointerMove
                                        : InputEvent::Kind::PointerDown;
      script.Add(frame, e);
      if (verb == "tap") script.Add(frame + 1, {InputEvent::Kind::PointerUp, e.position, Key::Unknown});
    } else if (verb == "pad_down" || verb == "pad_up" || verb == "pad_press") {
      std::string name;
      words >> name;
      e.button = PadButtonFromName(name);
      if (e.button == PadButton::Unknown) return fail("unknown gamepad button \"" + name + "\"");
      e.kind = verb == "pad_up" ? InputEvent::Kind::PadUp : InputEvent::Kind::PadDown;
      script.Add(frame, e);
      if (verb == "pad_press") script.Add(frame + 1, {InputEvent::Kind::PadUp, {}, Key::Unknown, e.button});
    } else if (verb == "pad_axis") {
      std::string name;
      words >> name;
      e.axis = PadAxisFromName(name);
      if (e.axis == PadAxis::Unknown) return fail("unknown gamepad axis \"" + name + "\"");
      // Negating the range test also refuses NaN, for which both comparisons are false.
      if (!(words >> e.value) || !(e.value >= -1 && e.value <= 1)) return fail("expected an axis value from -1 to 1");
      e.kind = InputEvent::Kind::PadMove;
      script.Add(frame, e);
    } else {
      return fail("unknown event \"" + verb + "\"");
    }
    std::string extra;
    if (words >> extra) return fail("unexpected \"" + extra + "\"");
  }
  return script;
}

std::optional<InputScript> InputScript::LoadFile(const std::string& file, std::string* error) {
  std::string why;
  const auto text = ReadRegularFile(file, why);
  if (!text) {
    if (error) *error = "cannot read \"" + file + "\": " + why;
    return std::nullopt;
  }
  return Parse(*text, error);
}

// The shared empty list lets a frame without events return a reference too, without adding an
// entry to the map.
const std::vector<InputEvent>& InputScript::EventsAt(long frame) const {
  static const std::vector<InputEvent> none;
  auto it = _events.find(frame);
  return it == _events.end() ? none : it->second;
}

std::string InputScript::ToText() const {
  std::ostringstream out;
  // Nine significant digits bring any finite float back exactly when read again; the default six
  // could shift a position slightly. Presses and taps come out as their separate down and up
  // lines.
  out.precision(9);
  for (const auto& [frame, events] : _events)
    for (const auto& e : events) {
      out << frame << ' ';
      switch (e.kind) {
        case InputEvent::Kind::KeyDown: out << "key_down " << KeyName(e.key); break;
        case InputEvent::Kind::KeyUp: out << "key_up " << KeyName(e.key); break;
        case InputEvent::Kind::PointerDown: out << "pointer_down " << e.position.x << ' ' << e.position.y; break;
        case InputEvent::Kind::PointerUp: out << "pointer_up " << e.position.x << ' ' << e.position.y; break;
        case InputEvent::Kind::PointerMove: out << "pointer_move " << e.position.x << ' ' << e.position.y; break;
        case InputEvent::Kind::PadDown: out << "pad_down " << PadButtonName(e.button); break;
        case InputEvent::Kind::PadUp: out << "pad_up " << PadButtonName(e.button); break;
        case InputEvent::Kind::PadMove: out << "pad_axis " << PadAxisName(e.axis) << ' ' << e.value; break;
      }
      out << '\n';
    }
  return out.str();
}

}  // namespace engine
