// bonetide-promo-server: a small local stand-in for the promotion service, for designers and
// tests. It answers the session and "crosspromo" endpoints and serves the pictures of a folder,
// on 127.0.0.1 only.
//
//   bonetide-promo-server --folder DIR [--port N] [--key DEV|KEY]
//
// DIR/promos.json, when present, is the list the game receives ({"items": [...]}, with picture
// addresses written as "pictures/NAME.png"); without it every PNG in DIR becomes one promoted app.
// Point the game at it with the settings keys "[tm].accountUrl" = "http://127.0.0.1:N" and
// "[tm].apiKey" = the same DEV|KEY.
#include <httplib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

struct Options {
  fs::path folder;
  int port = 8765;
  std::string apiKey = "dev|local";
};

// Fills o over its defaults. An unknown option, or one without its value at the end of the line,
// returns false, and main then prints the usage.
bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--folder" && i + 1 < argc) o.folder = argv[++i];
    else if (a == "--port" && i + 1 < argc) o.port = std::atoi(argv[++i]);
    else if (a == "--key" && i + 1 < argc) o.apiKey = argv[++i];
    else return false;
  }
  // atoi gives 0 for text that is not a number, so the port range turns that away too. The key
  // needs its '|' because main takes the part after it.
  return !o.folder.empty() && o.port > 0 && o.port < 65536 && o.apiKey.find('|') != std::string::npos;
}

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, which the
// JSON parse in Promotions then discards.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The promoted apps: promos.json, or one app per PNG of the folder.
Json Promotions(const fs::path& folder, const std::string& base) {
  Json set;
  if (fs::is_regular_file(folder / "promos.json")) {
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, so a
    // typing slip in promos.json costs a message and an empty object, not the server.
    set = Json::parse(ReadFile(folder / "promos.json"), nullptr, false);
    if (set.is_discarded() || !set.is_object()) {
      std::fprintf(stderr, "promo-server: %s is not a JSON object\n", (folder / "promos.json").c_str());
      set = Json::object();
    }
  } else {
    set["items"] = Json::array();
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".png") continue;
      // The file name without its extension names the app: boat.png becomes "local.boat" with the
      // picture "pictures/boat.png".
      const std::string name = entry.path().stem().string();
      set["items"].push_back({{"tmAppid", "local." + name},
                              {"storeAppId", "local." + name},
                              {"imageUrl", "pictures/" + entry.path().filename().string()},
                              {"clickUrl", "https://orvane.example/" + name},
                              {"campaign", "local"},
                              {"creative", name},
                              {"duration", 10}});
    }
  }
  // Relative picture addresses point at this server.
  for (auto& item : set["items"])
    for (const char* key : {"imageUrl", "imageEffectUrl", "imageOverlayUrl"})
      if (item.contains(key) && item[key].is_string() && item[key].get<std::string>().rfind("http", 0) != 0)
        item[key] = base + item[key].get<std::string>();
  return set;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  // The folder is tested only after the options parse, so one usage message covers both cases.
  if (!ParseOptions(argc, argv, o) || !fs::is_directory(o.folder)) {
    std::fprintf(stderr, "usage: bonetide-promo-server --folder DIR [--port N] [--key DEV|KEY]\n");
    return 2;
  }
  const std::string base = "http://127.0.0.1:" + std::to_string(o.port) + "/";
  // The part after the first '|': "dev|local" gives "local", which the session request must send
  // as its key.
  const std::string sessionKey = o.apiKey.substr(o.apiKey.find('|') + 1);
  const std::string serviceKey = "crosspromo-local";

  httplib::Server server;
  // Wraps a handler so that it runs only when the request's x-functions-key matches; otherwise the
  // reply is 401 and the handler is not called. Key and handler are copied into the returned
  // function, as the server keeps it after this call has ended.
  auto keyed = [](const std::string& key, auto handler) {
    return [key, handler](const httplib::Request& req, httplib::Response& res) {
      if (req.get_header_value("x-functions-key") != key) {
        res.status = 401;
        return;
      }
      handler(req, res);
    };
  };
  // The first call of a client. The handlers here capture o, base and serviceKey by reference,
  // which holds because listen below keeps main, and so these variables, alive while requests are
  // served.
  server.Get("/api/StartSession", keyed(sessionKey, [&](const httplib::Request& req, httplib::Response& res) {
               std::printf("session for %s (new user: %s)\n", req.get_header_value("_appid").c_str(),
                           req.get_header_value("new-user").c_str());
               // Hands out the address and key for the next step: the crosspromo routes below
               // expect serviceKey, not the session key.
               const Json session = {
                   {"services", {{{"id", "crosspromo"}, {"url", base + "crosspromo/"}, {"key", serviceKey}}}}};
               res.set_content(session.dump(), "application/json");
             }));
  server.Get("/crosspromo/StartSession", keyed(serviceKey, [&](const httplib::Request&, httplib::Response& res) {
               // The folder is read again for each request, so changed pictures or an edited
               // promos.json show without a restart.
               res.set_content(Promotions(o.folder, base).dump(), "application/json");
             }));
  server.Get("/crosspromo/DynamicAd", keyed(serviceKey, [&](const httplib::Request&, httplib::Response& res) {
               const Json set = Promotions(o.folder, base);
               // "dynamic" is an optional entry of promos.json; without it the reply is an empty
               // object, so the client still gets valid JSON.
               Json item = set.contains("dynamic") ? set["dynamic"] : Json::object();
               res.set_content(item.dump(), "application/json");
             }));
  // Both reports are answered alike: the app and creative are printed and an empty object is sent.
  // The name is captured by value, since the loop variable is gone when a request comes; the
  // literal it points to lives on.
  for (const char* report : {"TrackImpression", "TrackClick"})
    server.Get(std::string("/crosspromo/") + report,
               keyed(serviceKey, [report](const httplib::Request& req, httplib::Response& res) {
                 std::printf("%s: %s / %s\n", report, req.get_header_value("cp-appid").c_str(),
                             req.get_header_value("creative").c_str());
                 std::fflush(stdout);
                 res.set_content("{}", "application/json");
               }));
  // Matches the "pictures/" prefix of the addresses that Promotions builds.
  server.set_mount_point("/pictures", o.folder.string());
  std::printf("promo-server: serving %s on %s\n", o.folder.c_str(), base.c_str());
  // listen blocks from here on, so without the flush a reader behind a pipe might not see the line
  // while the server runs.
  std::fflush(stdout);
  // Returns false when the port cannot be bound, for example because another program holds it.
  if (!server.listen("127.0.0.1", o.port)) {
    std::fprintf(stderr, "promo-server: cannot listen on 127.0.0.1:%d\n", o.port);
    return 1;
  }
  return 0;
}
