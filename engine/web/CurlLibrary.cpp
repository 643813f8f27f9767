/*
 * Fills one static table of libcurl function pointers and starts libcurl on the first Curl() call;
 * later calls return the same pointer, or the same null after a failure.
 */
#include "engine/web/CurlLibrary.h"

#include "engine/LateLibrary.h"
#include "engine/Log.h"

namespace engine {
namespace {

const CurlLibrary* Load() {
  static CurlLibrary curl;
  LateLibrary::FunctionTable table(kCurlLibraryFile, "Web", "requests fail");
  table.Need("curl_global_init", curl.global_init);
  table.Need("curl_easy_init", curl.easy_init);
  table.Need("curl_easy_cleanup", curl.easy_cleanup);
  table.Need("curl_easy_setopt", curl.easy_setopt);
  table.Need("curl_easy_getinfo", curl.easy_getinfo);
  table.Need("curl_easy_strerror", curl.easy_strerror);
  table.Need("curl_multi_init", curl.multi_init);
  table.Need("curl_multi_cleanup", curl.multi_cleanup);
  table.Need("curl_multi_add_handle", curl.multi_add_handle);
  table.Need("curl_multi_remove_handle", curl.multi_remove_handle);
  table.Need("curl_multi_perform", curl.multi_perform);
  table.Need("curl_multi_info_read", curl.multi_info_read);
  table.Need("curl_slist_append", curl.slist_append);
  table.Need("curl_slist_free_all", curl.slist_free_all);
  // Comes before global_init, which is itself called through the table and could be null.
  if (!table.Complete()) return nullptr;
  // libcurl wants this before its other functions are used, so no caller gets the table until it
  // has succeeded.
  if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    Log("Web: libcurl failed to start; requests fail");
    return nullptr;
  }
  return &curl;
}

}  // namespace

const CurlLibrary* Curl() {
  // A local static is initialised once even if several threads arrive together, so Load() does not
  // run twice.
  static const CurlLibrary* const curl = Load();
  return curl;
}

}  // namespace engine
