/*
 * Turns content paths into cached, type-erased assets. A load finds the type's entry, completes
 * the path with its default extension and tries the cache; on a miss it checks the path, tests the
 * file and calls the registered function. Only successful loads are cached, and a type must be
 * registered before its first load. Step ties the cache to scene changes by sweeping out what
 * nothing but the cache holds.
 */
#include "engine/assets/AssetLoader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/assets/Template.h"
#include "engine/core/World.h"

namespace engine {

// Label and Resolve add their own "/", so trailing ones are stripped: "game/content//" becomes
// "game/content". The parameter has been moved from and hides the field, hence `this->`.
AssetLoader::AssetLoader(std::string contentRoot) : contentRoot(std::move(contentRoot)) {
  while (this->contentRoot.size() > 1 && this->contentRoot.back() == '/') this->contentRoot.pop_back();
  RegisterType<Template>([this](const std::string& fullPath, std::string& error) {
    return Template::FromFile(fullPath, Label(fullPath), error);
  });
  SetDefaultExtension<Template>(".json");
}

std::string AssetLoader::Label(const std::string& fullPath) const {
  // The added "/" keeps a sibling such as "content2/a.png" from matching the root "content".
  if (!contentRoot.empty() && fullPath.rfind(contentRoot + "/", 0) == 0)
    return "content/" + fullPath.substr(contentRoot.size() + 1);
  return fullPath;
}

AssetLoader* AssetLoader::Find() { return World::HasCurrent() ? World::Current().FindSystem<AssetLoader>() : nullptr; }

bool AssetLoader::Resolve(const std::string& path, std::string& fullPath, std::string& error) const {
  if (path.empty()) {
    error = "empty asset path";
    return false;
  }
  auto refuse = [&](const char* why) {
    error = path + ": refused, " + why;
    return false;
  };
  if (path.front() == '/') return refuse("absolute paths leave content/");
  if (path.find('\\') != std::string::npos) return refuse("backslashes are not allowed, use '/'");
  if (path.find(':') != std::string::npos) return refuse("':' is not allowed (drive or scheme)");
  if (path.find('\0') != std::string::npos) return refuse("contains a NUL character");
  // Compares whole steps, so "a/../b" is refused while "a..b/c" passes. The last step sets `start`
  // to size + 1, which ends the loop.
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0) return refuse("\"..\" leaves content/");
    start = end + 1;
  }
  fullPath = contentRoot.empty() ? path : contentRoot + "/" + path;
  return true;
}

bool AssetLoader::Exists(const std::string& path) const {
  std::string fullPath, error;
  std::error_code ec;
  return Resolve(path, fullPath, error) && std::filesystem::is_regular_file(fullPath, ec);
}

std::string AssetLoader::FilePath(std::type_index type, const std::string& path) const {
  auto entry = types.find(type);
  if (entry == types.end() || entry->second.DefaultExtension.empty()) return path;
  // Only the last name is searched for a dot: with ".json", "v1.2/Level_3" becomes
  // "v1.2/Level_3.json", while "Level_3.bak" stays as it is.
  const size_t nameStart = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
  return path.find('.', nameStart) == std::string::npos ? path + entry->second.DefaultExtension : path;
}

std::vector<std::string> AssetLoader::CachedFiles() const {
  std::vector<std::string> files;
  // One file can be cached under several types, so repeats are skipped.
  for (const auto& [key, asset] : cache)
    if (std::find(files.begin(), files.end(), key.second) == files.end()) files.push_back(key.second);
  return files;
}

std::shared_ptr<void> AssetLoader::LoadErased(std::type_index type, const std::string& path, std::string& error) {
  auto entry = types.find(type);
  if (entry == types.end()) {
    error = path + ": no loader registered for this asset type";
    return nullptr;
  }
  const std::string filePath = FilePath(type, path);

  // The key holds the completed path, so "Level_3" and "Level_3.json" share one entry. A hit
  // returns before the disk is touched, even if the file has since gone.
  auto cached = cache.find({type, filePath});
  if (cached != cache.end()) return cached->second;

  std::string fullPath;
  if (!Resolve(filePath, fullPath, error)) return nullptr;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fullPath, ec)) {
    error = filePath + ": no such file";
    return nullptr;
  }
  std::string loadError;
  std::shared_ptr<void> asset = entry->second.Load(fullPath, loadError);
  if (!asset) {
    if (loadError.empty()) loadError = "could not be loaded";
    error = loadError.rfind(Label(fullPath) + ": ", 0) == 0 ? loadError : filePath + ": " + loadError;
    return nullptr;
  }
  cache[{type, filePath}] = asset;
  return asset;
}

// A template holding a sprite goes in one pass, which can drop the sprite's count to 1 for the
// next. The pass that frees nothing ends the loop. Cached assets that own each other in a cycle
// never reach 1 and stay.
size_t AssetLoader::ReleaseUnused() {
  size_t released = 0;
  // Each pass frees what the assets freed by the pass before held.
  for (bool more = true; more;) {
    more = false;
    for (auto it = cache.begin(); it != cache.end();) {
      if (it->second.use_count() == 1) {
        it = cache.erase(it);
        ++released;
        more = true;
      } else {
        ++it;
      }
    }
  }
  return released;
}

// Comparing load counts makes several loads within one frame cost a single sweep.
void AssetLoader::Step(FramePhase phase) {
  if (phase != FramePhase::EndOfFrame || !World::HasCurrent()) return;
  const long long loads = World::Current().Scenes().LoadCount();
  if (loads == scenesSeen) return;
  scenesSeen = loads;
  ReleaseUnused();
}

bool AssetLoader::LoadInto(AssetRefBase& ref, std::string& error) {
  if (ref.Path.empty()) {
    ref.Assign(nullptr);
    return true;
  }
  std::shared_ptr<void> asset = LoadErased(std::type_index(ref.AssetType()), ref.Path, error);
  // Assigned on failure too, so the reference becomes null and does not keep its earlier asset.
  ref.Assign(asset);
  return asset != nullptr;
}

}  // namespace engine
