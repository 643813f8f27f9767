/*
 * Passes an address accepted by IsWebAddress to the opener set through SetAddressOpener, or to SDL
 * when none is set.
 */
#include "engine/UrlOpener.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/web/WebRequest.h"

namespace engine {
namespace {

std::function<bool(const std::string&)>& Opener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

bool SystemOpen(const std::string& url) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;  // headless: nobody to show it to
  // SDL returns 0 on success.
  return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace

bool OpenAddress(const std::string& url) {
  if (!IsWebAddress(url)) {
    // Cut to 80 characters to keep the log line short.
    Log("Open address: refused \"" + url.substr(0, 80) + "\" (only http and https are opened)");
    return false;
  }
  return Opener() ? Opener()(url) : SystemOpen(url);
}

void SetAddressOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }

}  // namespace engine
