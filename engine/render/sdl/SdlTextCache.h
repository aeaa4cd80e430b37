#pragma once
// Text drawn with SDL_ttf: the faces opened at the sizes labels ask for, and
// every string rendered once into a texture and reused while it is shown. A
// string not drawn for a while is let go, so a changing counter does not pile
// up textures.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace engine {

class SdlBackend;

class SdlTextCache {
 public:
  // DejaVu Sans, the face of a label that names no font.
  static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Frames a string stays cached after it was last drawn.
  static constexpr long KeepFrames = 120;

  explicit SdlTextCache(SDL_Renderer* renderer);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // Draws `text` (with size markup) aligned in `box` (screen pixels, bottom-left
  // origin); sizes are in label units of `scale` pixels each. A null font is the
  // default face. Nothing is drawn when the face cannot be opened. A caret
  // byte of 0 or more draws a caret line before that byte of the first line
  // (an input field's plain text).
  void Draw(SdlBackend& backend, const std::shared_ptr<Font>& font, const std::string& text, int fontSize,
            float scale, TextAlignment alignment, Rect box, Color color, int caretByte = -1);
  // Ends a frame: strings unused for KeepFrames frames are let go.
  void EndFrame();

  size_t CachedStrings() const { return strings.size(); }

 private:
  struct Face {
    std::shared_ptr<Font> Source;  // keeps the bytes SDL_ttf reads from
    TTF_Font* Handle = nullptr;
  };
  struct Rendered {
    SDL_Texture* Native = nullptr;
    int Width = 0;
    int Height = 0;
    long LastUsed = 0;
  };
  using FaceKey = std::tuple<const Font*, int>;
  using StringKey = std::tuple<const Font*, int, std::string>;

  TTF_Font* FaceFor(const std::shared_ptr<Font>& font, int pixelSize);
  const Rendered* StringFor(const std::shared_ptr<Font>& font, TTF_Font* face, int pixelSize,
                            const std::string& text);

  SDL_Renderer* renderer;
  std::shared_ptr<Font> defaultFont;
  bool defaultFontMissing = false;
  std::map<FaceKey, Face> faces;
  std::map<StringKey, Rendered> strings;
  long frame = 0;
};

}  // namespace engine
