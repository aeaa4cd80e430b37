/*
 * Holds the non-template helpers: plane angles, line tests and file access. The geometry functions
 * are static and report degenerate input through a zero or false result. GetAngleBetweenVectors
 * builds on GetAngleBetweenPos, and the Transform overload of GetForceVector on the Vec2 one. Only
 * SaveFileToLocal needs an instance, for its data folder.
 */
#include "game/core/Utility.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/Constants.h"

namespace game {

float Utility::GetAngleBetweenPos(engine::Vec2 pos1, engine::Vec2 pos2) {
  const float dx = pos2.X - pos1.X, dy = pos2.Y - pos1.Y;
  if (dx == 0 && dy == 0) return 0;  // no direction: no turn, rather than a NaN angle
  const float a = -DegreesPerRadian * std::atan(dx / dy);
  // atan covers only the upper half plane, so downward directions get half a turn more: dx = 1, dy
  // = -1 gives 45 + 180 = 225. Results therefore run from -90 to 270.
  return dy < 0 ? a + 180 : a;
}

float Utility::GetAngleOfVelocity(engine::Vec2 v) {
  if (v.Y > 0) return -DegreesPerRadian * std::atan(v.X / v.Y);
  if (v.Y < 0) return -DegreesPerRadian * std::atan(v.X / v.Y) + 180;
  return v.X > 0 ? 0.0f : 180.0f;
}

float Utility::GetAngleBetweenVectors(engine::Vec2 v1, engine::Vec2 v2) {
  const float d = std::fabs(GetAngleBetweenPos({}, v1) - GetAngleBetweenPos({}, v2));
  // The two angles can differ by more than half a turn: (1, 1) is -45 and (1, -1) is 225, so 270
  // folds to 90.
  return d > 180 ? 360 - d : d;
}

engine::Vec2 Utility::GetForceVector(engine::Vec2 origin, engine::Vec2 des) {
  const engine::Vec2 d = des - origin;
  const float length = d.Length();
  if (length <= 1e-5f) return {};
  return d / length;
}

engine::Vec2 Utility::GetForceVector(const engine::Transform* origin, const engine::Transform* des) {
  if (!origin || !des) return {};
  return GetForceVector(origin->Position().XY(), des->Position().XY());
}

bool Utility::AreLinesIntersecting(engine::Vec2 l1_p1, engine::Vec2 l1_p2, engine::Vec2 l2_p1, engine::Vec2 l2_p2,
                                   bool shouldIncludeEndPoints) {
  const engine::Vec2 a = l1_p2 - l1_p1, b = l2_p2 - l2_p1;
  const float d = a.X * b.Y - a.Y * b.X;
  if (d == 0) return false;
  // ua and ub are the crossing's fractions along the first and second segment. For (0,0)-(2,2) and
  // (0,2)-(2,0), d is -8 and both come to 0.5.
  const float ua = ((l1_p1.Y - l2_p1.Y) * b.X - (l1_p1.X - l2_p1.X) * b.Y) / d;
  const float ub = (a.X * (l1_p1.Y - l2_p1.Y) - a.Y * (l1_p1.X - l2_p1.X)) / d;
  constexpr float e = Constants::EPSILON;
  if (shouldIncludeEndPoints) return ua >= e && ua <= 1 - e && ub >= e && ub <= 1 - e;
  return ua > e && ua < 1 - e && ub > e && ub < 1 - e;
}

bool Utility::LineLineIntersection(engine::Vec3& intersection, engine::Vec3 linePoint1, engine::Vec3 lineVec1,
                                   engine::Vec3 linePoint2, engine::Vec3 lineVec2) {
  const engine::Vec3 q = linePoint2 - linePoint1;
  const engine::Vec3 c12 = engine::Cross(lineVec1, lineVec2);
  const engine::Vec3 c2 = engine::Cross(q, lineVec2);
  const float planar = engine::Dot(q, c12);
  const float sqrLength = engine::Dot(c12, c12);
  // The lines share a plane when q has no part along c12, and a tiny c12 means they are nearly
  // parallel. The second test also keeps the division below away from zero.
  if (std::fabs(planar) < 1e-4f && sqrLength > 1e-4f) {
    intersection = linePoint1 + lineVec1 * (engine::Dot(c2, c12) / sqrLength);
    return true;
  }
  intersection = {};
  return false;
}

int Utility::DirCount(const std::string& directory, const std::string& fileExtension) {
  std::error_code error;
  std::filesystem::directory_iterator it(directory, error);
  if (error) return 0;
  int count = 0;
  for (const auto& entry : it) {
    if (!entry.is_regular_file(error)) continue;
    // A substring match, so "js" also counts ".json" files.
    if (entry.path().extension().string().find(fileExtension) != std::string::npos) ++count;
  }
  return count;
}

bool Utility::SaveFileToLocal(std::span<const uint8_t> Data, const std::string& Name) const {
  const std::string path = persistentDataPath + "/" + Name;
  // An existing file is replaced. Folders are not created, so a missing one fails here and is
  // logged below.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(reinterpret_cast<const char*>(Data.data()), static_cast<std::streamsize>(Data.size()));
  if (!out) {
    engine::Log::Error("Utility: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace game
