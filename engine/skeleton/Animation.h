#pragma once
// An animation: timelines of keys, each timeline driving one property of one
// bone or slot. Bone keys are relative to the setup pose (rotation and
// translation are added to it, scale multiplies it), so all-zero keys (scale
// keys of 1) show the setup pose.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Skeleton;

// How a key eases into the next one.
struct Curve {
  enum class Kind { Linear, Stepped, Bezier };
  Kind Type = Kind::Linear;
  // Control points of a cubic bezier from (0, 0) to (1, 1); x within 0 to 1.
  float X1 = 0, Y1 = 0, X2 = 1, Y2 = 1;

  // Maps the fraction of time between two keys to the fraction of change.
  float Apply(float fraction) const;
};

enum class TimelineKind { Rotate, Translate, Scale, Color, Attachment };

struct Key {
  float Time = 0;
  float Values[4] = {0, 0, 0, 0};  // rotate: 1, translate and scale: 2, colour: 4
  std::string Attachment;          // attachment keys: the name to show, empty for none
  Curve Out;                       // from this key to the next
};

struct Timeline {
  TimelineKind Kind = TimelineKind::Rotate;
  int Target = 0;         // bone index, or slot index for colour and attachment
  std::vector<Key> Keys;  // at least one, in time order

  // The index of the last key at or before `time`; 0 before the first key.
  size_t KeyAt(float time) const;
};

class Animation {
 public:
  std::string Name;
  float Duration = 0;  // seconds
  std::vector<Timeline> Timelines;

  // Poses the skeleton as at `time` (seconds into the animation), moving each
  // keyed property `alpha` of the way from its current value (1 sets it).
  void Apply(Skeleton& skeleton, float time, float alpha) const;
  // Moves what this animation keys, and `next` does not, `alpha` of the way
  // back to the setup pose: what an animation being replaced hands back.
  void MixToSetup(Skeleton& skeleton, float alpha, const Animation& next) const;
  bool Keys(TimelineKind kind, int target) const;
};

}  // namespace engine
