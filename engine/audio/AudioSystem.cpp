/*
 * Moves the backend on by the clock's DeltaTime in the Input phase only, and finds or adds a
 * world's audio system on demand.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem() : AudioSystem(std::make_unique<NullAudioBackend>()) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend(std::move(backend)) {}

AudioSystem& AudioSystem::Of(World& world) {
  // A system over another backend has to be added before the first call here.
  if (AudioSystem* system = world.FindSystem<AudioSystem>()) return *system;
  return world.AddSystem<AudioSystem>();
}

void AudioSystem::Step(FramePhase phase) {
  if (phase != FramePhase::Input) return;
  backend->Advance(World::Current().GetClock().DeltaTime);
}

}  // namespace engine
