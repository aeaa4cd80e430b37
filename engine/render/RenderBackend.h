#pragma once
// What draws a frame: a window (sdl/) or nothing at all (null/). The renderer
// calls, once per frame:
//
//   BeginFrame(background)  clear to the main camera's background colour
//   DrawSprites(list, cam)  the world's sprites, seen through the camera
//   ...                     later passes (the interface) draw here
//   EndFrame()              present
//
// A backend uploads a texture's DirtyRect() when it draws it and clears it.
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class DrawList;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  virtual void BeginFrame(Color background) = 0;
  virtual void DrawSprites(const DrawList& list, const Camera& camera) = 0;
  virtual void EndFrame() = 0;
  // The last finished frame, Screen::Width() by Screen::Height(), bottom row first.
  virtual Texture ReadPixels() = 0;
};

}  // namespace engine
