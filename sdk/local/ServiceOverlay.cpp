/*
 * Builds a modal screen from engine objects: a canvas in the kept scene, a full-size shade and a
 * panel with title and lines, to which AddButton adds a row of clickable children. The constructor
 * needs a current World. The other methods work through the root and panel handles; once Close has
 * reset them, AddButton does nothing and IsOpen is false.
 */
#include "sdk/local/ServiceOverlay.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk {
namespace {

constexpr engine::Vec2 Reference{1080, 1920};
constexpr engine::Vec2 PanelSize{860, 700};
constexpr engine::Color Ink{0.16f, 0.12f, 0.2f, 1};

// A button of the overlay: runs its action when clicked.
class OverlayButton : public engine::Component, public engine::PointerClickHandler {
 public:
  static constexpr const char* ComponentName = "OverlayButton";
  const char* TypeName() const override { return ComponentName; }
  explicit OverlayButton(std::function<void()> onClick) : onClick(std::move(onClick)) {}
  void OnPointerClick(const engine::PointerEvent&) override {
    if (onClick) onClick();
  }

 private:
  std::function<void()> onClick;
};

engine::RectTransform& Place(engine::SceneObject& object, engine::Vec2 position, engine::Vec2 size) {
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.AnchoredPosition = position;
  rect.SizeDelta = size;
  return rect;
}

void Stretch(engine::SceneObject& object) {
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.AnchorMin = {0, 0};
  rect.AnchorMax = {1, 1};
  rect.SizeDelta = {0, 0};
}

// Without a loader, or when loading fails, the image stays without a sprite and the error text is
// dropped, so missing art does not stop the overlay from being built.
void UseSprite(engine::Image& image, const std::string& path) {
  if (engine::AssetLoader* loader = engine::AssetLoader::Find()) {
    std::string error;
    if (auto sprite = loader->Load<engine::Sprite>(path, &error)) image.Sprite.Asset = sprite;
  }
}

engine::Text& AddText(engine::SceneObject& parent, const std::string& name, const std::string& text, float y,
                      int size) {
  engine::SceneObject& object = parent.GetScene()->CreateObject(name, &parent);
  Place(object, {0, y}, {PanelSize.X - 80, static_cast<float>(size) * 1.6f});
  auto& label = object.AddComponent<engine::Text>();
  label.SetText(text);
  label.FontSize = size;
  label.Alignment = engine::TextAlignment::MiddleCenter;
  label.Face = engine::TextFace::Display;
  label.SetColor(Ink);
  // Otherwise the label lying over a button could take the click meant for it.
  label.RaycastTarget = false;
  return label;
}

}  // namespace

ServiceOverlay::ServiceOverlay(const std::string& name, const std::string& title,
                               const std::vector<std::string>& lines) {
  engine::Scene& kept = engine::World::Current().Scenes().KeptScene();
  engine::SceneObject& top = kept.CreateObject(name);
  auto& canvas = top.AddComponent<engine::Canvas>();
  canvas.SortingOrder = SortingOrder;
  auto& scaler = top.AddComponent<engine::CanvasScaler>();
  scaler.ReferenceResolution = Reference;
  const engine::Vec2 screen = engine::ScreenSize();
  // A screen narrower than the reference ratio of 0.5625 takes 0, others take 1: 1080 by 2400
  // gives 0.45 and so 0, 1200 by 1920 gives 0.625 and so 1.
  scaler.MatchWidthOrHeight = screen.X / screen.Y < Reference.X / Reference.Y ? 0.0f : 1.0f;
  root = &top;

  engine::SceneObject& shade = kept.CreateObject("Shade", &top);
  Stretch(shade);
  shade.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.7f});  // takes every touch under it

  engine::SceneObject& body = kept.CreateObject("Panel", &top);
  Place(body, {0, 0}, PanelSize);
  UseSprite(body.AddComponent<engine::Image>(), "sprites/ui/panel_small.png");
  panel = &body;

  AddText(body, "Title", title, PanelSize.Y / 2 - 80, 60).SetColor(engine::Color::White());  // on the header band
  // Lines sit at 130, 50, -30 and -110. The fourth reaches down to about -145 and the buttons' top
  // edge is at -150, so a fifth would run into them.
  float y = PanelSize.Y / 2 - 220;
  for (size_t i = 0; i < lines.size(); ++i, y -= 80) AddText(body, "Line" + std::to_string(i + 1), lines[i], y, 44);
}

ServiceOverlay::~ServiceOverlay() { Close(); }

void ServiceOverlay::AddButton(const std::string& label, std::function<void()> onClick) {
  engine::SceneObject* body = panel.Get();
  if (!body) return;
  constexpr engine::Vec2 size{340, 140};
  constexpr float gap = 40;
  engine::SceneObject& button = body->GetScene()->CreateObject(label, body);
  // Buttons already placed move left to make room, so the row stays centred.
  ++buttons;
  const float first = -(static_cast<float>(buttons - 1) * (size.X + gap)) / 2;
  int index = 0;
  // The new button has no OverlayButton yet, so the loop passes over it as it does over the title
  // and lines. The step is 380: one button sits at 0, two sit at -190 and 190.
  for (size_t i = 0; i < body->ChildCount(); ++i)
    if (body->Child(i)->GetComponent<OverlayButton>())
      body->Child(i)->GetComponent<engine::RectTransform>()->AnchoredPosition.X =
          first + static_cast<float>(index++) * (size.X + gap);
  Place(button, {first + static_cast<float>(buttons - 1) * (size.X + gap), -PanelSize.Y / 2 + 130}, size);
  UseSprite(button.AddComponent<engine::Image>(),
            buttons == 1 ? "sprites/ui/button_green.png" : "sprites/ui/button_grey.png");
  button.AddComponent<OverlayButton>(std::move(onClick));
  engine::Text& text = AddText(button, "Label", label, 0, 52);
  // AddText made the box 780 wide, more than the button; this fits it to 340 by 140.
  text.GetSceneObject().GetComponent<engine::RectTransform>()->SizeDelta = size;
  text.SetColor(engine::Color::White());
}

bool ServiceOverlay::IsOpen() const { return root.Get() != nullptr; }

void ServiceOverlay::Close() {
  if (engine::SceneObject* top = root.Get()) {
    // The owner may outlive the world, and then there is no world to ask. The handles are reset
    // regardless, so a second Close finds nothing to do.
    if (engine::World::HasCurrent()) engine::World::Current().Destroy(*top);
    root.Reset();
    panel.Reset();
  }
}

}  // namespace sdk
