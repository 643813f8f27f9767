// The web layer against a loopback server: answers arrive on the main thread at a poll, and
// hostile answers end as failures within their limits.
#include "engine/web/Web.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/web/PictureDecoder.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace engine;

// Polls until the response arrives or the wall-clock limit passes.
WebResponse Fetch(const WebRequest& request, double seconds = 10) {
  bool done = false;
  WebResponse out;
  Web::Get(request, [&](const WebResponse& r) {
    out = r;
    done = true;
  });
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The completion runs inside Poll on this thread, so the lambda can write the locals without a
  // lock. The short sleep keeps the wait from spinning while the answer is on its way.
  while (!done && std::chrono::steady_clock::now() < end) {
    Web::Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(done) << request.url;
  return out;
}

TEST(Web, SendsHeadersWithoutLineBreaksAndDeliversTheBodyAtAPoll) {
  LoopbackServer server;
  server.On("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
  // The second value tries to smuggle in a header of its own. The line break must be dropped and
  // the rest joined, giving "aInjected: yes" as one value.
  WebRequest request{server.Url("/hello"), {{"x-one", "1"}, {"x-two", "a\r\nInjected: yes"}}, {}};
  bool called = false;
  // This request is completed by the polls inside Fetch, so the flag it captures has to outlive
  // that call.
  Web::Get(request, [&](const WebResponse&) { called = true; });
  EXPECT_FALSE(called) << "completions only come from a poll";
  const WebResponse r = Fetch(request);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hi");
  // Both requests carry the same headers, so it does not matter which of them the server saw last.
  const auto seen = server.Requests("/hello").back();
  EXPECT_EQ(seen.Header("x-one"), "1");
  EXPECT_EQ(seen.Header("x-two"), "aInjected: yes");
  EXPECT_FALSE(seen.Has("Injected"));
}

struct HostileCase {
  const char* name;
  std::function<void(LoopbackServer&)> serve;
  const char* path;
  // A part of the expected error text. Some cases leave out the first letter, as in "imeout", so
  // that its capitalisation does not matter.
  const char* errorContains;
};
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileAnswers : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileAnswers, EndAsFailuresWithinTheirLimits) {
  LoopbackServer server;
  GetParam().serve(server);
  WebRequest request;
  request.url = server.Url(GetParam().path);
  request.limits.connectTimeoutMs = 1000;
  request.limits.totalTimeoutMs = 1500;
  // 64 KiB is 65536 bytes, so the 50 MiB answer is 800 times too long, while the slow answer stays
  // far below it and has to be stopped by the total time.
  request.limits.maxBytes = 64 * 1024;
  const auto start = std::chrono::steady_clock::now();
  const WebResponse r = Fetch(request);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.body.empty());
  EXPECT_NE(r.error.find(GetParam().errorContains), std::string::npos) << r.error;
  // The bound lies well under the 10 seconds Fetch would wait, so it shows that the request's own
  // limits ended it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

INSTANTIATE_TEST_SUITE_P(
    Web, HostileAnswers,
    ::testing::Values(
        HostileCase{"ServerError",
                    [](LoopbackServer& s) {
                      s.On("/x", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
                    },
                    "/x", "HTTP 500"},
        HostileCase{"FiftyMegabytes",
                    [](LoopbackServer& s) {
                      s.On("/x", [](const httplib::Request&, httplib::Response& res) {
                        res.set_content(std::string(50 * 1024 * 1024, 'x'), "text/plain");
                      });
                    },
                    "/x", "longer than"},
        HostileCase{"OneByteASecond",
                    [](LoopbackServer& s) {
                      s.On("/x", [](const httplib::Request&, httplib::Response& res) {
                        // The provider keeps returning success and does not mark the stream as
                        // done, so the answer has no end of its own.
                        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                          std::this_thread::sleep_for(std::chrono::milliseconds(1000));
                          return sink.write("x", 1);
                        });
                      });
                    },
                    "/x", "imeout"},
        HostileCase{"RedirectToAFile",
                    [](LoopbackServer& s) {
                      s.On("/x", [](const httplib::Request&, httplib::Response& res) {
                        res.set_redirect("file:///etc/passwd");
                      });
                    },
                    "/x", "rotocol"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Web, RefusesAddressesThatAreNotHttp) {
  // The last address has the right scheme but no host, and must be refused like the others.
  // Refusals also arrive through a poll, since Fetch waits for them.
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "", "http://"}) {
    const WebResponse r = Fetch(WebRequest{url, {}, {}});
    EXPECT_FALSE(r.ok) << url;
    EXPECT_NE(r.error.find("not an http(s) address"), std::string::npos) << url;
  }
}

// Builds the first 29 bytes of a PNG: signature, chunk length and type, then the 13 bytes of
// header data. There is no checksum, so ReadHeader has to accept a header without one.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string b = "\x89PNG\r\n\x1a\n";
  // The explicit length is needed because the literal starts with zero bytes, where a plain C
  // string would end.
  b += std::string("\0\0\0\x0dIHDR", 8);
  // PNG stores sizes with the high byte first: 640 is 0x280 and becomes 00 00 02 80.
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xFF);
  b += std::string("\x08\x06\0\0\0", 5);
  return b;
}

TEST(PictureDecoder, RefusesWhatIsNotASanePngOrJpeg) {
  int w = 0, h = 0;
  std::string error;
  EXPECT_TRUE(PictureDecoder::ReadHeader(PngHeader(640, 320), w, h, error));
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 320);
  // A JPEG frame header gives height before width: 00 20 is 32 and 00 40 is 64. "ab" is a separate
  // literal because its letters would otherwise be read as part of the hex escape before it.
  static const char kJpeg[] = "\xFF\xD8\xFF\xE0\x00\x04" "ab" "\xFF\xC0\x00\x11\x08\x00\x20\x00\x40";
  const std::string jpeg(kJpeg, sizeof kJpeg - 1);
  EXPECT_TRUE(PictureDecoder::ReadHeader(jpeg, w, h, error));
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 32);
  // The last JPEG has a segment length of 1, less than the two bytes the length field itself takes
  // up.
  for (const std::string& bad : {std::string("<html>not a picture</html>"), PngHeader(100000, 100000),
                                 PngHeader(0, 10), std::string("\xFF\xD8\xFF\xE0\x00\x01", 6), std::string()}) {
    EXPECT_FALSE(PictureDecoder::ReadHeader(bad, w, h, error));
    EXPECT_EQ(PictureDecoder::Decode(bad, error), nullptr);
    EXPECT_FALSE(error.empty());
  }
  // A header that passes over bytes that do not decode.
  EXPECT_EQ(PictureDecoder::Decode(PngHeader(4, 4) + "garbage", error), nullptr);
}

}  // namespace
