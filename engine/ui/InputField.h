#pragma once
// A one-line text entry: a tap selects it and the keyboard's text goes into
// it, with a blinking caret in its label; Enter submits it (end of editing),
// and so does a tap anywhere else. Its content type filters what can be typed:
// any text, a whole decimal number, or a decimal number with a fraction.
//
//   InputField     Image (the field's box, a raycast target), InputField
//     Text         the label showing the text
//     Placeholder  shown while the field is empty and not being edited
//
// Listeners are added in code: OnValueChanged after every change the player
// makes, OnEndEdit when editing ends (submitted or deselected).
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Graphic;
class Text;

enum class InputContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2 };

class InputField : public Component, public SelectHandler, public DeselectHandler, public TextInputHandler {
  RUBOUT_COMPONENT(InputField)

 public:
  using Listener = std::function<void(const std::string&)>;

  Ref<Text> TextComponent;   // shows the text; required
  Ref<Graphic> Placeholder;  // optional
  InputContentType ContentType = InputContentType::Standard;
  int CharacterLimit = 0;        // characters at most; 0 for no limit
  float CaretBlinkRate = 0.85f;  // blinks per second
  bool Interactable = true;

  void Fields(FieldVisitor& v) override;

  const std::string& GetText() const { return text; }
  // Sets the text (filtered by the content type and the limit) and tells the listeners.
  void SetText(const std::string& value);
  // The same without telling them.
  void SetTextWithoutNotify(const std::string& value);
  bool IsFocused() const { return focused; }
  int CaretPosition() const { return caret; }

  std::vector<Listener> OnValueChanged;
  std::vector<Listener> OnEndEdit;

  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(TextInputEvent& event) override;

  // What typing `typed` at byte `at` of `current` leaves, under a content type
  // and a limit: characters that do not fit the type are dropped.
  static std::string Accept(const std::string& current, size_t at, const std::string& typed, InputContentType type,
                            int limit, size_t& caretAfter);

 protected:
  void Start() override { ShowText(); }
  void Update() override;
  void OnDisable() override;

 private:
  void ShowText();
  void Changed();
  void EndEdit();

  std::string text;
  int caret = 0;  // byte offset of the caret
  bool focused = false;
  float blink = 0;
};

}  // namespace engine
