#pragma once
// A font file (TrueType or OpenType), kept whole in memory; the drawing
// backend opens its faces from these bytes at the sizes texts ask for.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font {
 public:
  explicit Font(std::vector<unsigned char> bytes) : bytes(std::move(bytes)) {}

  // Reads a font file; null with `error` set when it is missing, empty or not a font.
  static std::shared_ptr<Font> FromFile(const std::string& path, std::string& error);
  // True when the bytes start like a TrueType, OpenType or font collection file.
  static bool LooksLikeFont(const std::vector<unsigned char>& bytes);

  const std::vector<unsigned char>& Bytes() const { return bytes; }

 private:
  std::vector<unsigned char> bytes;
};

}  // namespace engine
