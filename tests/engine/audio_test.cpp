/*
 * Builds small WAV and Ogg Vorbis files byte by byte and checks what the clip loader reads from
 * their headers, how it words its refusals and how the asset loader finds and caches clips. The
 * playback tests need no files: they put a one-second clip on a source in a world and tick it at
 * 60 frames a second, so positions and stops can be counted in frames. The null backend stands in
 * for a sound device and shows which voices and settings reached it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

using Bytes = std::vector<uint8_t>;

void Put(Bytes& b, const std::string& text) { b.insert(b.end(), text.begin(), text.end()); }
// Numbers go out lowest byte first, as both file formats want them, whatever the byte order of the
// machine. 0x0102 is written as 02 01, and bits above the lowest 16 are dropped.
void PutU16(Bytes& b, uint32_t v) {
  for (int i = 0; i < 2; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU64(Bytes& b, uint64_t v) {
  for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The size field holds the length without the padding, yet an odd body is followed by one zero
// byte so that the next chunk starts at an even offset. A reader has to skip that byte too.
void PutChunk(Bytes& b, const std::string& id, const Bytes& body) {
  Put(b, id);
  PutU32(b, static_cast<uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() & 1) b.push_back(0);
}

Bytes Format(uint32_t rate, uint16_t channels, uint16_t bits) {
  Bytes fmt;
  PutU16(fmt, 1);  // PCM
  PutU16(fmt, channels);
  PutU32(fmt, rate);
  // Bytes per second, then bytes per frame. For 44100 Hz, mono, 16 bits these are 88200 and 2.
  PutU32(fmt, rate * channels * bits / 8);
  PutU16(fmt, channels * bits / 8);
  PutU16(fmt, bits);
  return fmt;
}

// A RIFF WAVE file of `frames` frames; `extra` chunks go before the data.
Bytes Wav(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t frames, bool withExtraChunk = false) {
  Bytes body;
  Put(body, "WAVE");
  PutChunk(body, "fmt ", Format(rate, channels, bits));
  if (withExtraChunk) PutChunk(body, "LIST", Bytes(5, 'x'));  // odd size: padded to 6
  // The samples are all silence, as only their amount matters: 44100 mono frames of 16 bits make
  // 88200 bytes. The cast makes the product be computed in size_t.
  PutChunk(body, "data", Bytes(static_cast<size_t>(frames) * channels * bits / 8, 0));
  Bytes file;
  Put(file, "RIFF");
  // The RIFF size counts from "WAVE" on, without the 8 bytes of "RIFF" and the size itself.
  PutU32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

void PutOggPage(Bytes& b, uint64_t granule, const Bytes& packet) {
  Put(b, "OggS");
  b.push_back(0);  // version
  b.push_back(0);  // header type
  PutU64(b, granule);
  PutU32(b, 1);  // serial
  PutU32(b, 0);  // sequence
  PutU32(b, 0);  // checksum (not checked)
  // One segment, then its length. A length of 255 would mean that the packet goes on in a further
  // segment, so `packet` must stay under 255 bytes. With these two bytes the page header is 28
  // bytes long.
  b.push_back(1);
  b.push_back(static_cast<uint8_t>(packet.size()));
  b.insert(b.end(), packet.begin(), packet.end());
}

// An Ogg Vorbis stream: the identification header, then a page ending at `frames`.
Bytes Ogg(uint32_t rate, uint8_t channels, uint64_t frames) {
  Bytes id;
  id.push_back(1);
  Put(id, "vorbis");
  PutU32(id, 0);
  id.push_back(channels);
  PutU32(id, rate);
  Bytes more(16, 0);
  id.insert(id.end(), more.begin(), more.end());
  Bytes file;
  PutOggPage(file, 0, id);
  PutOggPage(file, frames, Bytes(40, 7));
  // Its position field is all ones, which is no frame count. The length has to come from the page
  // before it, where 144000 frames at 48000 Hz give 3 seconds.
  PutOggPage(file, ~uint64_t{0}, Bytes(10, 7));  // a page on which no packet ends
  return file;
}

// Gives each test a new folder with a "sounds" folder inside, laid out like a content root, and
// removes it afterwards.
class AudioFiles : public ::testing::Test {
 protected:
  AudioFiles() {
    root = (std::filesystem::temp_directory_path() / "rubout-audio-XXXXXX").string();
    // mkdtemp replaces the X characters in `root` itself, so `root` holds the real name from here
    // on. A constructor cannot use ASSERT, which returns a value-less failure, so the fault is
    // only recorded.
    if (!mkdtemp(root.data())) ADD_FAILURE() << "cannot create a temporary folder";
    std::filesystem::create_directories(std::filesystem::path(root) / "sounds");
  }
  ~AudioFiles() override { std::filesystem::remove_all(root); }

  std::string Write(const std::string& name, const Bytes& bytes) {
    std::string path = (std::filesystem::path(root) / "sounds" / name).string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be read as soon as Write returns.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  std::string root;
};

}  // namespace

TEST_F(AudioFiles, LengthComesFromTheHeader) {
  // Each length is frames divided by rate, for example 12000 / 8000 = 1.5. That case also has an
  // odd-sized chunk before the data, so it fails if the reader does not step over the padding
  // byte.
  struct Case {
    const char* Name;
    Bytes File;
    float Length;
    int Frequency, Channels;
  } cases[] = {
      {"mono16.wav", Wav(44100, 1, 16, 44100), 1.0f, 44100, 1},
      {"stereo8.wav", Wav(22050, 2, 8, 11025), 0.5f, 22050, 2},
      {"extra-chunk.wav", Wav(8000, 1, 16, 12000, true), 1.5f, 8000, 1},
      {"track.ogg", Ogg(48000, 2, 48000 * 3), 3.0f, 48000, 2},
  };
  for (const Case& c : cases) {
    std::string error;
    auto clip = AudioClip::LoadFile(Write(c.Name, c.File), error);
    ASSERT_NE(clip, nullptr) << c.Name << ": " << error;
    EXPECT_FLOAT_EQ(clip->Length(), c.Length) << c.Name;
    EXPECT_EQ(clip->Frequency(), c.Frequency) << c.Name;
    EXPECT_EQ(clip->Channels(), c.Channels) << c.Name;
    EXPECT_EQ(clip->Name(), std::filesystem::path(c.Name).stem().string());
  }
}

TEST_F(AudioFiles, BrokenFilesAreRefusedWithTheirFaultNamed) {
  Bytes noData = Wav(44100, 1, 16, 10);
  // 12 bytes for "RIFF", size and "WAVE", 8 for the chunk's id and size, and 16 for the format
  // itself. The RIFF size field still gives the old length.
  noData.resize(12 + 8 + 16);  // RIFF header and the fmt chunk only
  Bytes noFormat;
  Put(noFormat, "RIFF");
  PutU32(noFormat, 4 + 8 + 4);
  Put(noFormat, "WAVE");
  PutChunk(noFormat, "data", Bytes(4, 0));
  Bytes zeroRate = Wav(0, 1, 16, 10);
  Bytes notVorbis = Ogg(44100, 1, 100);
  // The page header fills offsets 0 to 27, so this overwrites the packet's first byte, the type 1
  // that stands before "vorbis".
  notVorbis[28] = 'x';  // the packet no longer says "vorbis"
  Bytes cutOgg = Ogg(44100, 1, 100);
  // Leaves the 28-byte page header and 2 bytes of the 32-byte packet it announces.
  cutOgg.resize(30);

  struct Case {
    const char* Name;
    Bytes File;
    const char* Fault;
  } cases[] = {
      {"text.wav", Bytes{'h', 'e', 'l', 'l', 'o'}, "neither a WAV"},
      {"no-data.wav", noData, "no 'data' chunk"},
      {"no-format.wav", noFormat, "no 'fmt ' chunk"},
      {"zero-rate.wav", zeroRate, "zero rate"},
      {"not-vorbis.ogg", notVorbis, "not a Vorbis identification header"},
      {"cut.ogg", cutOgg, "cut short"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(AudioClip::LoadFile(Write(c.Name, c.File), error), nullptr) << c.Name;
    EXPECT_NE(error.find(std::string(c.Name) + ": "), std::string::npos) << error;
    EXPECT_NE(error.find(c.Fault), std::string::npos) << error;
  }
  std::string error;
  EXPECT_EQ(AudioClip::LoadFile(root + "/sounds/missing.wav", error), nullptr);
  EXPECT_EQ(error, "missing.wav: cannot be opened");
}

TEST_F(AudioFiles, TheAssetLoaderLoadsClipsByContentPath) {
  Write("click.wav", Wav(44100, 1, 16, 4410));
  Write("bad.wav", Bytes{'R', 'I', 'F', 'F'});
  AssetLoader loader(root);
  // The loader has to know the clip type before the first Load below.
  RegisterAudioAssets(loader);

  std::string error;
  std::shared_ptr<AudioClip> clip = loader.Load<AudioClip>("sounds/click.wav", &error);
  ASSERT_NE(clip, nullptr) << error;
  // The clip keeps the path it was asked for, not the full path in the temporary folder.
  EXPECT_EQ(clip->Path(), "sounds/click.wav");
  EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
  // Compares pointers: a second load must return the same clip object, not an equal one.
  EXPECT_EQ(loader.Load<AudioClip>("sounds/click.wav"), clip);  // cached

  EXPECT_EQ(loader.Load<AudioClip>("sounds/bad.wav", &error), nullptr);
  EXPECT_NE(error.find("bad.wav"), std::string::npos) << error;
}

namespace {

// A world with one source on one object. `second` is a clip with a length and no file behind it,
// since these tests need only its one second.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    object = &world.Scenes().ActiveScene().CreateObject("Speaker");
    source = &object->AddComponent<AudioSource>();
  }
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) world.Tick(FrameTime);
  }
  // The cast is unchecked and relies on the world having a NullAudioBackend.
  NullAudioBackend& Backend() { return static_cast<NullAudioBackend&>(AudioSystem::Of(world).Backend()); }

  World world;
  SceneObject* object = nullptr;
  AudioSource* source = nullptr;
  std::shared_ptr<AudioClip> second = std::make_shared<AudioClip>("second", 1.0f);
};

}  // namespace

TEST_F(AudioSourceTest, ANonLoopingClipStopsWhenItsLengthHasPassed) {
  source->SetClip(second);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  // 59 frames are about 0.983 s, just short of the clip's end. The 60th reaches 1 s, stops the
  // source and puts its time back to 0.
  Frame(59);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 59 * FrameTime, 1e-4);
  Frame();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0);

  // Pitch 2 plays the clip in half the time.
  source->SetPitch(2);
  source->Play();
  // At pitch 2 each frame covers 2/60 s of the clip: 29 frames reach about 0.967 s and the 30th
  // the end.
  Frame(29);
  EXPECT_TRUE(source->IsPlaying());
  Frame();
  EXPECT_FALSE(source->IsPlaying());

  // Game time drives it: at time scale 0 nothing moves on.
  source->SetPitch(1);
  source->Play();
  world.GetClock().TimeScale = 0;
  Frame(120);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0);
}

TEST_F(AudioSourceTest, LoopingWrapsAndClearingTheLoopLetsThePassFinish) {
  source->SetClip(second);
  source->SetLoop(true);
  source->Play();
  // 90 frames are 1.5 s, so the position has wrapped once and stands at 0.5 s.
  Frame(90);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.5f, 1e-3);
  source->SetLoop(false);
  // Clearing the loop does not cut the pass short: from 0.5 s, 29 frames still play and the 30th
  // ends it.
  Frame(29);
  EXPECT_TRUE(source->IsPlaying());
  Frame();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionStopRewinds) {
  source->SetClip(second);
  source->Play();
  Frame(30);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  // A whole clip length goes by while paused. If the pause let time run on, the position would not
  // still be 0.5 s.
  Frame(60);
  EXPECT_NEAR(source->Time(), 0.5f, 1e-3);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  Frame(29);
  EXPECT_TRUE(source->IsPlaying());
  Frame();
  EXPECT_FALSE(source->IsPlaying());

  source->UnPause();  // not paused: nothing to go on with
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  Frame(10);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0);
  // Stop leaves nothing to resume, unlike Pause.
  source->UnPause();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AnotherClipStopsThePlayingOneTheSameClipDoesNot) {
  source->Play();  // no clip: nothing
  EXPECT_FALSE(source->IsPlaying());
  source->SetClip(second);
  source->Play();
  Frame(10);
  // Setting the clip it already has must neither stop nor rewind the source. Only a different one
  // does.
  source->SetClip(second);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 10 * FrameTime, 1e-4);
  source->SetClip(std::make_shared<AudioClip>("other", 2.0f));
  EXPECT_FALSE(source->IsPlaying());
  source->SetClip(nullptr);
  EXPECT_EQ(source->Clip(), nullptr);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndEverySettingReachesTheBackend) {
  source->SetClip(second);
  source->Play();
  source->SetVolume(1.5f);
  EXPECT_EQ(source->Volume(), 1);
  source->SetVolume(-1);
  EXPECT_EQ(source->Volume(), 0);
  source->SetVolume(0.25f);
  source->SetPitch(1.5f);
  source->SetLoop(true);
  EXPECT_EQ(Backend().VoiceCount(), 1);
  // No frame has run since the setters, so the settings must reach the playing voice at once and
  // not with the next tick.
  VoiceSettings told = Backend().SettingsOf(0);
  EXPECT_EQ(told.Volume, 0.25f);
  EXPECT_EQ(told.Pitch, 1.5f);
  EXPECT_TRUE(told.Loop);
}

TEST_F(AudioSourceTest, DisablingStopsPlayOnAwakeStartsAndDestroyFreesTheVoice) {
  source->SetClip(second);
  source->SetPlayOnAwake(true);
  source->Play();
  object->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  // Play is not called again: being made active starts the source because play-on-awake is set.
  object->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());

  // A stopped source keeps its voice. It is given back only with the object, and a frame is run
  // after Destroy before that is checked.
  EXPECT_EQ(Backend().VoiceCount(), 1);
  world.Destroy(*object);
  Frame();
  EXPECT_EQ(Backend().VoiceCount(), 0);
}

TEST(AudioRegistration, SourcesAreMadeByName) {
  ComponentRegistry registry;
  RegisterAudioComponents(registry);
  std::unique_ptr<Component> made = registry.Create("AudioSource");
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->TypeName(), "AudioSource");
  // TypeName is only a string, so the cast checks that the object made really is an AudioSource.
  EXPECT_NE(dynamic_cast<AudioSource*>(made.get()), nullptr);
}
