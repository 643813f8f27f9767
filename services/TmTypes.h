#pragma once
// The records the promotion service and its session speak, and their JSON readers. Missing keys
// keep the defaults; a key of the wrong type makes the whole answer unreadable.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/PictureDecoder.h"

namespace Tamberlyn {

struct TmServiceDefinition {
  std::string id;   // the service's name
  std::string url;  // its base address
  std::string key;  // its access key
};

struct TmSessionSettings {
  std::vector<TmServiceDefinition> services;
};

struct TmApiRequestError {
  static constexpr std::int64_t ERR_JSON_PARSE_ERROR = -1000;
  static constexpr std::int64_t ERR_INIT_FAILED = -1001;
  static constexpr std::int64_t ERR_NOT_INITIALIZED = -1002;
  static constexpr std::int64_t ERR_SERVICE_NOT_AVAILABLE = -1003;
  static constexpr std::int64_t ERR_HTTP = -1;  // a failed HTTP exchange

  std::int64_t responseCode = 0;  // the HTTP status, or 0
  std::int64_t errorCode = 0;
  std::string message;
};

struct CrossPromoItem {
  std::string tmAppid;
  std::string storeAppId;
  std::string placementType;  // "@dynamic": resolved by a DynamicAd request
  std::string imageUrl;
  std::string imageEffectUrl;
  std::string imageOverlayUrl;
  std::string clickUrl;
  std::string creative;
  std::string campaign;
  bool adLabel = true;
  int instances = 1;   // weight in the random choice
  int duration = 60;   // seconds on screen
  std::string adDevId;
  float cpm = 0;
  std::string medium = "cp";
  // Downloaded pictures, not part of the JSON.
  std::shared_ptr<const engine::Picture> imageTexture;
  std::shared_ptr<const engine::Picture> imageEffectTexture;
  std::shared_ptr<const engine::Picture> imageOverlayTexture;

  static constexpr const char* DYNAMIC_PLACEMENT = "@dynamic";
  static constexpr int kMaxInstances = 100;  // a larger weight from the service is read as this
};

struct CrossPromoSet {
  std::string appid;
  std::string refresh;
  std::string order;
  // An item may stand in the list several times (its weight), as the same shared record.
  std::vector<std::shared_ptr<CrossPromoItem>> items;
};

// Where the app's identity at the service comes from: the resource "TamberlynAppSettings".
struct TamberlynAppSettings {
  std::string apiKey;  // developer id, "|", key
  std::string appIdAppStore, appIdGooglePlay, appIdWSA, appIdWebGL;
  bool enableAdTracking = true;
};

// JSON readers: true when text is a JSON object of the record's shape; otherwise why not.
bool ReadJson(const std::string& text, TmSessionSettings& out, std::string& error);
bool ReadJson(const std::string& text, CrossPromoSet& out, std::string& error);
bool ReadJson(const std::string& text, CrossPromoItem& out, std::string& error);
bool ReadJson(const std::string& text, TamberlynAppSettings& out, std::string& error);

}  // namespace Tamberlyn
