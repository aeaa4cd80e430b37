#pragma once
// The world's audio: owns the backend and advances it by the frame's game
// time at the start of each frame, before any component runs, so a component
// reading IsPlaying in frame F + n sees n frames of play of a sound started in
// frame F.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/FrameSystem.h"

namespace engine {

class World;

class AudioSystem : public FrameSystem {
 public:
  // A system over the silent backend.
  AudioSystem();
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

  // The world's audio system, added (over the silent backend) on first use.
  static AudioSystem& Of(World& world);

  AudioBackend& Backend() { return *backend; }
  const AudioBackend& Backend() const { return *backend; }

  void Step(FramePhase phase) override;

 private:
  std::unique_ptr<AudioBackend> backend;
};

}  // namespace engine
