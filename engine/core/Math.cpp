/*
 * Builds rotations and matrices, then applies, combines and inverts them. FromEuler chains
 * AngleAxis turns, ToEuler recovers equivalent angles, and TRS takes its columns from Rotate.
 * Rotate expects a unit quaternion, and products of both kinds apply their right operand first.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  float len = axis.Length();
  // A zero axis has no direction to normalise, so it yields the identity.
  if (len == 0) return {};
  axis = axis / len;
  // Quaternions store the half angle: 90 degrees about z gives Z and W both about 0.707.
  float half = degrees * DegToRad * 0.5f;
  float s = std::sin(half);
  return {axis.X * s, axis.Y * s, axis.Z * s, std::cos(half)};
}

Quat Quat::FromEuler(Vec3 d) {
  // Rotate about z first, then x, then y: q = qy * qx * qz.
  return AngleAxis(d.Y, {0, 1, 0}) * AngleAxis(d.X, {1, 0, 0}) * AngleAxis(d.Z, {0, 0, 1});
}

static float WrapDegrees(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // A tiny negative plus 360 can round to 360 itself, so values this close become 0.
  if (a >= 360.0f - 1e-4f) a = 0;
  return a;
}

Vec3 Quat::ToEuler() const {
  // Inverse of FromEuler for the z-x-y order.
  float sinX = 2 * (W * X - Y * Z);
  // Rounding can push this just past 1, where asin would return NaN.
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  if (std::fabs(sinX) < 0.9999f) {
    y = std::atan2(2 * (X * Z + W * Y), 1 - 2 * (X * X + Y * Y));
    z = std::atan2(2 * (X * Y + W * Z), 1 - 2 * (X * X + Z * Z));
  } else {  // gimbal lock: put everything into y
    // Here y and z turn about the same line, so only their combination survives: (90, 30, 10)
    // comes back as about (90, 20, 0).
    y = std::atan2(-2 * (X * Z - W * Y), 1 - 2 * (Y * Y + Z * Z));
    z = 0;
  }
  return {WrapDegrees(x * RadToDeg), WrapDegrees(y * RadToDeg), WrapDegrees(z * RadToDeg)};
}

Quat Quat::operator*(Quat o) const {
  return {W * o.X + X * o.W + Y * o.Z - Z * o.Y, W * o.Y - X * o.Z + Y * o.W + Z * o.X,
          W * o.Z + X * o.Y - Y * o.X + Z * o.W, W * o.W - X * o.X - Y * o.Y - Z * o.Z};
}

Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 u{X, Y, Z};
  Vec3 t = Cross(u, v) * 2.0f;
  return v + t * W + Cross(u, t);
}

Mat4 Mat4::TRS(Vec3 p, Quat q, Vec3 s) {
  Mat4 m;
  // Each column is where a scaled unit axis lands, so scale acts before rotation and position
  // comes last.
  Vec3 cx = q.Rotate({1, 0, 0}) * s.X, cy = q.Rotate({0, 1, 0}) * s.Y, cz = q.Rotate({0, 0, 1}) * s.Z;
  m.M[0] = cx.X, m.M[1] = cx.Y, m.M[2] = cx.Z, m.M[3] = 0;
  m.M[4] = cy.X, m.M[5] = cy.Y, m.M[6] = cy.Z, m.M[7] = 0;
  m.M[8] = cz.X, m.M[9] = cz.Y, m.M[10] = cz.Z, m.M[11] = 0;
  m.M[12] = p.X, m.M[13] = p.Y, m.M[14] = p.Z, m.M[15] = 1;
  return m;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int rw = 0; rw < 4; ++rw) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += At(rw, k) * o.At(k, c);
      r.At(rw, c) = sum;
    }
  return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  float x = At(0, 0) * p.X + At(0, 1) * p.Y + At(0, 2) * p.Z + At(0, 3);
  float y = At(1, 0) * p.X + At(1, 1) * p.Y + At(1, 2) * p.Z + At(1, 3);
  float z = At(2, 0) * p.X + At(2, 1) * p.Y + At(2, 2) * p.Z + At(2, 3);
  float w = At(3, 0) * p.X + At(3, 1) * p.Y + At(3, 2) * p.Z + At(3, 3);
  // A w of 0 cannot be divided by, so that point returns undivided.
  if (w != 0 && w != 1) return {x / w, y / w, z / w};
  return {x, y, z};
}

// Leaves out the translation column, so directions ignore position.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
  return {At(0, 0) * v.X + At(0, 1) * v.Y + At(0, 2) * v.Z, At(1, 0) * v.X + At(1, 1) * v.Y + At(1, 2) * v.Z,
          At(2, 0) * v.X + At(2, 1) * v.Y + At(2, 2) * v.Z};
}

Mat4 Mat4::Inverse() const {
  // Gauss-Jordan elimination with partial pivoting.
  float a[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      a[r][c] = At(r, c);
      a[r][c + 4] = r == c ? 1.0f : 0.0f;
    }
  for (int col = 0; col < 4; ++col) {
    // Taking the largest entry left in the column limits rounding error and avoids a zero pivot
    // where a row swap can.
    int pivot = col;
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    if (a[pivot][col] == 0) return {};  // singular: identity is the least surprising answer
    for (int c = 0; c < 8; ++c) std::swap(a[col][c], a[pivot][c]);
    float inv = 1.0f / a[col][col];
    for (int c = 0; c < 8; ++c) a[col][c] *= inv;
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      // Copied first, because the loop below overwrites a[r][col] before it reaches the right
      // half.
      float f = a[r][col];
      for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
    }
  }
  Mat4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out.At(r, c) = a[r][c + 4];
  return out;
}

}  // namespace engine
