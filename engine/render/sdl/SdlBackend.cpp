/*
 * Draws frames through an SDL renderer, into a window or onto an offscreen surface. In a window
 * the frame goes into a target texture of the window's pixel size, with the screen scaled to fit
 * and centred in it, and EndFrame copies that texture to the window; offscreen the surface itself
 * is the frame. BeginFrame has to come first, since it settles the frame's size and the scale and
 * viewport that later drawing relies on. Sprites and textured rectangles meet in DrawQuad, which
 * turns the engine's upward y into SDL's downward one.
 */
#include "engine/render/sdl/SdlBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Components are clamped and rounded on the way: 0.5 becomes 128, and anything above 1 becomes
// 255.
SDL_Color ToSdl(Color c) {
  Color32 bytes = Color32::FromColor(c);
  return {bytes.R, bytes.G, bytes.B, bytes.A};
}

// SDL keeps only its latest message, so this is called right after the failure, before any cleanup
// that could replace it.
std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

// Takes ownership of the handles, which the destructor releases. OpenWindow passes a window and no
// surface, CreateOffscreen the reverse, and the other methods tell the two modes apart by that.
SdlBackend::SdlBackend(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer, bool accelerated)
    : window(window),
      surface(surface),
      renderer(renderer),
      accelerated(accelerated),
      textures(std::make_unique<SdlTextureCache>(renderer)),
      texts(std::make_unique<SdlTextCache>(renderer)) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// The scale quality hint is read when a texture is created, so it is set before the renderer makes
// any.
std::unique_ptr<SdlBackend> SdlBackend::OpenWindow(const WindowSettings& settings, std::string& error) {
  SDL_Window* window =
      SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.Width,
                       settings.Height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = SdlError("cannot open the window");
    return nullptr;
  }
  // Sprites drawn smaller than their textures are filtered smoothly.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 vsync = settings.VSync ? SDL_RENDERER_PRESENTVSYNC : 0;
  bool accelerated = true;
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
  // A missing accelerated renderer is only a warning; the open fails when the software one cannot
  // be made either.
  if (!renderer) {
    Log::Warning(SdlError("no accelerated renderer, drawing in software"));
    accelerated = false;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!renderer) {
    error = SdlError("cannot create a renderer");
    // No backend exists yet to own the window, so it is released here.
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0) Log::Info(std::string("drawing with ") + info.name);
  return std::unique_ptr<SdlBackend>(new SdlBackend(window, nullptr, renderer, accelerated));
}

std::unique_ptr<SdlBackend> SdlBackend::CreateOffscreen(int width, int height, std::string& error) {
  // SDL_PIXELFORMAT_RGBA32 stores the bytes in the order R, G, B, A, the same as Color32, so
  // ReadPixels can copy rows as they are.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SdlError("cannot create the offscreen frame");
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    error = SdlError("cannot create the offscreen renderer");
    SDL_FreeSurface(surface);
    return nullptr;
  }
  auto backend = std::unique_ptr<SdlBackend>(new SdlBackend(nullptr, surface, renderer, false));
  // Set here because EnsureFrameTarget leaves the size of a surface frame alone.
  backend->frameWidth = surface->w;
  backend->frameHeight = surface->h;
  return backend;
}

SdlBackend::~SdlBackend() {
  // The caches hold textures of the renderer: they go first.
  texts.reset();
  textures.reset();
  if (frameTarget) SDL_DestroyTexture(frameTarget);
  // The renderer draws into the surface or the window, so it goes before either of them.
  SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  if (window) SDL_DestroyWindow(window);
}

// Runs at the start of each frame, so a resized window or screen is picked up there. False means
// there is no frame to draw into.
bool SdlBackend::EnsureFrameTarget() {
  int width = Screen::Width(), height = Screen::Height();
  if (surface) {
    // Offscreen the surface is the frame; it keeps the size it was made with.
    if (width != frameWidth || height != frameHeight)
      Log::Warning("the offscreen frame stays " + std::to_string(frameWidth) + "x" + std::to_string(frameHeight) +
                   " while the screen is " + std::to_string(width) + "x" + std::to_string(height));
    return true;
  }
  int outputWidth = 0, outputHeight = 0;
  // With a target texture bound, SDL would report that texture's size instead of the window's.
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
  outputWidth = std::max(outputWidth, 1);
  outputHeight = std::max(outputHeight, 1);
  frameWidth = width;
  frameHeight = height;
  // FitFrame reads frameWidth and frameHeight, so they are updated first. The target follows the
  // window's size, not the screen's: a new screen size alone changes `shown` but keeps the
  // texture.
  shown = FitFrame(outputWidth, outputHeight);
  if (frameTarget && outputWidth == targetWidth && outputHeight == targetHeight) return true;
  if (frameTarget) SDL_DestroyTexture(frameTarget);
  frameTarget =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, outputWidth, outputHeight);
  if (!frameTarget) {
    Log::Error(SdlError("cannot create the frame buffer"));
    targetWidth = targetHeight = 0;
    return false;
  }
  targetWidth = outputWidth;
  targetHeight = outputHeight;
  return true;
}

void SdlBackend::BeginFrame(Color background) {
  textures->ResetUploadCount();
  if (!EnsureFrameTarget()) return;
  SDL_Color c = ToSdl(background);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  if (frameTarget) {
    // Bars beside or above the screen where the window's shape differs, then
    // the screen's coordinates mapped onto its place in the window's pixels.
    SDL_SetRenderTarget(renderer, frameTarget);
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // For a 1080x1920 screen in a 1000x960 window, `shown` is 540 wide at x = 230, so the scale is
    // 0.5. SDL multiplies the viewport by the scale, so its x is given as 230 / 0.5 = 460.
    const float scale = shown.w / static_cast<float>(std::max(frameWidth, 1));
    SDL_RenderSetScale(renderer, scale, scale);
    const SDL_Rect place{static_cast<int>(std::lround(shown.x / scale)), static_cast<int>(std::lround(shown.y / scale)),
                         frameWidth, frameHeight};
    SDL_RenderSetViewport(renderer, &place);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    const SDL_Rect whole{0, 0, frameWidth, frameHeight};
    // SDL_RenderClear ignores the viewport and would paint the bars too, so the screen is filled
    // as a rectangle, placed relative to the viewport.
    SDL_RenderFillRect(renderer, &whole);
  } else {
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer);
  }
  // Blending is the state the drawing methods expect to find; DrawRect also puts it back after an
  // opaque fill.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void SdlBackend::DrawSprites(const DrawList& list, const Camera& camera) {
  // Lower left, lower right, upper right, upper left: the texture coordinates below and the
  // corners DrawQuad takes follow the same order.
  const std::array<Vec3, 4> unitCorners{Vec3{0, 0}, Vec3{1, 0}, Vec3{1, 1}, Vec3{0, 1}};
  for (const DrawItem& item : list.Items()) {
    SDL_Texture* native = textures->Prepare(item.SourceTexture);
    if (!native) continue;
    std::array<Vec2, 4> corners;
    for (size_t i = 0; i < 4; ++i)
      corners[i] = camera.WorldToScreenPoint(item.World.MultiplyPoint(unitCorners[i])).XY();
    // SDL's texture rows run from the texture's bottom row up, as the engine's do.
    float w = static_cast<float>(item.SourceTexture->Width()), h = static_cast<float>(item.SourceTexture->Height());
    const IntRect& r = item.SourceRect;
    // Pixels become fractions of the texture: columns 16 to 48 of a 64 pixel wide texture give
    // 0.25 and 0.75.
    float u0 = static_cast<float>(r.X) / w, u1 = static_cast<float>(r.Right()) / w;
    float v0 = static_cast<float>(r.Y) / h, v1 = static_cast<float>(r.Top()) / h;
    DrawQuad(native, corners, {Vec2{u0, v0}, Vec2{u1, v0}, Vec2{u1, v1}, Vec2{u0, v1}}, item.Tint);
  }
}

// Draws a textured rectangle (turned, mirrored or not) with SDL_RenderCopyExF,
// which every renderer draws exactly; false for quads that are no rectangle
// (skewed), which go through the triangle path. SDL's software triangles go
// wrong on large textures drawn with their rows reversed, as ours are.
static bool CopyRectangle(SDL_Renderer* renderer, SDL_Texture* texture, const std::array<SDL_FPoint, 4>& p,
                          const std::array<Vec2, 4>& uv, SDL_Color tint) {
  // Edges from corner 0, already in SDL's downward y: e1 runs along the sprite's bottom edge and
  // e3 up its left side.
  Vec2 e1{p[1].x - p[0].x, p[1].y - p[0].y}, e3{p[3].x - p[0].x, p[3].y - p[0].y};
  float width = e1.Length(), height = e3.Length();
  if (width <= 0 || height <= 0) return true;  // nothing to draw
  // The cosine of the angle between the edges: 0 for a right angle. The limit of 0.001 lets
  // through about 0.06 degrees of error.
  float skew = std::fabs(e1.X * e3.X + e1.Y * e3.Y) / (width * height);
  if (skew > 1e-3f) return false;
  int textureWidth = 0, textureHeight = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
  float u0 = uv[0].X * static_cast<float>(textureWidth), u1 = uv[1].X * static_cast<float>(textureWidth);
  float v0 = uv[0].Y * static_cast<float>(textureHeight), v3 = uv[3].Y * static_cast<float>(textureHeight);
  // SDL wants whole pixels and a positive size, so the smaller coordinate is the start, and a
  // reversed range is expressed through `flip` instead.
  SDL_Rect source{static_cast<int>(std::lround(std::min(u0, u1))), static_cast<int>(std::lround(std::min(v0, v3))),
                  static_cast<int>(std::lround(std::fabs(u1 - u0))), static_cast<int>(std::lround(std::fabs(v3 - v0)))};
  if (source.w <= 0 || source.h <= 0) return true;
  // SDL draws the source's left column along the rectangle's left and its top
  // row along the top, "down" being e1 turned a quarter clockwise.
  bool e3Down = e3.X * -e1.Y + e3.Y * e1.X > 0;
  // An upright 10x20 sprite has e1 = (10, 0) and e3 = (0, -20), so e3Down is false while v3 > v0,
  // and the copy is flipped vertically because the texture's rows run bottom up. Mirrored on x, e1
  // is (-10, 0): e3Down becomes true, and the half turn from `angle` does the work without a flip.
  int flip = (u1 < u0 ? SDL_FLIP_HORIZONTAL : 0) | ((v3 > v0) != e3Down ? SDL_FLIP_VERTICAL : 0);
  SDL_FPoint centre{(p[0].x + p[2].x) / 2, (p[0].y + p[2].y) / 2};
  // The unturned box around the quad's centre. SDL turns it about its middle when given no centre,
  // clockwise in degrees, which is the sense atan2 has with y pointing down.
  SDL_FRect target{centre.x - width / 2, centre.y - height / 2, width, height};
  double angle = std::atan2(e1.Y, e1.X) * 180.0 / 3.14159265358979323846;
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  int result =
      SDL_RenderCopyExF(renderer, texture, &source, &target, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  // The tint is state kept on the texture, so it is put back to white before the texture is drawn
  // again.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  // A failed copy still counts as handled, so the quad is not tried again as triangles.
  if (result != 0) Log::Error(SdlError("drawing a sprite failed"));
  return true;
}

// `corners` are in screen pixels with y up, and uv[i] is the texture coordinate at corners[i].
void SdlBackend::DrawQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
                          Color color) {
  SDL_Color tint = ToSdl(color);
  if (tint.a == 0) return;
  std::array<SDL_FPoint, 4> points{};
  // In a frame 1920 high, y = 100 becomes 1820.
  for (size_t i = 0; i < 4; ++i) points[i] = {corners[i].X, static_cast<float>(frameHeight) - corners[i].Y};
  if (texture && CopyRectangle(renderer, texture, points, uv, tint)) return;
  std::array<SDL_Vertex, 4> vertices{};
  for (size_t i = 0; i < 4; ++i) vertices[i] = {points[i], tint, {uv[i].X, uv[i].Y}};
  // Two triangles sharing the diagonal from corner 0 to corner 2.
  static constexpr int Indices[6] = {0, 1, 2, 0, 2, 3};
  if (SDL_RenderGeometry(renderer, texture, vertices.data(), 4, Indices, 6) != 0)
    Log::Error(SdlError("drawing a quad failed"));
}

void SdlBackend::DrawRect(const std::shared_ptr<Texture>& texture, Rect screen, Rect uv, Color color) {
  SDL_Texture* native = texture ? textures->Prepare(texture) : nullptr;
  // A texture that cannot be prepared is skipped; going on would draw a plain coloured rectangle
  // in its place.
  if (texture && !native) return;
  float x0 = screen.X, x1 = screen.X + screen.Width, y0 = screen.Y, y1 = screen.Y + screen.Height;
  if (!texture) {  // a plain rectangle is a fill, and an opaque one needs no blending
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    // SDL places a rectangle by its top edge, so y1 is the one turned over: Y = 100 and Height =
    // 50 in a frame 1920 high start at 1770.
    SDL_FRect area{x0, static_cast<float>(frameHeight) - y1, screen.Width, screen.Height};
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    if (SDL_RenderFillRectF(renderer, &area) != 0) Log::Error(SdlError("filling a rectangle failed"));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return;
  }
  // A negative uv width or height swaps the two ends, which shows the texture mirrored.
  float u0 = uv.X, u1 = uv.X + uv.Width, v0 = uv.Y, v1 = uv.Y + uv.Height;
  DrawQuad(native, {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}},
           {Vec2{u0, v0}, Vec2{u1, v0}, Vec2{u1, v1}, Vec2{u0, v1}}, color);
}

// The clip stays in force until the next call; null lifts it.
void SdlBackend::SetClip(const Rect* screen) {
  if (!screen) {
    SDL_RenderSetClipRect(renderer, nullptr);
    return;
  }
  // Whole pixels that cover the rectangle, in SDL's top-left origin.
  int x0 = static_cast<int>(std::floor(screen->X)), x1 = static_cast<int>(std::ceil(screen->X + screen->Width));
  int top = static_cast<int>(std::ceil(screen->Y + screen->Height)), bottom = static_cast<int>(std::floor(screen->Y));
  // X = 10.4 with a width of 20 covers columns 10 up to 31, so 21 pixels. A negative size is held
  // at zero.
  SDL_Rect clip{x0, frameHeight - top, std::max(x1 - x0, 0), std::max(top - bottom, 0)};
  SDL_RenderSetClipRect(renderer, &clip);
}

SDL_FRect SdlBackend::FitFrame(int areaWidth, int areaHeight) const {
  float scale = std::min(static_cast<float>(areaWidth) / static_cast<float>(std::max(frameWidth, 1)),
                         static_cast<float>(areaHeight) / static_cast<float>(std::max(frameHeight, 1)));
  float w = static_cast<float>(frameWidth) * scale, h = static_cast<float>(frameHeight) * scale;
  return {(static_cast<float>(areaWidth) - w) / 2, (static_cast<float>(areaHeight) - h) / 2, w, h};
}

void SdlBackend::EndFrame() {
  texts->EndFrame();
  textures->DropUnused();
  if (!frameTarget) {
    // SDL queues its drawing; the flush makes it reach the surface's pixels.
    SDL_RenderFlush(renderer);
    return;
  }
  // Drawing turns from the frame texture to the window itself. The texture keeps the frame after
  // presenting, which is where ReadPixels finds it.
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderSetScale(renderer, 1, 1);
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderCopy(renderer, frameTarget, nullptr, nullptr);  // pixel for pixel
  SDL_RenderPresent(renderer);
}

Texture SdlBackend::ReadPixels() {
  // Offscreen, the frame at the screen's size; in a window, the screen's place
  // in the window, at the window's size.
  const SDL_Rect area = surface
                            ? SDL_Rect{0, 0, frameWidth, frameHeight}
                            : SDL_Rect{static_cast<int>(std::lround(shown.x)), static_cast<int>(std::lround(shown.y)),
                                       static_cast<int>(std::lround(shown.w)), static_cast<int>(std::lround(shown.h))};
  const int width = area.w, height = area.h;
  Texture frame(std::max(width, 0), std::max(height, 0));
  // With nothing to read, the result is a transparent black texture of the size worked out above.
  if (width <= 0 || height <= 0 || (!surface && !frameTarget)) return frame;
  std::vector<Color32> rows(static_cast<size_t>(width) * height);
  int pitch = width * static_cast<int>(sizeof(Color32));
  if (surface) {
    SDL_RenderFlush(renderer);
    // Row by row, because the surface's pitch may be longer than the pixels of one row.
    for (int y = 0; y < height; ++y)
      SDL_memcpy(rows.data() + static_cast<size_t>(y) * width,
                 static_cast<const char*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                 static_cast<size_t>(pitch));
  } else {
    // SDL reads from the bound target, and `area` is in that texture's own pixels, so scale and
    // viewport are reset first.
    SDL_SetRenderTarget(renderer, frameTarget);
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetViewport(renderer, nullptr);
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, rows.data(), pitch) != 0)
      Log::Error(SdlError("cannot read the frame back"));
    SDL_SetRenderTarget(renderer, nullptr);
  }
  // SDL's rows run top first; a texture's bottom first.
  std::span<Color32> out = frame.WritablePixels();
  // With three rows, y = 0 takes SDL's row 2, the bottom one.
  for (int y = 0; y < height; ++y)
    std::copy_n(rows.begin() + static_cast<ptrdiff_t>(height - 1 - y) * width, width,
                out.begin() + static_cast<ptrdiff_t>(y) * width);
  frame.MarkDirty(frame.Bounds());
  return frame;
}

// Window points may differ from pixels on a high-DPI display, so the fit is worked out again from
// the window's size instead of using the member `shown`. With a 1080x1920 screen in a 1000x960
// window, (500, 0) becomes (540, 1920), the middle of the top edge. A point over a bar falls
// outside the screen's range and is not clamped.
Vec2 SdlBackend::WindowToScreen(Vec2 windowPoint) const {
  int width = 0, height = 0;
  if (window) SDL_GetWindowSize(window, &width, &height);
  // Offscreen there is no window, the size stays 0 and the point comes back unchanged.
  if (width <= 0 || height <= 0 || frameWidth <= 0 || frameHeight <= 0) return windowPoint;
  SDL_FRect shown = FitFrame(width, height);
  float x = (windowPoint.X - shown.x) / shown.w * static_cast<float>(frameWidth);
  float y = (windowPoint.Y - shown.y) / shown.h * static_cast<float>(frameHeight);
  return {x, static_cast<float>(frameHeight) - y};
}

}  // namespace engine
