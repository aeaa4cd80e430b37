#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/sdl/SdlMixerBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tools/soundgen/SoundList.h"

using namespace engine;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
const std::string SoundsDir = std::string(RUBOUT_SOURCE_DIR) + "/content/sounds";

std::shared_ptr<AudioClip> ContentClip(const std::string& name) {
  std::string error;
  std::shared_ptr<AudioClip> clip = AudioClip::LoadFile(SoundsDir + "/" + name + ".wav", error);
  EXPECT_NE(clip, nullptr) << error;
  return clip;
}

// SDL's dummy driver mixes on a thread with no sound card behind it.
class MixerTest : public ::testing::Test {
 protected:
  MixerTest() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    mixer = SdlMixerBackend::Open(error);
    if (!mixer) ADD_FAILURE() << "the dummy sound device did not open: " << error;
  }

  std::unique_ptr<SdlMixerBackend> mixer;
  std::shared_ptr<AudioClip> coin = ContentClip("coin");  // 0.5 s
};

// What the device's mixer itself was told, asked only in the ways that do not
// depend on how far its thread has got: a paused channel reads paused at once
// and a cut one silent at once, while a chunk played once runs out in real time.
bool MixerPaused(int voice) { return Mix_Paused(voice) != 0; }
bool MixerHalted(int voice) { return Mix_Playing(voice) == 0; }

}  // namespace

TEST_F(MixerTest, AClipSoundsUntilItsLengthHasPassedOnTheGameClock) {
  ASSERT_TRUE(mixer && coin);
  const auto voice = mixer->CreateVoice();
  mixer->Play(voice, coin, {0.5f, 1, false});
  EXPECT_TRUE(mixer->IsPlaying(voice));
  EXPECT_TRUE(mixer->IsSounding(voice));
  EXPECT_EQ(Mix_Volume(voice, -1), MIX_MAX_VOLUME / 2);

  mixer->Advance(0.3f);
  EXPECT_NEAR(mixer->Position(voice), 0.3f, 1e-5);
  EXPECT_TRUE(mixer->IsSounding(voice));

  // The game clock ends it, however far the device has got.
  mixer->Advance(0.2f);
  EXPECT_FALSE(mixer->IsPlaying(voice));
  EXPECT_EQ(mixer->Position(voice), 0);
  EXPECT_FALSE(mixer->IsSounding(voice));
  EXPECT_TRUE(MixerHalted(voice));
}

TEST_F(MixerTest, PauseHoldsTheChannelAndStopCutsIt) {
  ASSERT_TRUE(mixer && coin);
  const auto voice = mixer->CreateVoice();
  mixer->Play(voice, coin, {});
  mixer->Advance(0.1f);
  mixer->Pause(voice);
  EXPECT_TRUE(mixer->IsPaused(voice));
  EXPECT_FALSE(mixer->IsPlaying(voice));
  EXPECT_FALSE(mixer->IsSounding(voice));
  // Also in SDL's first millisecond, when this test usually gets here.
  EXPECT_TRUE(MixerPaused(voice));
  mixer->Advance(1.0f);
  EXPECT_NEAR(mixer->Position(voice), 0.1f, 1e-5);

  mixer->Resume(voice);
  EXPECT_TRUE(mixer->IsPlaying(voice));
  EXPECT_TRUE(mixer->IsSounding(voice));
  EXPECT_FALSE(MixerPaused(voice));

  mixer->Stop(voice);
  EXPECT_FALSE(mixer->IsPlaying(voice));
  EXPECT_FALSE(mixer->IsSounding(voice));
  EXPECT_TRUE(MixerHalted(voice));
  EXPECT_EQ(mixer->Position(voice), 0);
  // Play after a pause starts afresh.
  mixer->Play(voice, coin, {});
  mixer->Pause(voice);
  mixer->Play(voice, coin, {});
  EXPECT_TRUE(mixer->IsSounding(voice));
  EXPECT_EQ(mixer->Position(voice), 0);
}

TEST_F(MixerTest, InTheBackgroundEveryChannelHoldsAndOnlyThoseThatSoundedGoOn) {
  ASSERT_TRUE(mixer && coin);
  const auto sounding = mixer->CreateVoice(), pausedByGame = mixer->CreateVoice();
  mixer->Play(sounding, coin, {0.5f, 1, true});
  mixer->Play(pausedByGame, coin, {0.5f, 1, true});
  mixer->Pause(pausedByGame);
  mixer->Suspend(true);
  EXPECT_TRUE(MixerPaused(sounding));
  EXPECT_TRUE(MixerPaused(pausedByGame));
  mixer->Suspend(false);
  EXPECT_FALSE(MixerPaused(sounding));
  EXPECT_TRUE(MixerPaused(pausedByGame));
  EXPECT_TRUE(mixer->IsSounding(sounding));
}

TEST_F(MixerTest, LoopingFollowsTheSettingWhilePlaying) {
  ASSERT_TRUE(mixer && coin);
  const auto voice = mixer->CreateVoice();
  mixer->Play(voice, coin, {1, 1, true});
  mixer->Advance(0.6f);
  EXPECT_TRUE(mixer->IsSounding(voice));
  EXPECT_FALSE(MixerHalted(voice));  // the mixer repeats it by itself
  EXPECT_NEAR(mixer->Position(voice), 0.1f, 1e-5);

  // Looping switched off: this pass is the last.
  mixer->Configure(voice, {1, 1, false});
  mixer->Advance(0.35f);
  EXPECT_TRUE(mixer->IsSounding(voice));
  mixer->Advance(0.05f);
  EXPECT_FALSE(mixer->IsPlaying(voice));
  EXPECT_FALSE(mixer->IsSounding(voice));
  EXPECT_TRUE(MixerHalted(voice));

  // Switched on during a single pass: it goes round again.
  mixer->Play(voice, coin, {});
  mixer->Configure(voice, {1, 1, true});
  mixer->Advance(0.55f);
  EXPECT_TRUE(mixer->IsPlaying(voice));
  EXPECT_TRUE(mixer->IsSounding(voice));
  EXPECT_FALSE(MixerHalted(voice));  // started again, now repeating
  EXPECT_NEAR(mixer->Position(voice), 0.05f, 1e-5);
}

TEST_F(MixerTest, APitchPlaysAResampledCopyMadeOnce) {
  ASSERT_TRUE(mixer && coin);
  const auto voice = mixer->CreateVoice();
  mixer->Play(voice, coin, {1, 2, false});
  EXPECT_TRUE(mixer->IsSounding(voice));
  EXPECT_EQ(mixer->DecodedCount(), 2);  // the clip and its copy at double speed
  mixer->Advance(0.2f);
  EXPECT_NEAR(mixer->Position(voice), 0.4f, 1e-5);
  mixer->Advance(0.05f);
  EXPECT_FALSE(mixer->IsPlaying(voice));

  mixer->Play(voice, coin, {1, 2, false});
  mixer->Play(voice, coin, {1, 1, false});
  EXPECT_EQ(mixer->DecodedCount(), 2);
}

TEST_F(MixerTest, ClipsThatCannotSoundKeepTheirPlayTimeSilently) {
  ASSERT_TRUE(mixer);
  // A header the clip reader accepts, in a sample format the mixer cannot decode.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("rubout-sdl-audio-odd-" + std::to_string(getpid()) + ".wav")).string();
  {
    std::vector<uint8_t> wav(44 + 8000, 0);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&wav[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&wav[at], &v, 2); };
    std::memcpy(&wav[0], "RIFF", 4);
    put32(4, static_cast<uint32_t>(wav.size() - 8));
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 0x1234);  // no such format
    put16(22, 1);
    put32(24, 8000);
    put32(28, 16000);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&wav[36], "data", 4);
    put32(40, 8000);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  }
  std::string error;
  std::shared_ptr<AudioClip> odd = AudioClip::LoadFile(path, error);
  ASSERT_NE(odd, nullptr) << error;
  auto generated = std::make_shared<AudioClip>("generated", 0.25f);

  Log::Capture log;
  const auto voice = mixer->CreateVoice();
  for (int i = 0; i < 2; ++i) {
    mixer->Play(voice, odd, {});
    EXPECT_TRUE(mixer->IsPlaying(voice));
    EXPECT_FALSE(mixer->IsSounding(voice));
  }
  ASSERT_EQ(log.Lines().size(), 1u);  // said once, not at every play
  EXPECT_TRUE(log.Contains(std::filesystem::path(path).filename().string())) << log.Lines()[0];
  std::filesystem::remove(path);
  mixer->Advance(0.5f);
  EXPECT_FALSE(mixer->IsPlaying(voice));

  mixer->Play(voice, generated, {});
  EXPECT_TRUE(mixer->IsPlaying(voice));
  EXPECT_FALSE(mixer->IsSounding(voice));
  mixer->Advance(0.25f);
  EXPECT_FALSE(mixer->IsPlaying(voice));
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(MixerTest, VoicesBeyondTheFirstChannelsGetChannelsOfTheirOwn) {
  ASSERT_TRUE(mixer && coin);
  std::vector<AudioBackend::VoiceId> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(mixer->CreateVoice());
  for (auto voice : voices) mixer->Play(voice, coin, {});
  for (auto voice : voices) EXPECT_TRUE(mixer->IsSounding(voice)) << "voice " << voice;

  // A destroyed voice's channel falls silent and takes no more plays.
  mixer->DestroyVoice(voices[5]);
  EXPECT_FALSE(mixer->IsSounding(voices[5]));
  EXPECT_TRUE(MixerHalted(voices[5]));
  mixer->Play(voices[5], coin, {});
  EXPECT_FALSE(mixer->IsSounding(voices[5]));
  EXPECT_FALSE(mixer->IsPlaying(voices[5]));
}

TEST_F(MixerTest, OnlyOneMixerHoldsTheDeviceAtATime) {
  ASSERT_TRUE(mixer);
  std::string error;
  EXPECT_EQ(SdlMixerBackend::Open(error), nullptr);
  EXPECT_NE(error.find("already open"), std::string::npos) << error;
}

TEST_F(MixerTest, AnAudioSourceInTheWorldPlaysForItsClipsLengthInFrames) {
  ASSERT_TRUE(mixer && coin);
  SdlMixerBackend* backend = mixer.get();
  World world;
  world.AddSystem<AudioSystem>(std::move(mixer));
  AudioSource& source = world.Scenes().ActiveScene().CreateObject("Speaker").AddComponent<AudioSource>();
  source.SetClip(coin);
  source.Play();
  const auto voice = 0;  // the world's only voice
  for (int i = 0; i < 29; ++i) world.Tick(FrameTime);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(backend->IsSounding(voice));
  world.Tick(FrameTime);  // 30 frames of 1/60 s: the clip's half second
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FALSE(backend->IsSounding(voice));
  EXPECT_TRUE(MixerHalted(voice));
}

TEST(MixerFallback, WithoutADeviceTheGamePlaysSilentlyAndSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Log::Capture log;
  std::unique_ptr<AudioBackend> audio = SdlMixerBackend::OpenOrSilent();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_NE(audio, nullptr);
  EXPECT_NE(dynamic_cast<NullAudioBackend*>(audio.get()), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("no sound device")) << log.Lines()[0];

  // The silent backend keeps time all the same.
  const auto voice = audio->CreateVoice();
  audio->Play(voice, std::make_shared<AudioClip>("tick", 0.1f), {});
  audio->Advance(0.1f);
  EXPECT_FALSE(audio->IsPlaying(voice));
}

// The committed sounds: each one the generator lists is there with the rate and
// length it was rendered to, decodes in the mixer, and stays clear of full scale.
TEST_F(MixerTest, EveryGeneratedSoundLoadsWithTheLengthItWasWrittenWith) {
  ASSERT_TRUE(mixer);
  std::set<std::string> listed;
  const auto voice = mixer->CreateVoice();
  for (const soundgen::SoundFile& file : soundgen::SoundFiles) {
    SCOPED_TRACE(file.Name);
    listed.insert(std::string(file.Name) + ".wav");
    std::shared_ptr<AudioClip> clip = ContentClip(file.Name);
    if (!clip) continue;
    EXPECT_EQ(clip->Frequency(), file.Rate);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Samples(), file.Frames());
    EXPECT_NEAR(clip->Length(), file.Seconds, 1.0 / file.Rate);

    const int decodedBefore = mixer->DecodedCount();
    mixer->Play(voice, clip, {});
    EXPECT_EQ(mixer->DecodedCount(), decodedBefore + 1);
    EXPECT_TRUE(mixer->IsSounding(voice));

    // Samples start after the 44-byte header soundgen writes.
    std::ifstream in(clip->FullPath(), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 44 + 2 * static_cast<size_t>(file.Frames()));
    std::vector<double> samples;
    for (size_t at = 44; at + 1 < bytes.size(); at += 2) {
      int16_t sample;
      std::memcpy(&sample, &bytes[at], 2);
      samples.push_back(sample / 32768.0);
    }
    double peak = 0;
    for (double v : samples) peak = std::max(peak, std::abs(v));
    EXPECT_LT(peak, 0.9) << "too close to clipping";

    // No click: the first and last half millisecond stay near silence.
    const size_t edge = static_cast<size_t>(file.Rate / 2000);
    for (size_t i = 0; i < edge; ++i) {
      EXPECT_LT(std::abs(samples[i]), 0.05) << "starts on a large sample at " << i;
      EXPECT_LT(std::abs(samples[samples.size() - 1 - i]), 0.05) << "ends on a large sample " << i << " from the end";
    }

    // One loudness: the loudest 100 ms of every effect at the effects' level, the music 6 dB under.
    const size_t window = std::min(samples.size(), static_cast<size_t>(file.Rate / 10));
    double loudest = 0, sum = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      sum += samples[i] * samples[i];
      if (i >= window) sum -= samples[i - window] * samples[i - window];
      if (i + 1 >= window) loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    const double loudnessDb = 10 * std::log10(loudest);
    const bool music = file.Rate == soundgen::MusicRate;
    EXPECT_NEAR(loudnessDb, music ? soundgen::MusicLoudnessDb : soundgen::EffectLoudnessDb, 1.0)
        << (music ? "music" : "effect") << " at " << loudnessDb << " dBFS";
  }
  for (const auto& entry : std::filesystem::directory_iterator(SoundsDir))
    EXPECT_TRUE(listed.count(entry.path().filename().string())) << entry.path() << " is not a generated sound";
}
