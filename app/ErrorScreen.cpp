/*
 * Builds a scene in code with a camera and a canvas that holds a dark fill, a title and a message.
 * Both public builders hand their own title and closing advice to one shared layout, which breaks
 * the message into lines before showing it. AddSceneError later finds that message by object path
 * in the active scene, so the names used for building and for looking up must agree.
 */
#include "app/ErrorScreen.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

engine::RectTransform& Stretch(engine::SceneObject& object, engine::Vec2 margin) {
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.AnchorMin = {0, 0};
  rect.AnchorMax = {1, 1};
  // The anchors sit on the parent's corners, so SizeDelta is added to the parent's size; a margin
  // on both sides counts twice, and 80 gives -160.
  rect.SizeDelta = {-2 * margin.X, -2 * margin.Y};
  return rect;
}

engine::Text& Label(engine::SceneObject& object, const std::string& text, int size, engine::Color color) {
  auto& label = object.AddComponent<engine::Text>();
  label.SetText(text);
  label.FontSize = size;
  label.Alignment = engine::TextAlignment::MiddleCenter;
  label.SetColor(color);
  label.RaycastTarget = false;
  return label;
}

// Breaks `text` at spaces into lines of at most `width` characters (a longer
// word, a path say, keeps a line of its own).
std::string Wrap(const std::string& text, size_t width) {
  std::string out, line, word;
  auto endWord = [&] {
    // The 1 is the joining space: at width 44 a line of 40 takes a word of 3, but a word of 4
    // would make 45 and starts a new line.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line.clear();
    }
    if (!word.empty()) line += (line.empty() ? "" : " ") + word;
    word.clear();
  };
  // The added newline ends the last word and line like any other, and it means `out` is never
  // empty at pop_back, even for empty text.
  for (char c : text + "\n") {
    if (c == ' ') {
      endWord();
    } else if (c == '\n') {
      endWord();
      out += line + "\n";
      line.clear();
    } else {
      word += c;
    }
  }
  out.pop_back();
  return out;
}

// The dark screen with `title` over `text`.
void BuildPlainScreen(const std::string& title, const std::string& text, engine::Scene& into) {
  const engine::Color background{0.12f, 0.1f, 0.14f, 1};
  engine::SceneObject& camera = into.CreateObject("Main Camera");
  camera.Tag = "MainCamera";
  camera.AddComponent<engine::Camera>().BackgroundColor = background;

  engine::SceneObject& root = into.CreateObject(ErrorScreenRoot);
  root.AddComponent<engine::Canvas>();
  auto& scaler = root.AddComponent<engine::CanvasScaler>();
  scaler.ReferenceResolution = {1080, 1920};
  // 0 fits the canvas to the screen's width, so it stays 1080 units wide and only its height
  // varies.
  scaler.MatchWidthOrHeight = 0;

  engine::SceneObject& fill = into.CreateObject("Background", &root);
  Stretch(fill, {0, 0});
  fill.AddComponent<engine::Image>().SetColor(background);

  engine::SceneObject& heading = into.CreateObject("Title", &root);
  engine::RectTransform& titleRect = Stretch(heading, {80, 0});
  titleRect.AnchorMin = {0, 0.62f};
  titleRect.AnchorMax = {1, 0.72f};
  titleRect.SizeDelta = {-160, 0};
  Label(heading, title, 64, {1, 0.85f, 0.55f, 1});

  engine::SceneObject& message = into.CreateObject("Message", &root);
  engine::RectTransform& textRect = Stretch(message, {80, 0});
  textRect.AnchorMin = {0, 0.3f};
  textRect.AnchorMax = {1, 0.6f};
  textRect.SizeDelta = {-160, 0};
  // The box is 1080 - 160 = 920 units wide, about 21 units for each of 44 characters at size 36.
  Label(message, Wrap(text, 44), 36, {0.95f, 0.95f, 0.95f, 1});
}

}  // namespace

void BuildErrorScreen(const std::string& message, engine::Scene& into) {
  BuildPlainScreen("The game cannot go on",
                   message + "\n\nReinstalling the game puts its files right; your progress is kept.", into);
}

void BuildLevelErrorScreen(const std::string& message, engine::Scene& into) {
  BuildPlainScreen("The level does not load", message + "\n\nIt is played again once a save puts it right.", into);
}

void AddSceneError(nlohmann::ordered_json& dump) {
  const engine::SceneObject* message =
      engine::World::Current().Scenes().ActiveScene().Find(std::string(ErrorScreenRoot) + "/Message");
  const engine::Text* text = message ? message->GetComponent<engine::Text>() : nullptr;
  // A missing object and a missing Text both end as null; both branches are JSON values because
  // the conditional needs one common type.
  dump["sceneError"] = text ? nlohmann::ordered_json(text->GetText()) : nlohmann::ordered_json(nullptr);
}

}  // namespace app
