#include "engine/render/NullBackend.h"

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace engine {

void NullBackend::BeginFrame(Color background) {
  frameBackground = background;
  frameSpriteCount = 0;
}

void NullBackend::DrawSprites(const DrawList& list, const Camera&) {
  // Nothing is uploaded, but the textures are taken as seen, as a real backend would.
  for (const DrawItem& item : list.Items()) item.SourceTexture->ClearDirty();
  frameSpriteCount += list.Size();
  totalSpriteCount += list.Size();
}

void NullBackend::EndFrame() {
  shownBackground = frameBackground;
  ++framesEnded;
}

Texture NullBackend::ReadPixels() {
  return Texture(Screen::Width(), Screen::Height(), Color32::FromColor(shownBackground));
}

}  // namespace engine
