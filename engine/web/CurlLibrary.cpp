#include "engine/web/CurlLibrary.h"

#include <string>

#include "engine/LateLibrary.h"
#include "engine/Log.h"

namespace engine {
namespace {

const CurlLibrary* Load() {
  std::string error;
  void* library = LateLibrary::Open(kCurlLibraryFile, &error);
  if (!library) {
    Log("Web: cannot open " + std::string(kCurlLibraryFile) + " (" + error + "); requests fail");
    return nullptr;
  }
  static CurlLibrary curl;
  bool found = true;
  const auto need = [&](const char* name, auto*& function) {
    if (LateLibrary::Find(library, name, function)) return;
    Log(std::string("Web: ") + kCurlLibraryFile + " has no " + name + "; requests fail");
    found = false;
  };
  need("curl_global_init", curl.global_init);
  need("curl_easy_init", curl.easy_init);
  need("curl_easy_cleanup", curl.easy_cleanup);
  need("curl_easy_setopt", curl.easy_setopt);
  need("curl_easy_getinfo", curl.easy_getinfo);
  need("curl_easy_strerror", curl.easy_strerror);
  need("curl_multi_init", curl.multi_init);
  need("curl_multi_cleanup", curl.multi_cleanup);
  need("curl_multi_add_handle", curl.multi_add_handle);
  need("curl_multi_remove_handle", curl.multi_remove_handle);
  need("curl_multi_perform", curl.multi_perform);
  need("curl_multi_info_read", curl.multi_info_read);
  need("curl_slist_append", curl.slist_append);
  need("curl_slist_free_all", curl.slist_free_all);
  if (!found) return nullptr;
  if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    Log("Web: libcurl failed to start; requests fail");
    return nullptr;
  }
  return &curl;
}

}  // namespace

const CurlLibrary* Curl() {
  static const CurlLibrary* const curl = Load();
  return curl;
}

}  // namespace engine
