/*
 * Samples timelines at a time and moves bone and slot properties towards the result. Apply runs
 * each timeline through KeyAt, Evaluate and Blend, while MixToSetup feeds Blend neutral values
 * instead, so both share one rule for combining keys with the setup pose. Attachment names cannot
 * be interpolated and bypass Blend. Blend starts from the skeleton's current values, so repeated
 * calls with a partial alpha accumulate unless the pose is set again in between.
 */
#include "engine/skeleton/Animation.h"

#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

float CubicBezier(float t, float p1, float p2) {
  float u = 1 - t;
  return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

// The shortest turn from one angle to another, in -180 to 180 degrees.
float AngleDelta(float from, float to) {
  // fmod keeps the sign of its input, leaving a value between -360 and 360 that one correction
  // brings into range: from 350 to 10 gives -340, then 20.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return delta;
}

// The timeline's values at `time`, interpolated between its keys.
void Evaluate(const Timeline& timeline, float time, float out[4]) {
  const size_t index = timeline.KeyAt(time);
  const Key& key = timeline.Keys[index];
  for (int i = 0; i < 4; ++i) out[i] = key.Values[i];
  // Holds the key's own values before the first key and from the last key on, where there is
  // nothing to interpolate.
  if (index + 1 >= timeline.Keys.size() || time <= key.Time) return;
  const Key& next = timeline.Keys[index + 1];
  const float span = next.Time - key.Time;
  if (span <= 0) return;
  const float fraction = key.Out.Apply((time - key.Time) / span);
  for (int i = 0; i < 4; ++i) out[i] = Lerp(key.Values[i], next.Values[i], fraction);
}

// Moves one bone or slot property `alpha` of the way to `values`.
void Blend(Skeleton& skeleton, const Timeline& timeline, const float values[4], float alpha) {
  if (timeline.Kind == TimelineKind::Color) {
    Slot& slot = skeleton.Slots()[static_cast<size_t>(timeline.Target)];
    Color target{values[0], values[1], values[2], values[3]};
    // Colour keys are absolute, unlike bone keys, which combine with the setup pose.
    slot.SlotColor = Lerp(slot.SlotColor, target, alpha);
    return;
  }
  Bone& bone = skeleton.Bones()[static_cast<size_t>(timeline.Target)];
  const BoneData& setup = bone.Data();
  switch (timeline.Kind) {
    // Turns the short way round, so the stored rotation may leave the 0 to 360 range; AngleDelta
    // copes with that on the next call.
    case TimelineKind::Rotate: bone.Rotation += AngleDelta(bone.Rotation, setup.Rotation + values[0]) * alpha; break;
    case TimelineKind::Translate:
      bone.X = Lerp(bone.X, setup.X + values[0], alpha);
      bone.Y = Lerp(bone.Y, setup.Y + values[1], alpha);
      break;
    case TimelineKind::Scale:
      bone.ScaleX = Lerp(bone.ScaleX, setup.ScaleX * values[0], alpha);
      bone.ScaleY = Lerp(bone.ScaleY, setup.ScaleY * values[1], alpha);
      break;
    default: break;
  }
}

}  // namespace

float Curve::Apply(float fraction) const {
  fraction = Clamp01(fraction);
  if (Type == Kind::Linear) return fraction;
  // The value holds until KeyAt itself moves on to the next key.
  if (Type == Kind::Stepped) return 0;
  // Find the bezier's parameter for this x by halving (x rises with t when
  // both control points lie within 0 to 1), then read its y.
  float low = 0, high = 1;
  // Each pass halves the interval, so 24 passes leave it 2^-24 wide, about 0.00000006.
  for (int i = 0; i < 24; ++i) {
    float mid = (low + high) / 2;
    if (CubicBezier(mid, X1, X2) < fraction) low = mid;
    else high = mid;
  }
  return CubicBezier((low + high) / 2, Y1, Y2);
}

size_t Timeline::KeyAt(float time) const {
  // Of several keys at the same time, the last one wins.
  size_t index = 0;
  while (index + 1 < Keys.size() && Keys[index + 1].Time <= time) ++index;
  return index;
}

void Animation::Apply(Skeleton& skeleton, float time, float alpha) const {
  for (const Timeline& timeline : Timelines) {
    if (timeline.Kind == TimelineKind::Attachment) {
      // Attachments switch rather than blend: the incoming animation's shows.
      if (alpha > 0)
        skeleton.Slots()[static_cast<size_t>(timeline.Target)].AttachmentName =
            timeline.Keys[timeline.KeyAt(time)].Attachment;
      continue;
    }
    float values[4];
    Evaluate(timeline, time, values);
    Blend(skeleton, timeline, values, alpha);
  }
}

void Animation::MixToSetup(Skeleton& skeleton, float alpha, const Animation& next) const {
  for (const Timeline& timeline : Timelines) {
    // The next animation's own Apply moves these properties; pulling them to setup as well would
    // disturb its blend.
    if (next.Keys(timeline.Kind, timeline.Target)) continue;
    const size_t target = static_cast<size_t>(timeline.Target);
    if (timeline.Kind == TimelineKind::Attachment) {
      // A name cannot be partly restored, so the old attachment stays until the mix is complete.
      if (alpha >= 1) skeleton.Slots()[target].AttachmentName = skeleton.Slots()[target].Data().SetupAttachment;
      continue;
    }
    float setup[4] = {0, 0, 0, 0};
    // Blend multiplies scale by the setup scale, so 1 is the neutral value here; 0 would shrink
    // the bone to nothing.
    if (timeline.Kind == TimelineKind::Scale) setup[0] = setup[1] = 1;
    if (timeline.Kind == TimelineKind::Color) {
      const Color c = skeleton.Slots()[target].Data().SetupColor;
      setup[0] = c.R, setup[1] = c.G, setup[2] = c.B, setup[3] = c.A;
    }
    Blend(skeleton, timeline, setup, alpha);
  }
}

bool Animation::Keys(TimelineKind kind, int target) const {
  for (const Timeline& timeline : Timelines)
    if (timeline.Kind == kind && timeline.Target == target) return true;
  return false;
}

}  // namespace engine
