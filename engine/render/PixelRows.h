#pragma once
// Puts a rectangle of 32-bit pixels onto another, copied or blended, mirrored or not, giving
// exactly the pixels SDL's software renderer gives for the same copy, four pixels at a time.
#include <cstdint>

namespace engine {

// src: the first pixel of the source rectangle (its top left as stored); dst: where the first
// pixel put goes. mirrorX: the destination's first column takes the source's last, and so on;
// mirrorY likewise for rows. Pitches are in bytes.
// blend: src is ARGB with alpha in the top byte, over a destination with the same colour
// channels. Alpha 0 leaves the destination pixel, 255 replaces it; otherwise each colour
// channel becomes s * a / 256 + d * (255 - a) / 256 and alpha s * 255 / 256 + d * (255 - a) / 256,
// each quotient rounded down. Not blending: the pixels are copied as they are.
void PutPixelRows(const std::uint8_t* src, int srcPitch, std::uint8_t* dst, int dstPitch, int width, int height,
                  bool blend, bool mirrorX, bool mirrorY);

}  // namespace engine
