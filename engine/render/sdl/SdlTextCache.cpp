/*
 * Turns label text into textured quads in screen pixels. Draw and Measure share LayOut, which
 * splits the markup into lines and runs and sizes them with faces from FaceFor, so measured and
 * drawn sizes come from the same numbers. Draw then gets a texture for each run from StringFor and
 * hands it to the backend. Faces stay open until the cache is destroyed, while string textures age
 * by a frame counter that EndFrame advances, so EndFrame has to be called once per frame.
 */
#include "engine/render/sdl/SdlTextCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/render/sdl/TextMarkup.h"

namespace engine {
namespace {

constexpr int MaxPixelSize = 1024;

int PixelsOf(int size, float scale) {
  return std::clamp(static_cast<int>(std::lround(static_cast<float>(size) * std::fabs(scale))), 1, MaxPixelSize);
}

// Both slots rely on TextAlignment's values running row by row from 0: value 5 gives 5 % 3 = 2
// (right) and 5 / 3 = 1 (middle).
int HorizontalSlot(TextAlignment a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int VerticalSlot(TextAlignment a) { return static_cast<int>(a) / 3; }    // 0 upper, 1 middle, 2 lower

}  // namespace

// Where a caret before byte `caretByte` of the line's text sits, the line starting at `x`.
float SdlTextCache::CaretX(const std::vector<PlacedRun>& runs, size_t caretByte, float x) {
  // Uses up the byte count run by run. With runs "ab" and "cde" and caret byte 3, the whole of
  // "ab" is added, then the width of "c". A byte past the end leaves the caret after the last run.
  for (const PlacedRun& run : runs) {
    size_t take = std::min(caretByte, run.Text->size());
    if (take > 0) {
      int width = 0, height = 0;
      TTF_SizeUTF8(run.Face, run.Text->substr(0, take).c_str(), &width, &height);
      x += static_cast<float>(width);
    }
    caretByte -= take;
    if (caretByte == 0) break;
  }
  return x;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer(renderer) {
  if (TTF_Init() != 0) Log::Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

// Textures and faces must go before TTF_Quit, and the renderer must still exist here because the
// textures belong to it.
SdlTextCache::~SdlTextCache() {
  for (auto& [key, rendered] : strings) SDL_DestroyTexture(rendered.Native);
  for (auto& [key, face] : faces) TTF_CloseFont(face.Handle);
  TTF_Quit();
}

const std::shared_ptr<Font>& SdlTextCache::DisplayFont() {
  if (!displayFontTried) {
    // Set before loading, so a missing file is neither read nor reported again.
    displayFontTried = true;
    std::string error;
    displayFont = Font::FromFile(DisplayFontPath, error);
    if (!displayFont) Log::Error("no display font for titles and buttons (" + error + "); they use the default face");
  }
  return displayFont;
}

TTF_Font* SdlTextCache::FaceFor(const std::shared_ptr<Font>& font, int pixelSize, int outline) {
  std::shared_ptr<Font> source = font;
  if (!source) {
    if (!defaultFont && !defaultFontMissing) {
      std::string error;
      defaultFont = Font::FromFile(DefaultFontPath, error);
      if (!defaultFont) {
        Log::Error("no default font for text labels: " + error);
        defaultFontMissing = true;
      }
    }
    source = defaultFont;
  }
  if (!source) return nullptr;
  // The outline is part of the key because it is a setting of the handle itself: plain and
  // outlined text of one size need separate handles.
  FaceKey key{source.get(), pixelSize, outline};
  if (auto found = faces.find(key); found != faces.end()) return found->second.Handle;
  const std::vector<unsigned char>& bytes = source->Bytes();
  // The stream reads the font's bytes in place, which is why the face entry stores `source` beside
  // the handle. The 1 passed to TTF_OpenFontRW makes SDL_ttf close the stream.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  TTF_Font* handle = stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
  if (!handle) Log::Error(std::string("cannot open a font face: ") + TTF_GetError());
  if (handle && outline > 0) TTF_SetFontOutline(handle, outline);
  // A face that failed is remembered as null, so the error is reported once.
  faces[key] = {source, handle};
  return handle;
}

const SdlTextCache::Rendered* SdlTextCache::StringFor(const std::shared_ptr<Font>& font, TTF_Font* face, int pixelSize,
                                                      int outline, const std::string& text) {
  StringKey key{font.get(), pixelSize, outline, text};
  if (auto found = strings.find(key); found != strings.end()) {
    // Marks the string as used in this frame, which restarts its time to live in EndFrame.
    found->second.LastUsed = frame;
    return &found->second;
  }
  // Rendered white; the label's colour tints it when drawn.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) {
    Log::Error(std::string("cannot render text '") + text + "': " + TTF_GetError());
    return nullptr;
  }
  SDL_Texture* native = SDL_CreateTextureFromSurface(renderer, surface);
  Rendered rendered{native, surface->w, surface->h, frame};
  SDL_FreeSurface(surface);
  if (!native) return nullptr;
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
  // Map entries do not move when others are added, so the pointer holds until EndFrame erases the
  // entry; Draw depends on this when it holds a run's letters and outline together.
  return &(strings[key] = rendered);
}

SdlTextCache::Block SdlTextCache::LayOut(const std::shared_ptr<Font>& font, const std::string& text, int fontSize,
                                         float scale) {
  Block block;
  block.Parsed = ParseSizeMarkup(text, fontSize);
  for (const TextLine& source : block.Parsed) {
    Line line;
    // An empty line has no run to take a height from, so it gets that of a face at its own size
    // and still takes up space.
    if (source.Runs.empty()) {
      TTF_Font* face = FaceFor(font, PixelsOf(source.Size, scale));
      if (!face) return {{}, {}, 0, false};
      line.Ascent = TTF_FontAscent(face);
      line.Height = TTF_FontLineSkip(face);
    }
    int descent = 0;
    for (const TextRun& run : source.Runs) {
      int pixels = PixelsOf(run.Size, scale);
      TTF_Font* face = FaceFor(font, pixels);
      if (!face) return {{}, {}, 0, false};
      int width = 0, height = 0;
      TTF_SizeUTF8(face, run.Text.c_str(), &width, &height);
      // Points into block.Parsed, so the block has to stay alive, and must not be copied and then
      // dropped, while its lines are in use.
      line.Runs.push_back({face, pixels, &run.Text});
      line.Width += width;
      line.Ascent = std::max(line.Ascent, TTF_FontAscent(face));
      descent = std::max(descent, -TTF_FontDescent(face));
      line.Height = std::max(line.Height, TTF_FontLineSkip(face));
    }
    // The tallest ascent and the deepest descent can come from different runs, and together exceed
    // the line skip of either face.
    line.Height = std::max(line.Height, line.Ascent + descent);
    block.Height += line.Height;
    block.Lines.push_back(std::move(line));
  }
  return block;
}

Vec2 SdlTextCache::Measure(const std::shared_ptr<Font>& font, const std::string& text, int fontSize, float scale) {
  const Block block = LayOut(font, text, fontSize, scale);
  int width = 0;
  for (const Line& line : block.Lines) width = std::max(width, line.Width);
  return {static_cast<float>(width), static_cast<float>(block.Height)};
}

// A label's own font wins over the face it asks for.
std::shared_ptr<Font> SdlTextCache::FontOf(const Text& label) {
  if (label.Font.Asset) return label.Font.Asset;
  return label.Face == TextFace::Display ? DisplayFont() : nullptr;
}

void SdlTextCache::Draw(SdlBackend& backend, const std::shared_ptr<Font>& font, const std::string& text, int fontSize,
                        float scale, TextAlignment alignment, Rect box, Color color, const TextStyle& style,
                        int caretByte) {
  auto pixelsOf = [&](int size) { return PixelsOf(size, scale); };
  // Measure every line first: alignment needs the whole block's size.
  const Block block = LayOut(font, text, fontSize, scale);
  if (!block.Opened) return;
  const std::vector<Line>& lines = block.Lines;
  const int blockHeight = block.Height;

  // Screen y grows upwards: lay the lines out from the top of the block down.
  float top = box.Y + box.Height;
  int vertical = VerticalSlot(alignment);
  // For a box at Y 100 of height 60 and a block of 40, the top is 160 for upper, 150 for middle
  // and 140 for lower. A block taller than the box spills out evenly when centred.
  if (vertical == 1) top -= (box.Height - static_cast<float>(blockHeight)) / 2;
  if (vertical == 2) top = box.Y + static_cast<float>(blockHeight);
  for (const Line& line : lines) {
    float x = box.X;
    int horizontal = HorizontalSlot(alignment);
    if (horizontal == 1) x += (box.Width - static_cast<float>(line.Width)) / 2;
    if (horizontal == 2) x += box.Width - static_cast<float>(line.Width);
    // Runs of different sizes share this baseline: with top 100 and ascents 30 and 20 it lies at
    // 70, and the runs start at 100 and 90.
    float baseline = top - static_cast<float>(line.Ascent);
    if (caretByte >= 0 && &line == &lines.front()) {
      float caretX = CaretX(line.Runs, static_cast<size_t>(caretByte), x);
      // A 42 pixel font gets a 3 pixel caret; below 28 pixels the minimum of 2 applies.
      float width = std::max(2.0f, static_cast<float>(pixelsOf(fontSize)) / 14.0f);
      backend.DrawRect(nullptr, {caretX, top - static_cast<float>(line.Height), width, static_cast<float>(line.Height)},
                       {0, 0, 1, 1}, color);
    }
    for (const PlacedRun& run : line.Runs) {
      const Rendered* rendered = StringFor(font, run.Face, run.PixelSize, 0, *run.Text);
      if (!rendered) continue;
      // A rendered string has its face's ascent above the baseline, top row first.
      float runTop = baseline + static_cast<float>(TTF_FontAscent(run.Face));
      const float w = static_cast<float>(rendered->Width);
      auto quad = [&](const Rendered& r, float left, float upper, Color tint) {
        float rw = static_cast<float>(r.Width), rh = static_cast<float>(r.Height);
        backend.DrawQuad(
            r.Native, {Vec2{left, upper - rh}, Vec2{left + rw, upper - rh}, Vec2{left + rw, upper}, Vec2{left, upper}},
            {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}, tint);
      };
      // The outlined glyphs are the letters grown by the outline on every side.
      const int outline = style.OutlineWidth > 0 ? std::max(1, pixelsOf(style.OutlineWidth)) : 0;
      const Rendered* ring = nullptr;
      if (outline > 0)
        if (TTF_Font* outlined = FaceFor(font, run.PixelSize, outline))
          ring = StringFor(font, outlined, run.PixelSize, outline, *run.Text);
      // Shifts the larger outlined texture left and up so its letters fall exactly under the plain
      // ones. Without a ring the shadow takes the shape of the bare letters.
      const float grow = ring ? static_cast<float>(outline) : 0;
      if (style.ShadowOffset.X != 0 || style.ShadowOffset.Y != 0) {
        // The style's y points down and the screen's up, hence the minus: offset (2, 3) at scale 2
        // moves the shadow by (4, -6).
        const float dx = style.ShadowOffset.X * std::fabs(scale), dy = -style.ShadowOffset.Y * std::fabs(scale);
        quad(ring ? *ring : *rendered, x - grow + dx, runTop + grow + dy, style.ShadowColor);
      }
      if (ring) quad(*ring, x - grow, runTop + grow, style.OutlineColor);
      quad(*rendered, x, runTop, color);
      // Advances by the plain width, so an outline does not spread the runs apart.
      x += w;
    }
    top -= static_cast<float>(line.Height);
  }
}

void SdlTextCache::EndFrame() {
  ++frame;
  for (auto it = strings.begin(); it != strings.end();) {
    // A string last drawn in frame 10 survives while the counter is at most 130 and is dropped
    // when it reaches 131.
    if (frame - it->second.LastUsed > KeepFrames) {
      SDL_DestroyTexture(it->second.Native);
      it = strings.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
