/*
 * Collects a level's drawings and turns them into cropped sprites, a layout and small preview
 * pictures. Add and AddArea just store parts; nothing is drawn until Write runs. Write goes over
 * the parts twice: first it renders them into a map keyed by name, then it saves them in the order
 * they were added and records where they belong. From the same rendered pieces it composes the
 * before and after sheet, from which the thumbnails and the preview are cut. The first failure
 * ends the run with false and a message in `error`.
 */
#include "tools/artgen/ArtSet.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace artgen {

namespace {

constexpr int CropMargin = 2;

// Rounds to 4 decimals so the written numbers stay short and stable.
double Tidy(double v) { return std::round(v * 10000) / 10000; }

// Writes beside the target and renames over it, so a write that fails here leaves the old file as
// it was. A folder that cannot be made shows up as a failed open.
bool WriteText(const std::string& path, const std::string& text, std::string& error) {
  std::filesystem::path target(path);
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
      error = path + ": cannot write";
      return false;
    }
  }
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    error = path + ": cannot replace (" + ec.message() + ")";
    return false;
  }
  return true;
}

struct Rendered {
  Canvas Image{0, 0};
  Canvas::Area Area;
};

// Keeps the visible rectangle grown by the margin: a shape at (100, 200) of 50 x 60 pixels gives
// the area (98, 198, 54, 64). A drawing with no visible pixel comes back with width 0, which Write
// reports as an error.
Rendered Render(const ArtSet::Drawing& draw) {
  Canvas stage(StageWidth, StageHeight);
  draw(stage);
  Canvas::Area area = stage.VisibleArea();
  if (area.Width == 0) return {};
  area = {area.X - CropMargin, area.Y - CropMargin, area.Width + 2 * CropMargin, area.Height + 2 * CropMargin};
  return {stage.Cropped(area), area};
}

// The pieces are already cropped, so they go back to their own Area corners to line up on the
// stage.
Canvas Silhouette(const std::vector<const Rendered*>& pieces) {
  Canvas stage(StageWidth, StageHeight);
  for (const Rendered* piece : pieces) stage.Draw(piece->Image, piece->Area.X, piece->Area.Y);
  Canvas white(StageWidth, StageHeight);
  // A white fill atop the union keeps its coverage and drops its colours.
  white.Draw(stage, 0, 0);
  white.Fill(RoundRect(0, 0, StageWidth, StageHeight, 0), palette::White, Blend::Atop);
  return white;
}

}  // namespace

const char* RoleName(Role role) {
  switch (role) {
    case Role::Background: return "background";
    case Role::Prop: return "prop";
    case Role::Figure: return "figure";
    case Role::Right: return "right";
    case Role::Fail: return "fail";
    case Role::Lose: return "lose";
    case Role::Secondary: return "secondary";
    case Role::Reveal: return "reveal";
    case Role::Ending: return "ending";
    case Role::Face: return "face";
  }
  return "prop";
}

// The stage centre (540, 960) becomes (0, 0) and the corner (0, 0) becomes (-5.4, 9.6).
Point StageToWorld(Point stage) {
  return {(stage.X - StageWidth / 2.0) / PixelsPerUnit, (StageHeight / 2.0 - stage.Y) / PixelsPerUnit};
}

ArtSet::ArtSet(std::string folder) : folder(std::move(folder)) {}

// The name is both the key of the rendered picture and the PNG's file name, so it must be unique
// within the set.
void ArtSet::Add(const std::string& name, Role role, Drawing draw, PartOptions options) {
  parts.push_back({name, role, std::move(draw), std::move(options), {}});
}

// The list must not be empty: an empty AreaOf marks an ordinary part, and Write would then call
// the Draw that is left unset here.
void ArtSet::AddArea(const std::string& name, Role role, const std::vector<std::string>& partNames) {
  parts.push_back({name, role, {}, {}, partNames});
}

bool WriteSidecar(const std::string& pngPath, double pivotX, double pivotY, std::string& error) {
  nlohmann::ordered_json sidecar;
  sidecar["pivot"] = {Tidy(pivotX), Tidy(pivotY)};
  sidecar["pixelsPerUnit"] = PixelsPerUnit;
  return WriteText(pngPath + ".json", sidecar.dump() + "\n", error);
}

bool WritePng(const Canvas& canvas, const std::string& path, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  return canvas.SavePng(path, error);
}

bool ArtSet::Write(const std::string& root, const std::string& previewPath, std::string& error) const {
  std::map<std::string, Rendered> rendered;
  for (const Part& part : parts) {
    if (part.Kind == Role::Background) {
      Canvas stage(StageWidth, StageHeight);
      part.Draw(stage);
      rendered[part.Name] = {stage.Bled(BleedX, BleedY),
                             {-BleedX, -BleedY, StageWidth + 2 * BleedX, StageHeight + 2 * BleedY}};
      continue;
    }
    if (part.AreaOf.empty()) {
      rendered[part.Name] = Render(part.Draw);
      continue;
    }
    std::vector<const Rendered*> pieces;
    for (const std::string& name : part.AreaOf) {
      auto found = rendered.find(name);
      // Areas are resolved while the parts are still being rendered, so an area has to be added
      // after the parts it lists.
      if (found == rendered.end()) {
        error = folder + ": area " + part.Name + " lists " + name + ", which is not an earlier part";
        return false;
      }
      // Pointers into the map stay valid while more parts are inserted, because std::map does not
      // move its nodes.
      pieces.push_back(&found->second);
    }
    rendered[part.Name] = Render([&](Canvas& stage) { stage.Draw(Silhouette(pieces), 0, 0); });
  }

  nlohmann::ordered_json layout;
  layout["pixelsPerUnit"] = PixelsPerUnit;
  layout["stage"] = {StageWidth / PixelsPerUnit, StageHeight / PixelsPerUnit};
  layout["parts"] = nlohmann::ordered_json::array();
  int order = 0;
  // Goes by `parts`, not by the map, which is sorted by name and would lose the layer order.
  for (const Part& part : parts) {
    const Rendered& r = rendered.at(part.Name);
    if (r.Area.Width == 0) {
      error = folder + ": part " + part.Name + " draws nothing";
      return false;
    }
    std::string png = root + "/" + folder + "/" + part.Name + ".png";
    if (!WritePng(r.Image, png, error)) return false;
    Point centre{r.Area.X + r.Area.Width / 2.0, r.Area.Y + r.Area.Height / 2.0};
    Point pivot = part.Options.Pivot.value_or(centre);
    if (part.Options.Pivot) {
      // Both run from 0 to 1, with y flipped to count from the bottom. For an area at (100, 200)
      // of 40 x 60, the pivot (110, 215) gives 0.25 and 45 / 60 = 0.75.
      double px = (pivot.X - r.Area.X) / r.Area.Width, py = (r.Area.Y + r.Area.Height - pivot.Y) / r.Area.Height;
      if (!WriteSidecar(png, px, py, error)) return false;
    }
    Point world = StageToWorld(pivot);
    nlohmann::ordered_json entry;
    entry["name"] = part.Name;
    entry["sprite"] = "sprites/" + folder + "/" + part.Name + ".png";
    entry["role"] = RoleName(part.Kind);
    if (!part.Options.Group.empty()) entry["group"] = part.Options.Group;
    if (!part.Options.Parent.empty()) entry["parent"] = part.Options.Parent;
    entry["position"] = {Tidy(world.X), Tidy(world.Y)};
    // A face takes the place of the head before it, so it shares its layer.
    entry["order"] = part.Kind == Role::Face ? order - 1 : order++;
    layout["parts"].push_back(entry);
  }
  if (!WriteText(root + "/" + folder + "/layout.json", layout.dump(2) + "\n", error)) return false;

  // Before: everything but the ending; after: the erased parts gone and the ending shown.
  Canvas sheet(StageWidth * 2, StageHeight);
  for (int side = 0; side < 2; ++side) {
    for (const Part& part : parts) {
      bool area = !part.AreaOf.empty();
      bool erased = part.Kind == Role::Right;
      bool ending = part.Kind == Role::Ending;
      if (area || part.Kind == Role::Face || (side == 0 && ending) || (side == 1 && erased)) continue;
      const Rendered& r = rendered.at(part.Name);
      if (part.Kind == Role::Background)  // the stage's share of it, not its bleed
        sheet.Draw(r.Image.Cropped({-r.Area.X, -r.Area.Y, StageWidth, StageHeight}), side * StageWidth, 0);
      else sheet.Draw(r.Image, r.Area.X + side * StageWidth, r.Area.Y);
    }
  }
  // A level's selector picture: the middle of the level as it starts, a quarter of its size.
  if (folder.rfind("levels/", 0) == 0) {
    // Cut from the left half of the sheet, the level before the win: 1080 x 1440 pixels become 270
    // x 360.
    Canvas thumbnail = sheet.Cropped({0, ThumbnailTop, StageWidth, ThumbnailHeight}).Downscaled(ThumbnailScale);
    if (!WritePng(thumbnail, root + "/" + folder + "/" + SelectorThumbnailName, error)) return false;
  }
  // The level as it starts, a third of its size: the picture a selector or an offer shows.
  Canvas before(StageWidth, StageHeight);
  before.Draw(sheet, 0, 0);
  if (!WritePng(before.Downscaled(ThumbnailShrink), root + "/" + folder + "/" + OfferThumbnailName + ".png", error))
    return false;
  if (previewPath.empty()) return true;
  return WritePng(sheet.Downscaled(2), previewPath, error);
}

}  // namespace artgen
