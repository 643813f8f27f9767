#pragma once
// Decoding downloaded pictures away from the main thread: a job is handed the picture's bytes,
// one worker thread decodes (and scales) them, and the callback runs on the main thread at a
// later poll of the web layer, as a download's completion does. A frame never waits for a decode.
#include <functional>
#include <memory>
#include <string>

#include "engine/web/PictureDecoder.h"

namespace engine {

class PictureJobs {
 public:
  // picture is none when the bytes were refused; error then says why.
  using Done = std::function<void(std::shared_ptr<const Picture> picture, const std::string& error)>;

  static void Decode(std::string bytes, int keptSide, Done done);
  // Runs the callbacks of the decodes that have finished (main thread).
  static void Deliver();
  // Decodes queued, running or waiting for delivery.
  static int Pending();
  // Waits for every decode and drops their callbacks (tests, the end of the program).
  static void Clear();
};

}  // namespace engine
