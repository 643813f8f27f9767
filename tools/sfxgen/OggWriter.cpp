/*
 * Encodes a mono float sound into an Ogg Vorbis file in one pass. Samples go to libvorbis in
 * blocks, come back as packets, are gathered into Ogg pages and are written out page by page. The
 * library state shared by these steps lives in one Encoder, whose destructor frees it on every
 * return path.
 */
#include "tools/sfxgen/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>

namespace sfxgen {
namespace {

// The encoder's state, released in the order libvorbis asks for.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  // Set once dsp, block and stream are initialised; after a refused quality the destructor clears
  // just info and comment.
  bool analysing = false;
  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (analysing) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  // A copy would make two destructors free the same library memory.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

void WritePage(std::ofstream& out, const ogg_page& page) {
  out.write(reinterpret_cast<const char*>(page.header), page.header_len);
  out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

bool WriteOgg(const std::filesystem::path& path, const Sound& sound, float quality) {
  std::error_code ec;
  // An error here is not reported itself: a folder that could not be made shows up as the failed
  // open below.
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    std::cerr << "bt_sfxgen: cannot write " << path << "\n";
    return false;
  }
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, 1, kSampleRate, quality) != 0) {
    std::cerr << "bt_sfxgen: the Vorbis encoder refuses quality " << quality << "\n";
    return false;
  }
  vorbis_comment_add_tag(&e.comment, "ENCODER", "bt_sfxgen");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  ogg_stream_init(&e.stream, 0x5EA5);  // a fixed serial number: the same sound gives the same bytes
  e.analysing = true;

  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &commentHeader);
  ogg_stream_packetin(&e.stream, &codeHeader);
  // Flushing forces the three headers out now, so that audio starts on a fresh page as Vorbis
  // requires.
  ogg_page page;
  while (ogg_stream_flush(&e.stream, &page) != 0) WritePage(out, page);

  constexpr std::size_t kBlock = 4096;
  std::size_t at = 0;
  bool ended = false;
  while (!ended) {
    // 10000 samples go in as 4096, 4096, 1808 and then 0, which marks the end.
    const std::size_t n = std::min(kBlock, sound.size() - at);
    if (n == 0) {
      vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
    } else {
      float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i) buffer[0][i] = sound[at + i];
      vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
      at += n;
    }
    // The encoder buffers its input, so one write may yield no block or several.
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
        ogg_stream_packetin(&e.stream, &packet);
        while (ogg_stream_pageout(&e.stream, &page) != 0) {
          WritePage(out, page);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
    if (n == 0) ended = true;
  }
  while (ogg_stream_flush(&e.stream, &page) != 0) WritePage(out, page);
  // Pushes buffered bytes out first, so the single check below also catches late write errors.
  out.flush();
  if (!out) {
    std::cerr << "bt_sfxgen: cannot write " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace sfxgen
