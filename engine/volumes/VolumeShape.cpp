/*
 * Answers the overlap and ray questions about world-space spheres and boxes. Overlaps and RayEntry
 * look at the kinds and pass the work to one helper per case, with mixed pairs reduced to the
 * distance from the sphere's centre to the box. The overlap tests compare strictly, so touching
 * shapes stay apart.
 */
#include "engine/volumes/VolumeShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
float Sqr(float v) { return v * v; }

// Squared distance from a point to a box.
float SqrDistanceToBox(Vec3 p, const VolumeShape& box) {
  const Vec3 lo = box.Min(), hi = box.Max();
  // Clamping finds the box's nearest point, the centre itself when inside, which gives 0. With x =
  // 5 and a box from 0 to 2, this axis adds 9.
  return Sqr(p.x - std::clamp(p.x, lo.x, hi.x)) + Sqr(p.y - std::clamp(p.y, lo.y, hi.y)) +
         Sqr(p.z - std::clamp(p.z, lo.z, hi.z));
}

bool BoxesOverlap(const VolumeShape& a, const VolumeShape& b) {
  return std::fabs(a.centre.x - b.centre.x) < a.half.x + b.half.x &&
         std::fabs(a.centre.y - b.centre.y) < a.half.y + b.half.y &&
         std::fabs(a.centre.z - b.centre.z) < a.half.z + b.half.z;
}

// Solves t*t + 2*b*t + c = 0 for the nearer root, which holds only for a unit direction. From 5
// units away, aimed at the centre of a sphere of radius 2: c = 21, b = -5, disc = 4, so t = 3.
std::optional<float> RayEntrySphere(const VolumeShape& s, Vec3 origin, Vec3 direction) {
  const Vec3 m = origin - s.centre;
  const float c = Vec3::Dot(m, m) - s.radius * s.radius;
  if (c < 0) return std::nullopt;  // starts inside
  const float b = Vec3::Dot(m, direction);
  if (b > 0) return std::nullopt;  // outside and pointing away
  const float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  return std::max(0.0f, -b - std::sqrt(disc));
}

std::optional<float> RayEntryBox(const VolumeShape& box, Vec3 origin, Vec3 direction) {
  const Vec3 lo = box.Min(), hi = box.Max();
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  const float mn[3] = {lo.x, lo.y, lo.z};
  const float mx[3] = {hi.x, hi.y, hi.z};
  bool inside = true;
  // The ray is in the box while it is between both faces on every axis: enter keeps the latest
  // entry, leave the earliest exit. Starting enter at 0 rejects boxes behind the origin.
  float enter = 0, leave = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    if (o[i] <= mn[i] || o[i] >= mx[i]) inside = false;
    // Nearly parallel to these faces: no division, the ray stays between them or misses.
    if (std::fabs(d[i]) < 1e-9f) {
      if (o[i] < mn[i] || o[i] > mx[i]) return std::nullopt;
      continue;
    }
    float t1 = (mn[i] - o[i]) / d[i], t2 = (mx[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    leave = std::min(leave, t2);
    if (enter > leave) return std::nullopt;
  }
  // Known only after all three axes; without it an inside start would report a hit at 0.
  if (inside) return std::nullopt;
  return enter;
}
}  // namespace

Vec3 VolumeShape::Min() const {
  return kind == KIND::SPHERE ? centre - Vec3{radius, radius, radius} : centre - half;
}

Vec3 VolumeShape::Max() const {
  return kind == KIND::SPHERE ? centre + Vec3{radius, radius, radius} : centre + half;
}

bool VolumeShape::Overlaps(const VolumeShape& a, const VolumeShape& b) {
  if (a.kind == KIND::SPHERE && b.kind == KIND::SPHERE) {
    const Vec3 d = a.centre - b.centre;
    return Vec3::Dot(d, d) < Sqr(a.radius + b.radius);
  }
  if (a.kind == KIND::BOX && b.kind == KIND::BOX) return BoxesOverlap(a, b);
  const VolumeShape& sphere = a.kind == KIND::SPHERE ? a : b;
  const VolumeShape& box = a.kind == KIND::SPHERE ? b : a;
  return SqrDistanceToBox(sphere.centre, box) < Sqr(sphere.radius);
}

std::optional<float> VolumeShape::RayEntry(Vec3 origin, Vec3 direction, float maxDistance) const {
  const auto t = kind == KIND::SPHERE ? RayEntrySphere(*this, origin, direction) : RayEntryBox(*this, origin, direction);
  if (t && *t > maxDistance) return std::nullopt;
  return t;
}

}  // namespace engine
