#pragma once
// Geometry, enumeration and serialization helpers offered to level and
// template code. Angles are in degrees, as the transforms take them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/storage/JsonRecord.h"
#include "game/core/EnumInfo.h"

namespace engine {
class Transform;
}

namespace game {

class Utility {
 public:
  static constexpr float DegreesPerRadian = 57.29578f;

  // The rotation about the view axis that turns an upward-pointing object at
  // pos1 towards pos2; 0 when the points coincide.
  static float GetAngleBetweenPos(engine::Vec2 pos1, engine::Vec2 pos2);
  // The same rotation for the direction of a velocity.
  static float GetAngleOfVelocity(engine::Vec2 v);
  // The unsigned angle between two directions, 0 to 180.
  static float GetAngleBetweenVectors(engine::Vec2 v1, engine::Vec2 v2);
  // The unit vector from origin to des; zero when they are 1e-5 apart or closer.
  static engine::Vec2 GetForceVector(engine::Vec2 origin, engine::Vec2 des);
  // The same on the x and y of two transforms' world positions; zero when either is missing.
  static engine::Vec2 GetForceVector(const engine::Transform* origin, const engine::Transform* des);

  template <class E>
  static int GetEnumLength() {
    return static_cast<int>(EnumInfo<E>::Entries.size());
  }
  // A value of E drawn by index from `from` (included) to `to` (excluded; -1 means
  // the number of values), drawn again while it is one of `exceptValues`. A range
  // with no value left to draw gives the value at `from` (clamped into the
  // enumeration) instead of drawing for ever.
  template <class E>
  static E GetRandomEnum(engine::Random& random, int from = 0, int to = -1, std::span<const E> exceptValues = {}) {
    const auto& entries = EnumInfo<E>::Entries;
    const int count = static_cast<int>(entries.size());
    if (to < 0 || to > count) to = count;
    from = from < 0 ? 0 : from;
    std::vector<E> eligible;
    for (int i = from; i < to; ++i)
      if (!Contains(exceptValues, entries[static_cast<size_t>(i)].Value))
        eligible.push_back(entries[static_cast<size_t>(i)].Value);
    if (eligible.empty()) return entries[static_cast<size_t>(from < count ? from : count - 1)].Value;
    return eligible[static_cast<size_t>(random.Range(0, static_cast<int>(eligible.size())))];
  }

  // Whether two 2D segments cross. With end points included the crossing may
  // lie anywhere in [EPSILON, 1 - EPSILON] along both; otherwise strictly inside.
  // Parallel segments never cross.
  static bool AreLinesIntersecting(engine::Vec2 l1_p1, engine::Vec2 l1_p2, engine::Vec2 l2_p1, engine::Vec2 l2_p2,
                                   bool shouldIncludeEndPoints);
  // Where two 3D lines meet; false (and the zero vector) when they are skew or parallel.
  static bool LineLineIntersection(engine::Vec3& intersection, engine::Vec3 linePoint1, engine::Vec3 lineVec1,
                                   engine::Vec3 linePoint2, engine::Vec3 lineVec2);

  // Files of the folder whose extension contains `fileExtension`; 0 for a missing folder.
  static int DirCount(const std::string& directory, const std::string& fileExtension);

  // A record (anything with Fields) as bytes and back; none for a missing record
  // or for bytes that are not such a record.
  template <class T>
  static std::optional<std::vector<uint8_t>> ObjectToByteArray(const T* obj) {
    if (!obj) return std::nullopt;
    T record = *obj;  // Fields visits a record it may write to
    const std::string text = engine::JsonRecord::Write(record);
    return std::vector<uint8_t>(text.begin(), text.end());
  }
  template <class T>
  static std::optional<T> ByteArrayToObject(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    T obj{};
    const std::string text(bytes.begin(), bytes.end());
    if (!engine::JsonRecord::Read(text, obj)) return std::nullopt;
    return obj;
  }

  // The data folder files are saved to.
  explicit Utility(std::string persistentDataPath) : persistentDataPath(std::move(persistentDataPath)) {}
  // Writes the bytes to "<data folder>/<Name>"; false (logged) when it cannot.
  bool SaveFileToLocal(std::span<const uint8_t> Data, const std::string& Name) const;

 private:
  template <class E>
  static bool Contains(std::span<const E> values, E value) {
    for (E v : values)
      if (v == value) return true;
    return false;
  }

  std::string persistentDataPath;
};

}  // namespace game
