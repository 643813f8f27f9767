#pragma once
// Libraries only some of the game's work needs (the sound mixer, the web client) are opened at
// run time instead of at program start, where loading them with their own dependencies held
// up the first frame by some 25 ms. A window run opens them on a background thread once its
// first frame is shown, so they are usually there by the time they are wanted. A library stays
// open until the program ends.
#include <initializer_list>
#include <string>

namespace engine {

namespace LateLibrary {

// Starts opening these libraries (by their file names, as the system's loader finds them), one
// after the other on a background thread. Names already opened or under way are left alone.
void OpenInBackground(std::initializer_list<const char*> names);

// The opened library, waiting while the background thread is still on it; null when it cannot
// be opened, with the loader's reason in *error.
void* Open(const char* name, std::string* error);

// Whether Open would answer at once: the library's opening has ended, well or not, or it was
// never started (Open then opens it on the caller's thread).
bool Finished(const char* name);

// A function of an opened library; null when the library has none of that name.
void* Function(void* library, const char* name);

// Resolves a function into a pointer of its declared type; false when it is missing.
template <class F>
bool Find(void* library, const char* name, F*& out) {
  out = reinterpret_cast<F*>(Function(library, name));
  return out != nullptr;
}

// A library's table of functions, filled one by one. When the library cannot be opened, or a
// function it must have is missing, "<subject>: ...; <without>" is logged and the table is not
// complete.
class FunctionTable {
 public:
  FunctionTable(const char* library, const char* subject, const char* without);
  template <class F>
  void Need(const char* name, F*& out) {
    if (_library && !Find(_library, name, out)) Missing(name);
  }
  // A function the library may lack; out stays null then.
  template <class F>
  void Want(const char* name, F*& out) {
    if (_library) Find(_library, name, out);
  }
  bool Complete() const { return _library && _complete; }

 private:
  void Missing(const char* name);
  std::string _name, _subject, _without;
  void* _library = nullptr;
  bool _complete = true;
};

}  // namespace LateLibrary

}  // namespace engine
