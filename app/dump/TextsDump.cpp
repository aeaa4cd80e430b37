#include "app/dump/MenuDump.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

// Labels drawn this frame: on, not faded out, not empty, not clipped away.
void AddTextsSection(nlohmann::ordered_json& d) {
  nlohmann::ordered_json texts = nlohmann::ordered_json::array();
  engine::ForEachGraphicInDrawOrder(engine::World::Current(), engine::ScreenSize(), [&](const engine::GraphicInCanvas& g) {
    const auto* label = dynamic_cast<const engine::Text*>(&g.Item);
    if (!label || label->GetText().empty() || label->GetColor().A * g.Groups.Alpha <= 0) return;
    texts.push_back({{"path", label->GetSceneObject().Path()}, {"text", label->GetText()}});
  });
  d["texts"] = texts;
}

}  // namespace app
