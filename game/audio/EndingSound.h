#pragma once
// A sound an ending makes: its clip plays once through the sound controller
// each time its object is switched on (a level's end lists show it on a win
// or a loss), so the sound setting holds for it as for every effect.
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/core/Collaborator.h"

namespace game {

class SoundController;

class EndingSound : public engine::Component {
  RUBOUT_COMPONENT(EndingSound)

 public:
  engine::AssetRef<engine::AudioClip> clip;
  float volume = 1;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  Collaborator<SoundController> sound{*this, "its sound is skipped"};
};

}  // namespace game
