#pragma once
// Draws frames with SDL2: into a window, or into memory for headless runs
// that take screenshots (no video device needed).
//
// A frame is drawn at the screen's size (Screen::Width() by Screen::Height())
// into a frame buffer of its own; the window shows it scaled to fit, with
// bars where the window's shape differs. Sprites are quads through the main
// camera; the interface pass (SdlUiPass) draws over them with DrawRect and
// the text cache.
#include <SDL.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/render/sdl/SdlTextCache.h"
#include "engine/render/sdl/SdlTextureCache.h"

namespace engine {

struct WindowSettings {
  int Width = 540;  // 9:16
  int Height = 960;
  std::string Title = "Rubout";
  bool VSync = true;
};

class SdlBackend : public RenderBackend {
 public:
  // Opens a resizable window with an accelerated renderer, or a software one
  // when there is none. The video subsystem must be initialised. Null with
  // `error` set when SDL refuses.
  static std::unique_ptr<SdlBackend> OpenWindow(const WindowSettings& settings, std::string& error);
  // Draws into memory at the given size with the software renderer.
  static std::unique_ptr<SdlBackend> CreateOffscreen(int width, int height, std::string& error);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void BeginFrame(Color background) override;
  void DrawSprites(const DrawList& list, const Camera& camera) override;
  void EndFrame() override;
  Texture ReadPixels() override;

  // Corners lower left, lower right, upper right, upper left, in screen pixels
  // (bottom-left origin); `uv` in SDL's texture coordinates. A null texture
  // fills the quad with the colour.
  void DrawQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv, Color color);
  // A screen rectangle showing the part `uv` (0 to 1 from the lower left) of a
  // texture; a null texture fills it with the colour.
  void DrawRect(const std::shared_ptr<Texture>& texture, Rect screen, Rect uv, Color color);
  // Limits later drawing to a screen rectangle (bottom-left origin); null draws everywhere again.
  void SetClip(const Rect* screen);

  SdlTextureCache& Textures() { return *textures; }
  SdlTextCache& Texts() { return *texts; }

  // Texture bytes uploaded during the current (or last finished) frame.
  size_t FrameBytesUploaded() const { return textures->BytesUploaded(); }
  bool Accelerated() const { return accelerated; }
  bool Offscreen() const { return window == nullptr; }
  SDL_Window* NativeWindow() const { return window; }

  // A point of the window (SDL's pixels, top-left origin) as a screen point
  // (bottom-left origin), through the scaling that fits the frame in the window.
  Vec2 WindowToScreen(Vec2 windowPoint) const;

 private:
  SdlBackend(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer, bool accelerated);
  // Makes the window's frame buffer match the window's drawing size (in
  // pixels), with the screen fitted into it; false when it cannot.
  bool EnsureFrameTarget();
  // Where the frame sits in an area of the given size, keeping its shape.
  SDL_FRect FitFrame(int areaWidth, int areaHeight) const;

  SDL_Window* window;
  SDL_Surface* surface;  // the offscreen frame; null for a window
  SDL_Renderer* renderer;
  // The window's frame buffer, at the window's own size: the screen is drawn
  // into it scaled (SDL_RenderSetScale), not drawn at full size and shrunk.
  SDL_Texture* frameTarget = nullptr;
  int targetWidth = 0;
  int targetHeight = 0;
  SDL_FRect shown{};   // where the screen sits in the frame buffer, in its pixels
  int frameWidth = 0;  // the screen's size: the coordinates everything is drawn in
  int frameHeight = 0;
  bool accelerated;
  std::unique_ptr<SdlTextureCache> textures;
  std::unique_ptr<SdlTextCache> texts;
};

}  // namespace engine
