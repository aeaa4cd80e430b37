#pragma once
// The pictures of one level, drawn on the 1080 x 1920 stage in stage pixels
// (x right, y down from the top-left corner) and written as separate sprites,
// each cropped to what it shows, with a layout.json that puts every sprite back
// where it was drawn in world units (100 pixels a unit, origin at the stage
// centre, y up).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Palette.h"

namespace artgen {

inline constexpr int StageWidth = 1080;
inline constexpr int StageHeight = 1920;
inline constexpr double PixelsPerUnit = 100;
// Every level folder (levels/...) also holds its selector picture: the stage from
// ThumbnailTop down ThumbnailHeight pixels, at 1 / ThumbnailScale of its size.
inline constexpr const char* SelectorThumbnailName = "thumb.png";
inline constexpr int ThumbnailTop = 240;
inline constexpr int ThumbnailHeight = 1440;
inline constexpr int ThumbnailScale = 4;
// Backgrounds bleed past the stage so that taller phones (1080 x 2400: 240 px above and
// below) and tablets (1536 x 2048: 180 stage px each side) see picture, not bars.
inline constexpr int BleedX = 180;
inline constexpr int BleedY = 240;
// Every level set also writes <folder>/thumbnail.png, the level as it starts shrunk by 3 (360 x 640).
inline constexpr const char* OfferThumbnailName = "thumbnail";
inline constexpr int ThumbnailShrink = 3;

// What a part is for in its level.
enum class Role {
  Background,
  Prop,       // scenery that stays
  Figure,     // a part of a character's skeleton
  Right,      // erase it to win
  Fail,       // touching it too much voids the try
  Lose,       // uncovering it loses
  Secondary,  // erasing it plays a side animation
  Reveal,     // what erasing uncovers
  Ending,     // shown once the level is won
  Face,       // another face of a figure's head, swapped in by its end animations; not in the picture
};
const char* RoleName(Role role);

// World position of a stage pixel.
Point StageToWorld(Point stage);

class ArtSet {
 public:
  using Drawing = std::function<void(Canvas&)>;

  // `folder` is where the sprites go, relative to the sprites root ("levels/rain").
  explicit ArtSet(std::string folder);
  const std::string& Folder() const { return folder; }

  // A part drawn by `draw`. With a pivot (a joint, in stage pixels) the part
  // turns about it and gets a sidecar; without one it is placed by its centre.
  // `group` names the figure or object the part belongs to, `parent` the part
  // it hangs from. Parts are layered in the order they are added.
  struct PartOptions {
    std::optional<Point> Pivot;
    std::string Group;
    std::string Parent;
  };
  void Add(const std::string& name, Role role, Drawing draw, PartOptions options = {});
  // A plain white silhouette of the listed parts together: the touch area of a figure.
  void AddArea(const std::string& name, Role role, const std::vector<std::string>& parts);

  // Renders, crops and writes every part, its sidecar, layout.json and the
  // selector picture under `root`/folder, and a before/after preview to
  // `previewPath` when not empty.
  bool Write(const std::string& root, const std::string& previewPath, std::string& error) const;

 private:
  struct Part {
    std::string Name;
    Role Kind;
    Drawing Draw;
    PartOptions Options;
    std::vector<std::string> AreaOf;  // for silhouettes
  };
  std::string folder;
  std::vector<Part> parts;
};

// Writes a sprite's sidecar: {"pivot": [x, y], "pixelsPerUnit": 100}, the pivot
// normalised with y up from the bottom row.
bool WriteSidecar(const std::string& pngPath, double pivotX, double pivotY, std::string& error);
// Writes a canvas as a PNG, creating its folder.
bool WritePng(const Canvas& canvas, const std::string& path, std::string& error);

}  // namespace artgen
