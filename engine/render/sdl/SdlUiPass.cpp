/*
 * Walks the current world's graphics in draw order and turns each into calls on the SDL backend.
 * Draw keeps the backend's clip in step with the graphics, and DrawGraphic then chooses how to
 * draw by the item's concrete type. ToScreen takes a frame's local rectangle to screen pixels, and
 * TextureUv takes part of a sprite to fractions of its texture. Items that supply their own draw
 * items are drawn here quad by quad, with SDL textures from the backend's cache.
 */
#include "engine/render/sdl/SdlUiPass.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenDrawItemSource.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A local rectangle of the frame in screen pixels.
Rect ToScreen(const UiFrame& frame, Rect local) {
  Vec2 a = frame.ToScreen({local.X, local.Y});
  Vec2 b = frame.ToScreen({local.X + local.Width, local.Y + local.Height});
  // A negative scale swaps the two corners, so the smaller coordinates and absolute differences
  // keep the size from going negative.
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::abs(b.X - a.X), std::abs(b.Y - a.Y)};
}

// `part` (0 to 1 over `pixels`) as a fraction of the whole texture.
Rect TextureUv(const Texture& texture, const IntRect& pixels, Rect part) {
  float w = static_cast<float>(texture.Width()), h = static_cast<float>(texture.Height());
  // For a sprite 32 pixels wide at x = 64 in a texture 128 wide, a part starting at 0.5 begins at
  // (64 + 0.5 * 32) / 128 = 0.625.
  return {(static_cast<float>(pixels.X) + part.X * static_cast<float>(pixels.Width)) / w,
          (static_cast<float>(pixels.Y) + part.Y * static_cast<float>(pixels.Height)) / h,
          part.Width * static_cast<float>(pixels.Width) / w, part.Height * static_cast<float>(pixels.Height) / h};
}

}  // namespace

void SdlUiPass::Draw(RenderBackend& target, const Camera*) {
  if (&target != backend || !World::HasCurrent()) return;
  Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  bool clipping = false;
  Rect clip;
  ForEachGraphicInDrawOrder(World::Current(), screen, [&](const GraphicInCanvas& g) {
    // The clip is sent only when it differs from the one in force, so neighbours that share a clip
    // cause no extra calls. The rectangles are compared only for clipped graphics, since an
    // unclipped one has no use for its own.
    if (g.Clipped != clipping || (g.Clipped && !(g.Clip == clip))) {
      backend->SetClip(g.Clipped ? &g.Clip : nullptr);
      clipping = g.Clipped;
      clip = g.Clip;
    }
    DrawGraphic(g);
  });
  // The last graphic may have been clipped, and its clip must not carry over to whatever the
  // backend draws next.
  if (clipping) backend->SetClip(nullptr);
}

bool SdlUiPass::CoversWorld() const { return World::HasCurrent() && ScreenIsCovered(World::Current()); }

void SdlUiPass::DrawGraphic(const GraphicInCanvas& g) {
  Color color = g.Item.GetColor();
  color.A *= g.Groups.Alpha;
  if (color.A <= 0) return;
  if (const auto* image = dynamic_cast<const Image*>(&g.Item)) {
    Rect area = ToScreen(g.Frame, image->DrawRect(g.Frame.Local));
    // Without a sprite the image is a plain rectangle of its colour; a sprite that has no texture
    // draws nothing at all.
    if (!image->Sprite) {
      backend->DrawRect(nullptr, area, {0, 0, 1, 1}, color);
      return;
    }
    const Sprite& sprite = *image->Sprite.Asset;
    if (!sprite.GetTexture()) return;
    backend->DrawRect(sprite.GetTexture(), area, TextureUv(*sprite.GetTexture(), sprite.TextureRect(), image->UvRect()),
                      color);
  } else if (const auto* raw = dynamic_cast<const RawImage*>(&g.Item)) {
    Rect area = ToScreen(g.Frame, g.Frame.Local);
    if (!raw->Texture) {
      backend->DrawRect(nullptr, area, {0, 0, 1, 1}, color);
      return;
    }
    backend->DrawRect(raw->Texture.Asset, area, raw->UvRect(), color);
  } else if (const auto* source = dynamic_cast<const ScreenDrawItemSource*>(&g.Item)) {
    Mat4 localToScreen;
    // The matrix carries the frame's scale on its diagonal and the origin in its last column, so
    // the source can place its items straight in screen pixels.
    localToScreen.At(0, 0) = g.Frame.Scale.X, localToScreen.At(1, 1) = g.Frame.Scale.Y;
    localToScreen.At(0, 3) = g.Frame.Origin.X, localToScreen.At(1, 3) = g.Frame.Origin.Y;
    std::vector<DrawItem> items;
    source->AppendScreenDrawItems(localToScreen, items);
    for (const DrawItem& item : items) {
      SDL_Texture* native = backend->Textures().Prepare(item.SourceTexture);
      if (!native) continue;
      std::array<Vec2, 4> corners;
      // These corners run in the same order as the texture coordinates given to DrawQuad below;
      // changing one order alone would twist the picture.
      const Vec3 unit[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (size_t i = 0; i < 4; ++i) corners[i] = item.World.MultiplyPoint(unit[i]).XY();
      const Rect uv = TextureUv(*item.SourceTexture, item.SourceRect, {0, 0, 1, 1});
      const Color tint{item.Tint.R * color.R, item.Tint.G * color.G, item.Tint.B * color.B, item.Tint.A * color.A};
      backend->DrawQuad(native, corners,
                        {Vec2{uv.X, uv.Y}, Vec2{uv.X + uv.Width, uv.Y}, Vec2{uv.X + uv.Width, uv.Y + uv.Height},
                         Vec2{uv.X, uv.Y + uv.Height}},
                        tint);
    }
  } else if (const auto* text = dynamic_cast<const Text*>(&g.Item)) {
    // An empty string is still drawn when it has a caret, as in a text field with nothing typed
    // yet.
    if (text->GetText().empty() && text->CaretIndex < 0) return;
    // The outline and shadow fade with the letters.
    TextStyle style{text->OutlineWidth, text->OutlineColor, text->ShadowOffset, text->ShadowColor};
    style.OutlineColor.A *= color.A;
    style.ShadowColor.A *= color.A;
    backend->Texts().Draw(*backend, backend->Texts().FontOf(*text), text->GetText(), text->FontSize, g.Frame.Scale.Y,
                          text->Alignment, ToScreen(g.Frame, g.Frame.Local), color, style, text->CaretIndex);
  }
}

}  // namespace engine
