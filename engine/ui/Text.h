#pragma once
// A text label: a string drawn in a font at a size, aligned in its rectangle,
// in the graphic's colour.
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

class Text : public Graphic {
  RUBOUT_COMPONENT(Text)

 public:
  AssetRef<engine::Font> Font;  // none: the backend's default font
  int FontSize = 40;            // in canvas units
  TextAlignment Alignment = TextAlignment::UpperLeft;

  void Fields(FieldVisitor& v) override {
    Graphic::Fields(v);
    v.Field("text", text);
    v.Field("font", Font);
    v.Field("fontSize", FontSize);
    v.Field("alignment", Alignment);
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
