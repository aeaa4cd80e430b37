/*
 * Turns the two directions into three perpendicular unit axes by cross products, then reads the
 * quaternion off the matrix they form.
 */
#include "game/core/LookRotation.h"

#include <cmath>

namespace game {

namespace {

// Lengths up to 1e-6 give the zero vector, which the caller tests to detect a direction it cannot
// use.
engine::Vec3 Normalized(engine::Vec3 v) {
  const float length = v.Length();
  return length > 1e-6f ? v / length : engine::Vec3{};
}

}  // namespace

engine::Quat LookRotation(engine::Vec3 forward, engine::Vec3 up) {
  const engine::Vec3 f = Normalized(forward);
  if (f == engine::Vec3{}) return {};
  engine::Vec3 r = Normalized(engine::Cross(up, f));
  // An up that is zero or parallel to f leaves no right axis, so world y stands in, or x when f is
  // itself nearly vertical.
  if (r == engine::Vec3{})
    r = Normalized(engine::Cross(std::fabs(f.Y) < 0.99f ? engine::Vec3{0, 1, 0} : engine::Vec3{1, 0, 0}, f));
  const engine::Vec3 u = engine::Cross(f, r);
  // The rotation matrix has columns r, u, f; its quaternion by the trace.
  const float m00 = r.X, m11 = u.Y, m22 = f.Z;
  engine::Quat q;
  const float trace = m00 + m11 + m22;
  // Each branch makes s four times the component it solves first, keeping the divisor away from
  // zero. A half turn about y has trace -1 and takes the m11 branch: s is 4, y is 1.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1) * 2;
    q = {(u.Z - f.Y) / s, (f.X - r.Z) / s, (r.Y - u.X) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
    q = {0.25f * s, (u.X + r.Y) / s, (f.X + r.Z) / s, (u.Z - f.Y) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
    q = {(u.X + r.Y) / s, 0.25f * s, (f.Y + u.Z) / s, (f.X - r.Z) / s};
  } else {
    const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
    q = {(f.X + r.Z) / s, (f.Y + u.Z) / s, 0.25f * s, (r.Y - u.X) / s};
  }
  return q;
}

}  // namespace game
