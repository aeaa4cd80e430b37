/*
 * Reads a font file whole and accepts it by its length and first four bytes, without examining the
 * tables behind them.
 */
#include "engine/ui/Font.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

bool Font::LooksLikeFont(const std::vector<unsigned char>& bytes) {
  if (bytes.size() < 12) return false;  // shorter than a font's table directory header
  // This signature contains zero bytes, so it is compared as raw bytes.
  constexpr unsigned char trueType[4] = {0, 1, 0, 0};
  if (std::memcmp(bytes.data(), trueType, 4) == 0) return true;
  for (const char* tag : {"OTTO", "true", "ttcf"})
    if (std::memcmp(bytes.data(), tag, 4) == 0) return true;
  return false;
}

std::shared_ptr<Font> Font::FromFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open the font file";
    return nullptr;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An empty file ends up here too, since fewer than 12 bytes fail the check.
  if (!LooksLikeFont(bytes)) {
    error = path + ": not a TrueType or OpenType font";
    return nullptr;
  }
  return std::make_shared<Font>(std::move(bytes));
}

}  // namespace engine
