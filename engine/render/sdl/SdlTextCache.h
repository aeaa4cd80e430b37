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
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/sdl/TextMarkup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace engine {

class SdlBackend;

// The outline and shadow of a label, in label units.
struct TextStyle {
  int OutlineWidth = 0;
  Color OutlineColor;
  Vec2 ShadowOffset;  // x right, y down
  Color ShadowColor;
};

class SdlTextCache {
 public:
  // DejaVu Sans, the face of a label that names no font.
  static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Comfortaa Bold (Debian's fonts-comfortaa), the heavy rounded face of titles and buttons.
  static constexpr const char* DisplayFontPath = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
  // Frames a string stays cached after it was last drawn.
  static constexpr long KeepFrames = 120;

  explicit SdlTextCache(SDL_Renderer* renderer);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // Draws `text` (with size markup) aligned in `box` (screen pixels, bottom-left
  // origin); sizes are in label units of `scale` pixels each. A null font is the
  // default face. With a style the shadow goes first, then the outline (SDL_ttf's
  // outlined glyphs), then the letters. Nothing is drawn when the face cannot be
  // opened. A caret byte of 0 or more draws a caret line before that byte of the
  // first line (an input field's plain text).
  void Draw(SdlBackend& backend, const std::shared_ptr<Font>& font, const std::string& text, int fontSize, float scale,
            TextAlignment alignment, Rect box, Color color, const TextStyle& style = {}, int caretByte = -1);
  // The size in screen pixels `text` takes when drawn as Draw draws it (its widest
  // line, and its lines' heights added up); (0, 0) when the face cannot be opened.
  Vec2 Measure(const std::shared_ptr<Font>& font, const std::string& text, int fontSize, float scale);
  // The font a label is drawn in: its own, else the display face when it asks for
  // it; null stands for the default face.
  std::shared_ptr<Font> FontOf(const Text& label);
  // Ends a frame: strings unused for KeepFrames frames are let go.
  void EndFrame();

  size_t CachedStrings() const { return strings.size(); }

  // The display face, read once; null (the default face) with one error line when it is missing.
  const std::shared_ptr<Font>& DisplayFont();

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
  struct PlacedRun {
    TTF_Font* Face;
    int PixelSize;
    const std::string* Text;
  };
  struct Line {
    std::vector<PlacedRun> Runs;
    int Ascent = 0;
    int Height = 0;
    int Width = 0;
  };
  struct Block {
    std::vector<TextLine> Parsed;  // owns the runs' texts
    std::vector<Line> Lines;
    int Height = 0;
    bool Opened = true;  // every face could be opened
  };
  using FaceKey = std::tuple<const Font*, int, int>;                 // font, pixel size, outline
  using StringKey = std::tuple<const Font*, int, int, std::string>;  // the same, and the text

  // Where a caret before byte `caretByte` of a line sits, the line starting at `x`.
  static float CaretX(const std::vector<PlacedRun>& runs, size_t caretByte, float x);
  // Opens the faces of every line of `text` and measures each line.
  Block LayOut(const std::shared_ptr<Font>& font, const std::string& text, int fontSize, float scale);
  TTF_Font* FaceFor(const std::shared_ptr<Font>& font, int pixelSize, int outline = 0);
  const Rendered* StringFor(const std::shared_ptr<Font>& font, TTF_Font* face, int pixelSize, int outline,
                            const std::string& text);

  SDL_Renderer* renderer;
  std::shared_ptr<Font> defaultFont;
  bool defaultFontMissing = false;
  std::shared_ptr<Font> displayFont;
  bool displayFontTried = false;
  std::map<FaceKey, Face> faces;
  std::map<StringKey, Rendered> strings;
  long frame = 0;
};

}  // namespace engine
