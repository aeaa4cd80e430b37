#include "app/Inspect.h"
#include "app/dump/MenuDump.h"
#include "engine/core/World.h"
#include "engine/render/sdl/SdlTextCache.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

// Labels drawn this frame: on, not faded out, not empty, not clipped away; each with
// its box on the screen, the size its text takes there in the face it is drawn in, and
// that face: "display", "body" (the plain sans) or "font" (a font file of its own).
void AddTextsSection(nlohmann::ordered_json& d) {
  nlohmann::ordered_json texts = nlohmann::ordered_json::array();
  engine::SdlTextCache measure(nullptr);  // measures only: no renderer needed
  engine::ForEachGraphicInDrawOrder(
      engine::World::Current(), engine::ScreenSize(), [&](const engine::GraphicInCanvas& g) {
        const auto* label = dynamic_cast<const engine::Text*>(&g.Item);
        if (!label || label->GetText().empty() || label->GetColor().A * g.Groups.Alpha <= 0) return;
        const engine::Vec2 size =
            measure.Measure(measure.FontOf(*label), label->GetText(), label->FontSize, g.Frame.Scale.Y);
        texts.push_back({{"path", label->GetSceneObject().Path()},
                         {"text", label->GetText()},
                         {"rect", ScriptRect(g.Frame.ScreenRect())},
                         {"size", {size.X, size.Y}},
                         {"face", label->Font                                ? "font"
                                  : label->Face == engine::TextFace::Display ? "display"
                                                                             : "body"}});
      });
  d["texts"] = texts;
}

}  // namespace app
