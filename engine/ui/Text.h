#pragma once
// A text label: a string drawn in a font at a size, aligned in its rectangle,
// in the graphic's colour, optionally ringed by an outline and laid on a
// shadow so it reads on any picture.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Where the text sits in its rectangle.
enum class TextAlignment {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The system face a label without a font file of its own is drawn in: the plain
// body face, or the heavy rounded display face of titles and buttons.
enum class TextFace {
  Body = 0,
  Display = 1,
};

class Text : public Graphic {
  RUBOUT_COMPONENT(Text)

 public:
  AssetRef<engine::Font> Font;  // none: the system face named by Face
  TextFace Face = TextFace::Body;
  int FontSize = 40;  // in canvas units
  TextAlignment Alignment = TextAlignment::UpperLeft;
  int OutlineWidth = 0;  // in canvas units; 0: no outline
  Color OutlineColor = Color::Black();
  Vec2 ShadowOffset;  // in canvas units, x right and y down; (0, 0): no shadow
  Color ShadowColor{0, 0, 0, 0.5f};

  void Fields(FieldVisitor& v) override {
    Graphic::Fields(v);
    v.Field("text", text);
    v.Field("font", Font);
    v.Field("face", Face);
    v.Field("fontSize", FontSize);
    v.Field("alignment", Alignment);
    v.Field("outlineWidth", OutlineWidth);
    v.Field("outlineColor", OutlineColor);
    v.Field("shadowOffset", ShadowOffset);
    v.Field("shadowColor", ShadowColor);
  }

  const std::string& GetText() const { return text; }
  void SetText(std::string value) { text = std::move(value); }

  // A caret drawn before this byte of the text (an input field sets it while
  // editing); -1 draws none. Not authored.
  int CaretIndex = -1;

 private:
  std::string text;
};

}  // namespace engine
