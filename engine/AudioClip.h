#pragma once
// A sound clip resource: an Ogg Vorbis file at "<path>.ogg" (the music) or a WAV file at
// "<path>.wav" (the effects). The clip knows its length; the audio backend decodes the samples
// when it first plays it.
#include <memory>
#include <string>

namespace engine {

class AudioClip {
 public:
  static constexpr const char* kExtension = ".wav";
  static constexpr const char* kCompressedExtension = ".ogg";
  static std::shared_ptr<const AudioClip> LoadResource(const std::string& path);
  static bool Exists(const std::string& path);  // in either kind of file

  AudioClip(std::string path, std::string file, float lengthSeconds)
      : _path(std::move(path)), _file(std::move(file)), _length(lengthSeconds) {}
  const std::string& Path() const { return _path; }  // resource path
  const std::string& File() const { return _file; }  // file on disk
  float Length() const { return _length; }           // seconds

 private:
  std::string _path, _file;
  float _length;
};

}  // namespace engine
