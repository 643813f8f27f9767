/*
 * Turns the service's JSON text into session, promotion and app settings records. Each ReadJson
 * overload passes Parse a small reader; Parse rejects unreadable text and non-objects, lets the
 * reader fill a fresh record through Take, TakeCount and List, and turns a standard exception
 * thrown on the way into the error text. The caller's record is assigned only after a full read,
 * so a failed one leaves it as it was.
 */
#include "services/TmTypes.h"

#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/JsonParse.h"

namespace Tamberlyn {
namespace {

using Json = nlohmann::json;

// Reads key into value when present; a present key of another type throws.
template <class T>
void Take(const Json& j, const char* key, T& value) {
  // An explicit null counts as missing. nlohmann's find also returns end() on a value that isn't
  // an object, so a list entry such as 5 yields a record of defaults instead of an error.
  if (auto it = j.find(key); it != j.end() && !it->is_null()) value = it->get<T>();
}

// A count from the answer, kept within [low, high] whatever number the service sends.
void TakeCount(const Json& j, const char* key, int& value, int low, int high) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  const double v = it->get<double>();
  // The range is tested on the double because casting one outside int's range is undefined. With
  // limits 0 and 100, 250 becomes 100, -3 becomes 0 and 2.9 is cut to 2; v != v holds only for
  // NaN.
  value = v != v ? low : v < low ? low : v > high ? high : static_cast<int>(v);
}

// A list from the answer, walked in place (no copy); anything else throws as a wrong type would.
const Json& List(const Json& j) {
  if (!j.is_array()) throw std::invalid_argument("a list was expected, not " + std::string(j.type_name()));
  return j;
}

void Read(const Json& j, CrossPromoItem& item) {
  Take(j, "tmAppid", item.tmAppid);
  Take(j, "storeAppId", item.storeAppId);
  Take(j, "placementType", item.placementType);
  Take(j, "imageUrl", item.imageUrl);
  Take(j, "imageEffectUrl", item.imageEffectUrl);
  Take(j, "imageOverlayUrl", item.imageOverlayUrl);
  Take(j, "clickUrl", item.clickUrl);
  Take(j, "creative", item.creative);
  Take(j, "campaign", item.campaign);
  Take(j, "adLabel", item.adLabel);
  TakeCount(j, "instances", item.instances, 0, CrossPromoItem::kMaxInstances);
  TakeCount(j, "duration", item.duration, 1, 24 * 3600);
  Take(j, "adDevId", item.adDevId);
  Take(j, "cpm", item.cpm);
  Take(j, "medium", item.medium);
}

template <class T, class F>
bool Parse(const std::string& text, T& out, std::string& error, F read) {
  // Through the depth-capped parser: a service can answer anything, nested as deep as it likes.
  std::optional<Json> parsed = engine::ParseJson(text, error);
  if (!parsed) {
    error = "the answer is not readable: " + error;
    return false;
  }
  const Json& j = *parsed;
  if (!j.is_object()) {
    error = "the answer is not a JSON object";
    return false;
  }
  try {
    T value;
    read(j, value);
    out = std::move(value);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace

bool ReadJson(const std::string& text, TmSessionSettings& out, std::string& error) {
  return Parse(text, out, error, [](const Json& j, TmSessionSettings& s) {
    if (auto it = j.find("services"); it != j.end() && !it->is_null())
      for (const Json& service : List(*it)) {
        TmServiceDefinition d;
        Take(service, "id", d.id);
        Take(service, "url", d.url);
        Take(service, "key", d.key);
        s.services.push_back(std::move(d));
      }
  });
}

bool ReadJson(const std::string& text, CrossPromoSet& out, std::string& error) {
  return Parse(text, out, error, [](const Json& j, CrossPromoSet& s) {
    Take(j, "appid", s.appid);
    Take(j, "refresh", s.refresh);
    Take(j, "order", s.order);
    if (auto it = j.find("items"); it != j.end() && !it->is_null())
      for (const Json& item : List(*it)) {
        auto record = std::make_shared<CrossPromoItem>();
        Read(item, *record);
        // Each entry is added once here, whatever its instances value; repeating it by weight
        // isn't done in this reader.
        s.items.push_back(std::move(record));
      }
  });
}

// Parse moves a fresh record over out, so a successful read also sets out's picture pointers to
// null and returns missing keys to their defaults.
bool ReadJson(const std::string& text, CrossPromoItem& out, std::string& error) {
  return Parse(text, out, error, [](const Json& j, CrossPromoItem& item) { Read(j, item); });
}

bool ReadJson(const std::string& text, TamberlynAppSettings& out, std::string& error) {
  return Parse(text, out, error, [](const Json& j, TamberlynAppSettings& s) {
    Take(j, "apiKey", s.apiKey);
    Take(j, "appIdAppStore", s.appIdAppStore);
    Take(j, "appIdGooglePlay", s.appIdGooglePlay);
    Take(j, "appIdWSA", s.appIdWSA);
    Take(j, "appIdWebGL", s.appIdWebGL);
    Take(j, "enableAdTracking", s.enableAdTracking);
  });
}

}  // namespace Tamberlyn
