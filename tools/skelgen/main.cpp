// skelgen: writes the figures' skeleton files from their level art's layout,
// the rig of their kind and their own recipe (tools/skelgen/figures.json).
// The same inputs give the same bytes, so the committed files can be remade.
//
//   skelgen --sprites content/sprites --recipes tools/skelgen --out content/skeletons
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/skelgen/SkeletonRecipe.h"

namespace {

// Returns false with `error` set both for a file that won't open and for one that isn't valid
// JSON. The parser reports bad text by throwing, and turning that into a return value lets main
// chain this with the other steps.
bool ReadJson(const std::string& path, skelgen::Json& json, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot read";
    return false;
  }
  try {
    json = skelgen::Json::parse(in);
  } catch (const skelgen::Json::exception& e) {
    error = path + ": " + e.what();
    return false;
  }
  return true;
}

bool WriteText(const std::filesystem::path& path, const std::string& text, std::string& error) {
  std::error_code ec;
  // The overload with an error code doesn't throw. Its result isn't read, because a folder that
  // couldn't be made shows up when the file in it fails to open.
  std::filesystem::create_directories(path.parent_path(), ec);
  // Binary mode keeps "\n" as one byte on Windows too, so the output doesn't depend on the
  // platform.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // A failed open leaves the stream failed through the write, so this test reports it as well.
  if (!out) error = path.string() + ": cannot write";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes the figures' skeleton files"};
  std::string sprites = "content/sprites", recipes = "tools/skelgen", out = "content/skeletons";
  app.add_option("--sprites", sprites, "sprites folder holding levels/<art>/layout.json");
  app.add_option("--recipes", recipes, "folder of figures.json and rigs/");
  app.add_option("--out", out, "skeletons folder to write");
  // The macro returns from main by itself for --help or a bad option.
  CLI11_PARSE(app, argc, argv);

  std::string error;
  skelgen::Json figures;
  if (!ReadJson(recipes + "/figures.json", figures, error)) {
    std::fprintf(stderr, "skelgen: %s\n", error.c_str());
    return 1;
  }
  int written = 0;
  for (const skelgen::Json& recipe : figures) {
    skelgen::Json rig, layout, skeleton;
    const std::string file = recipe.value("file", "");
    // The chain stops at the first step that fails, so BuildSkeleton gets only a parsed rig and
    // layout, and a figure that fails to build leaves its old file alone. Figures earlier in the
    // list have been written by then and stay written.
    if (!ReadJson(recipes + "/rigs/" + recipe.value("rig", "") + ".json", rig, error) ||
        !ReadJson(sprites + "/levels/" + recipe.value("art", "") + "/layout.json", layout, error) ||
        !skelgen::BuildSkeleton(recipe, rig, layout, skeleton, error) ||
        !WriteText(std::filesystem::path(out) / (file + ".json"), skelgen::SkeletonText(skeleton), error)) {
      std::fprintf(stderr, "skelgen: %s\n", error.c_str());
      return 1;
    }
    ++written;
  }
  std::printf("skelgen: %d skeletons\n", written);
  return 0;
}
