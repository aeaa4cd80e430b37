/*
 * Works out a clip's rate, channels, frame count and length from the header fields of a WAV or Ogg
 * Vorbis file, without decoding a sample. LoadFile reads the whole file into memory, picks a
 * parser by its leading bytes rather than its extension, and hands that parser the clip to fill. A
 * parser ends either in Set, which writes the four values together, or in Fail, which leaves a
 * bare reason for LoadFile to prefix with the file name.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

// Bytes are put together one by one, low byte first, so the result depends on neither the
// machine's byte order nor the alignment of p. The caller makes sure the bytes exist.
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint64_t ReadU64(const uint8_t* p) { return ReadU32(p) | static_cast<uint64_t>(ReadU32(p + 4)) << 32; }

}  // namespace

// Reads the few header fields a clip needs from the file's bytes.
class AudioFileReader {
 public:
  AudioFileReader(AudioClip& clip, const std::vector<uint8_t>& bytes, std::string& error)
      : clip(&clip), bytes(&bytes), error(&error) {}

  // RIFF "WAVE": the "fmt " chunk gives rate, channels and frame size, the
  // "data" chunk's size the number of frames.
  bool Wav() {
    const std::vector<uint8_t>& b = *bytes;
    // Chunks start after the 12 bytes of RIFF, size and WAVE, which LoadFile has already checked.
    size_t at = 12;
    uint32_t rate = 0;
    uint16_t channels = 0;
    uint16_t blockAlign = 0;
    bool haveFormat = false;
    while (at + 8 <= b.size()) {
      const uint8_t* chunk = b.data() + at;
      uint32_t size = ReadU32(chunk + 4);
      if (std::memcmp(chunk, "fmt ", 4) == 0) {
        if (size < 16 || at + 8 + 16 > b.size()) return Fail("'fmt ' chunk is too short");
        channels = ReadU16(chunk + 10);
        rate = ReadU32(chunk + 12);
        blockAlign = ReadU16(chunk + 20);
        haveFormat = true;
      } else if (std::memcmp(chunk, "data", 4) == 0) {
        if (!haveFormat) return Fail("no 'fmt ' chunk before 'data'");
        if (channels == 0 || rate == 0 || blockAlign == 0)
          return Fail("'fmt ' chunk has a zero rate, channel count or frame size");
        // A data chunk cut short by the end of the file plays what is there.
        uint64_t available = b.size() - (at + 8);
        // With 4-byte frames at 44100 Hz, 176400 bytes give 44100 frames, one second; the division
        // drops a partial frame at the end.
        uint64_t dataBytes = size < available ? size : available;
        return Set(static_cast<int>(rate), channels, static_cast<long long>(dataBytes / blockAlign));
      }
      // A chunk of 5 bytes moves on by 8 + 5 + 1 = 14.
      at += 8 + static_cast<size_t>(size) + (size & 1);  // chunks are padded to even sizes
    }
    return Fail(haveFormat ? "no 'data' chunk" : "no 'fmt ' chunk");
  }

  // Ogg Vorbis: the first packet (identification header) gives rate and
  // channels, the granule position of the last page the number of frames.
  bool Ogg() {
    const std::vector<uint8_t>& b = *bytes;
    constexpr size_t pageHeader = 27;
    if (b.size() < pageHeader + 1) return Fail("Ogg page header is cut short");
    size_t segments = b[26];
    // The segment table takes one byte per segment, so a page with 1 segment has its packet at 28.
    size_t packet = pageHeader + segments;
    if (packet + 16 > b.size()) return Fail("Ogg first page is cut short");
    const uint8_t* id = b.data() + packet;
    if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0)
      return Fail("first Ogg packet is not a Vorbis identification header");
    int channels = id[11];
    uint32_t rate = ReadU32(id + 12);
    if (channels == 0 || rate == 0) return Fail("Vorbis header has a zero rate or channel count");
    // Goes backwards, so the first usable match is the last page. The size check at the top keeps
    // the subtraction from wrapping, and starting this far from the end keeps the granule bytes of
    // a match inside the buffer.
    for (size_t at = b.size() - pageHeader; at-- > 0;) {
      if (std::memcmp(b.data() + at, "OggS", 4) != 0) continue;
      uint64_t granule = ReadU64(b.data() + at + 6);
      if (granule == ~uint64_t{0}) continue;  // a page on which no packet ends
      return Set(static_cast<int>(rate), channels, static_cast<long long>(granule));
    }
    return Fail("no Ogg page gives the stream's length");
  }

 private:
  bool Set(int rate, int channels, long long frames) {
    clip->frequency = rate;
    clip->channels = channels;
    clip->samples = frames;
    // Both parsers reject a zero rate before this division. It is done in double because float
    // cannot hold every frame count above 16777216.
    clip->length = static_cast<float>(static_cast<double>(frames) / rate);
    return true;
  }
  bool Fail(const std::string& why) {
    *error = why;
    return false;
  }

  AudioClip* clip;
  const std::vector<uint8_t>* bytes;
  std::string* error;
};

// Members are initialised in declaration order, so samples is computed from the clamped length:
// 0.5 s at 44100 Hz gives 22050, a negative length gives 0.
AudioClip::AudioClip(std::string name, float lengthSeconds, int frequency, int channels)
    : name(std::move(name)),
      length(lengthSeconds > 0 ? lengthSeconds : 0),
      frequency(frequency),
      channels(channels),
      samples(static_cast<long long>(static_cast<double>(length) * frequency)) {}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& fullPath, std::string& error) {
  const std::string fileName = std::filesystem::path(fullPath).filename().string();
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) {
    error = fileName + ": cannot be opened";
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  auto clip = std::make_shared<AudioClip>();
  clip->name = std::filesystem::path(fullPath).stem().string();
  clip->fullPath = fullPath;
  AudioFileReader reader(*clip, bytes, error);
  bool ok = false;
  if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
    ok = reader.Wav();
  else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) ok = reader.Ogg();
  else error = "neither a WAV (RIFF WAVE) nor an Ogg file";
  if (!ok) {
    error = fileName + ": " + error;
    return nullptr;
  }
  return clip;
}

}  // namespace engine
