/*
 * Drives a text field with simulated taps, typed text and editing keys, and checks what it holds,
 * shows and reports. The fixture builds a canvas with the field on it and a second image to tap
 * elsewhere, and two callbacks append the reported texts to lists that the tests compare. The
 * helpers hand input to the input system and then tick the world, so a test reads the outcome of a
 * finished frame. The filter on typed text is also tested on its own, without a world.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr float Frame = 1.0f / 60.0f;
// The field is 400 by 120 around this point. The other image sits at Elsewhere - FieldCentre,
// which is {0, -760}, so a tap on one never lands on the other.
const Vec2 FieldCentre{540, 960};
const Vec2 Elsewhere{540, 200};

class InputFieldTest : public ::testing::Test {
 protected:
  InputFieldTest() : input(world.AddSystem<Input>()) {
    SceneObject& canvas = Create("Canvas", nullptr);
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    SceneObject& box = Create("Field", &canvas);
    box.AddComponent<RectTransform>().SizeDelta = {400, 120};
    box.AddComponent<Image>();
    field = &box.AddComponent<InputField>();
    SceneObject& label = Create("Text", &box);
    label.AddComponent<RectTransform>();
    text = &label.AddComponent<Text>();
    SceneObject& hint = Create("Placeholder", &box);
    hint.AddComponent<RectTransform>();
    field->TextComponent = *text;
    field->Placeholder = hint.AddComponent<Text>();
    SceneObject& other = Create("Other", &canvas);
    auto& otherRect = other.AddComponent<RectTransform>();
    otherRect.AnchoredPosition = Elsewhere - FieldCentre;
    other.AddComponent<Image>();
    // The callbacks record into the fixture, so tests can check how often and in what order they
    // were called as well as the text.
    field->OnValueChanged.push_back([this](const std::string& t) { changes.push_back(t); });
    field->OnEndEdit.push_back([this](const std::string& t) { ends.push_back(t); });
    Tick();
  }

  SceneObject& Create(const std::string& name, SceneObject* parent) {
    return world.Scenes().ActiveScene().CreateObject(name, parent);
  }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Tick(Frame);
  }
  // Press and release fall in separate frames, so a tap takes two ticks where typed text or a key
  // takes one.
  void Tap(Vec2 at) {
    input.PointerDown(at);
    Tick();
    input.PointerUp();
    Tick();
  }
  void Type(const std::string& typed) {
    input.TextEntered(typed);
    Tick();
  }
  void Key(TextKey key) {
    input.KeyPressed(key);
    Tick();
  }
  bool PlaceholderShown() const { return field->Placeholder->GetSceneObject().ActiveSelf(); }

  // Must stay declared before input: members are initialised in declaration order, and the
  // constructor gets input from this world.
  World world;
  Input& input;
  InputField* field = nullptr;
  Text* text = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

}  // namespace

TEST_F(InputFieldTest, ATapFocusesItTypingFillsItAndEnterSubmits) {
  EXPECT_TRUE(PlaceholderShown());
  Type("12");  // not focused yet: nowhere to go
  EXPECT_EQ(field->GetText(), "");
  EXPECT_FALSE(input.WantsTextInput());

  Tap(FieldCentre);
  EXPECT_TRUE(field->IsFocused());
  EXPECT_TRUE(input.WantsTextInput());
  EXPECT_FALSE(PlaceholderShown());
  Type("4");
  Type("2");
  EXPECT_EQ(field->GetText(), "42");
  EXPECT_EQ(text->GetText(), "42");
  // A change reports the whole new text, not the piece just typed.
  EXPECT_EQ(changes, (std::vector<std::string>{"4", "42"}));
  Key(TextKey::Submit);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(input.WantsTextInput());
  EXPECT_EQ(ends, std::vector<std::string>{"42"});
  // An index of -1 means the label draws no caret.
  EXPECT_EQ(text->CaretIndex, -1);
  Type("7");
  EXPECT_EQ(field->GetText(), "42");
}

TEST_F(InputFieldTest, ATapElsewhereEndsTheEdit) {
  Tap(FieldCentre);
  Type("9");
  Tap(Elsewhere);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"9"});
  Tap(FieldCentre);  // a second edit ends again on its own
  Key(TextKey::Cancel);
  // Nothing was typed in the second edit, so Cancel reports the text as it stood and the list
  // gains another "9".
  EXPECT_EQ(ends, (std::vector<std::string>{"9", "9"}));
}

TEST_F(InputFieldTest, EditingKeysMoveTheCaretAndRemoveWholeCharacters) {
  Tap(FieldCentre);
  Type("héllo");
  EXPECT_EQ(field->CaretPosition(), 6);  // bytes: é takes two
  // Three steps left take the caret from 6 to 5, 4 and 3, just behind the é. Backspace then
  // removes its two bytes and leaves the caret at 1.
  Key(TextKey::Left);
  Key(TextKey::Left);
  Key(TextKey::Left);
  Key(TextKey::Backspace);  // removes the é whole
  EXPECT_EQ(field->GetText(), "hllo");
  EXPECT_EQ(field->CaretPosition(), 1);
  Key(TextKey::Delete);
  EXPECT_EQ(field->GetText(), "hlo");
  Key(TextKey::Home);
  Type(">");
  Key(TextKey::End);
  Type("!");
  EXPECT_EQ(field->GetText(), ">hlo!");
  Key(TextKey::Home);
  Key(TextKey::Backspace);  // nothing before the caret
  EXPECT_EQ(field->GetText(), ">hlo!");
}

TEST_F(InputFieldTest, TheCaretBlinksWhileEditing) {
  field->CaretBlinkRate = 1;  // half a second shown, half hidden
  Tap(FieldCentre);
  Type("55");
  EXPECT_EQ(text->CaretIndex, 2);
  // After 35 frames, about 0.58 s, the caret is in its hidden half. Another 30 make about 1.08 s,
  // a full cycle and a little more, so it shows again.
  Tick(35);
  EXPECT_EQ(text->CaretIndex, -1);
  Tick(30);
  EXPECT_EQ(text->CaretIndex, 2);
  Type("5");  // a key shows it at once
  EXPECT_EQ(text->CaretIndex, 3);
}

TEST(InputFieldContent, TheContentTypeFiltersWhatIsTyped) {
  struct Case {
    InputContentType Type;
    std::string Current;
    // Where in Current the typed text goes in: "-" at 0 of "5" gives "-5".
    size_t At;
    std::string Typed;
    int Limit;
    std::string Expected;
  };
  // Refused characters are dropped one by one and the rest still goes in, so "--5" gives "-5". A
  // Limit of 0 sets no bound. Otherwise it counts characters, not bytes: "aüb" is four bytes long
  // and still fits a limit of 3.
  const std::vector<Case> cases = {
      {InputContentType::IntegerNumber, "", 0, "12a3", 0, "123"},
      {InputContentType::IntegerNumber, "", 0, "-5", 0, "-5"},
      {InputContentType::IntegerNumber, "", 0, "5-", 0, "5"},
      {InputContentType::IntegerNumber, "", 0, "--5", 0, "-5"},
      {InputContentType::IntegerNumber, "-5", 0, "3", 0, "-5"},  // nothing before the sign
      {InputContentType::IntegerNumber, "5", 0, "-", 0, "-5"},
      {InputContentType::IntegerNumber, "", 0, "1.5", 0, "15"},
      {InputContentType::IntegerNumber, "", 0, "abc", 0, ""},
      {InputContentType::DecimalNumber, "", 0, "3.1.4", 0, "3.14"},
      {InputContentType::DecimalNumber, "2.5", 3, ".", 0, "2.5"},
      {InputContentType::DecimalNumber, "-5", 0, ".", 0, "-5"},  // found by the fuzzer: not before the sign
      {InputContentType::IntegerNumber, "", 0, "12345678901234", 9, "123456789"},
      {InputContentType::Standard, "", 0, "héllo\n", 0, "héllo"},
      {InputContentType::Standard, "ab", 1, "ü", 3, "aüb"},
      {InputContentType::Standard, "abc", 1, "ü", 3, "abc"},
  };
  for (const Case& c : cases) {
    size_t caret = 0;
    EXPECT_EQ(InputField::Accept(c.Current, c.At, c.Typed, c.Type, c.Limit, caret), c.Expected)
        << "'" << c.Typed << "' into '" << c.Current << "'";
  }
}

TEST_F(InputFieldTest, TextSetFromCodeIsFilteredAndTellsOnlyWhenAsked) {
  // The type is set before the text because setting text filters by the current type.
  field->ContentType = InputContentType::IntegerNumber;
  field->SetTextWithoutNotify("x17");
  EXPECT_EQ(field->GetText(), "17");
  // No tick has run since the call, so the label and the placeholder must follow it at once.
  EXPECT_EQ(text->GetText(), "17");
  EXPECT_FALSE(PlaceholderShown());
  EXPECT_TRUE(changes.empty());
  field->SetText("18");
  EXPECT_EQ(changes, std::vector<std::string>{"18"});
}
