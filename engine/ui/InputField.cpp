/*
 * Edits a UTF-8 string at a caret held as a byte offset. Selection gives focus, keys act only
 * while focused, and submit, cancel or deselection finish through EndEdit. Inserted text passes
 * through Accept, whether typed or set by code. The caret must stay inside the text and on a
 * character boundary, so keys move it by whole characters. The label is refreshed before listeners
 * run, so they find it showing the new text.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte is taken as the start of a
// character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte length of the UTF-8 character starting at `text[at]`.
size_t CharLength(const std::string& text, size_t at) {
  size_t end = at + 1;
  while (end < text.size() && IsContinuation(static_cast<unsigned char>(text[end]))) ++end;
  return end - at;
}

// Steps back over continuation bytes to the lead byte: after a one-byte and a two-byte character,
// offset 3 goes to 1, not 2.
size_t PreviousChar(const std::string& text, size_t at) {
  if (at == 0) return 0;
  size_t start = at - 1;
  while (start > 0 && IsContinuation(static_cast<unsigned char>(text[start]))) --start;
  return start;
}

size_t CountChars(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text)
    if (!IsContinuation(c)) ++count;
  return count;
}

// Standard text refuses control characters, line breaks included. For the number types a
// multi-byte character becomes '\0', which matches none of the accepted cases. A minus sign goes
// only at the very front, once, and a decimal number holds one point at most.
bool Fits(const std::string& current, size_t at, const std::string& character, InputContentType type) {
  if (type == InputContentType::Standard)
    return static_cast<unsigned char>(character[0]) >= 0x20 && character != "\x7f";
  char c = character.size() == 1 ? character[0] : '\0';
  bool negative = !current.empty() && current[0] == '-';
  if (c == '-') return at == 0 && !negative;
  if (at == 0 && negative) return false;  // nothing goes before the sign
  if (c >= '0' && c <= '9') return true;
  if (c == '.' && type == InputContentType::DecimalNumber) return current.find('.') == std::string::npos;
  return false;
}

}  // namespace

void InputField::Fields(FieldVisitor& v) {
  v.Field("textComponent", TextComponent);
  v.Field("placeholder", Placeholder);
  v.Field("contentType", ContentType);
  v.Field("characterLimit", CharacterLimit);
  v.Field("caretBlinkRate", CaretBlinkRate);
  v.Field("interactable", Interactable);
  v.Field("text", text);
}

// Each character is judged against the result so far, so typing 1.2.3 into an empty decimal field
// leaves 1.23. The limit counts characters, not bytes, and reaching it drops the rest of the
// input.
std::string InputField::Accept(const std::string& current, size_t at, const std::string& typed, InputContentType type,
                               int limit, size_t& caretAfter) {
  std::string result = current;
  at = std::min(at, result.size());
  for (size_t i = 0; i < typed.size(); i += CharLength(typed, i)) {
    std::string character = typed.substr(i, CharLength(typed, i));
    if (limit > 0 && CountChars(result) >= static_cast<size_t>(limit)) break;
    if (!Fits(result, at, character, type)) continue;
    result.insert(at, character);
    at += character.size();
  }
  caretAfter = at;
  return result;
}

void InputField::SetTextWithoutNotify(const std::string& value) {
  size_t end = 0;
  text = Accept("", 0, value, ContentType, CharacterLimit, end);
  // The old caret could lie beyond the new text, so it moves to the end.
  caret = static_cast<int>(text.size());
  ShowText();
}

void InputField::SetText(const std::string& value) {
  std::string before = text;
  SetTextWithoutNotify(value);
  // Compares after filtering: a value reduced to the text already held notifies nobody.
  if (text != before) Changed();
}

void InputField::ShowText() {
  if (Text* label = TextComponent.Get()) {
    label->SetText(text);
    // Only hiding happens here; while focused, Update decides when the caret shows.
    if (!focused) label->CaretIndex = -1;
  }
  if (Graphic* hint = Placeholder.Get()) hint->GetSceneObject().SetActive(text.empty() && !focused);
}

void InputField::Changed() {
  // Looping over a copy lets a listener add or remove listeners without invalidating the
  // iteration.
  std::vector<Listener> listeners = OnValueChanged;
  for (const Listener& listener : listeners) listener(text);
}

void InputField::EndEdit() {
  // Cleared before the listeners run, so a deselection following a submit finds no focus and
  // OnEndEdit isn't sent twice.
  focused = false;
  ShowText();
  std::vector<Listener> listeners = OnEndEdit;
  for (const Listener& listener : listeners) listener(text);
}

void InputField::OnSelect() {
  if (!Interactable || !IsActiveAndEnabled()) return;
  focused = true;
  caret = static_cast<int>(text.size());
  blink = 0;
  ShowText();
}

void InputField::OnDeselect() {
  if (focused) EndEdit();
}

void InputField::OnDisable() {
  // Disabling drops the focus without going through EndEdit, so no OnEndEdit is sent.
  focused = false;
  if (Text* label = TextComponent.Get()) label->CaretIndex = -1;
}

void InputField::OnTextInput(TextInputEvent& event) {
  if (!focused) return;
  blink = 0;  // the caret shows at once after every key
  size_t at = static_cast<size_t>(caret);
  std::string before = text;
  switch (event.Key) {
    case TextKey::None: {
      size_t after = at;
      text = Accept(text, at, event.Text, ContentType, CharacterLimit, after);
      at = after;
      break;
    }
    case TextKey::Backspace:
      if (at > 0) {
        size_t start = PreviousChar(text, at);
        text.erase(start, at - start);
        at = start;
      }
      break;
    case TextKey::Delete:
      if (at < text.size()) text.erase(at, CharLength(text, at));
      break;
    case TextKey::Left: at = PreviousChar(text, at); break;
    case TextKey::Right:
      if (at < text.size()) at += CharLength(text, at);
      break;
    case TextKey::Home: at = 0; break;
    case TextKey::End: at = text.size(); break;
    case TextKey::Submit:
    case TextKey::Cancel:
      // Submit and Cancel both keep the text as it stands, and return early because nothing was
      // edited.
      event.ReleaseSelection = true;
      EndEdit();
      return;
  }
  caret = static_cast<int>(at);
  ShowText();
  if (text != before) Changed();
}

void InputField::Update() {
  Text* label = TextComponent.Get();
  if (!focused || !label) return;
  blink += Time::UnscaledDeltaTime();
  float period = CaretBlinkRate > 0 ? 1 / CaretBlinkRate : 0;
  // The caret shows for the first half of each period: at 0.85 blinks per second, about 0.59 of
  // 1.18 seconds. A rate of zero or less keeps it steadily visible.
  bool shown = period <= 0 || std::fmod(blink, period) < period / 2;
  label->CaretIndex = shown ? caret : -1;
}

}  // namespace engine
