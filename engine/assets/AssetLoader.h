#pragma once
// The asset loader: turns a path under content/ ("sprites/star.png") into a
// loaded asset and keeps it cached by type and path, so every user of one file
// shares one copy. Each asset type says once how it loads from disk:
//
//   loader.RegisterType<Texture>([](const std::string& fullPath, std::string& error) {
//     return Texture::FromFile(fullPath, error);  // null with `error` set on failure
//   });
//   std::shared_ptr<Texture> t = loader.Load<Texture>("sprites/star.png", &error);
//
// Paths never leave content/: absolute paths, ".." steps, backslashes and empty
// paths are refused. A type may have a default extension (Template has ".json"),
// appended when the path's last name has none: "StageLevel/Level_3" loads
// content/StageLevel/Level_3.json.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/FrameSystem.h"

namespace engine {

class AssetLoader : public FrameSystem {
 public:
  // Templates (engine/assets/Template.h) are registered from the start.
  explicit AssetLoader(std::string contentRoot);
  AssetLoader(const AssetLoader&) = delete;
  AssetLoader& operator=(const AssetLoader&) = delete;
  // The loader in World::Current(); null when there is none.
  static AssetLoader* Find();
  const std::string& ContentRoot() const { return contentRoot; }
  // How messages name a file: "content/<path>" for one under the content
  // root, the way authors know it; the path as given otherwise.
  std::string Label(const std::string& fullPath) const;

  // Registers how to load one asset type from a file on disk (full path given).
  template <class T>
  void RegisterType(std::function<std::shared_ptr<T>(const std::string& fullPath, std::string& error)> load) {
    types[std::type_index(typeid(T))].Load = [load = std::move(load)](const std::string& fullPath, std::string& error) {
      return std::static_pointer_cast<void>(load(fullPath, error));
    };
  }
  // Appends `extension` (".json") to paths of type T whose last name has none.
  template <class T>
  void SetDefaultExtension(std::string extension) {
    types[std::type_index(typeid(T))].DefaultExtension = std::move(extension);
  }

  // Loads (or returns the cached) asset; null with `error` set ("sprites/a.png: no such file").
  // A loader's message that names its file by its label already is not prefixed again.
  template <class T>
  std::shared_ptr<T> Load(const std::string& path, std::string* error = nullptr) {
    std::string message;
    std::shared_ptr<void> asset = LoadErased(std::type_index(typeid(T)), path, message);
    if (!asset && error) *error = message;
    return std::static_pointer_cast<T>(asset);
  }
  // Type-erased form used by the field visitors for AssetRefBase: loads ref.Path
  // and assigns it. An empty path clears the reference and succeeds.
  bool LoadInto(AssetRefBase& ref, std::string& error);

  // Resolves a content path to a full path; false (with error) for a path that
  // leaves content/ (absolute, "..", backslashes, empty): the loader refuses those.
  bool Resolve(const std::string& path, std::string& fullPath, std::string& error) const;
  // True when the path is allowed and names a regular file (no extension is added).
  bool Exists(const std::string& path) const;
  // The content path a load of this asset type reads: `path` with the type's
  // default extension when its last name has none.
  std::string FilePath(std::type_index type, const std::string& path) const;

  // Content that comes after the game has started: the browser fetches the art
  // of the later levels in the background. Given a template's file path
  // ("StageLevel/Level_16.json"), true while the files it needs are still on
  // their way; unset (natively) nothing is.
  std::function<bool(const std::string& templateFile)> StillArriving;
  bool IsStillArriving(const std::string& templateFile) const { return StillArriving && StillArriving(templateFile); }

  // Forgets every cached asset (those still in use stay alive with their users).
  void ClearCache() { cache.clear(); }
  // Forgets the cached assets nothing else holds any more (a template that only
  // the cache held lets go of its sprites too); returns how many went.
  size_t ReleaseUnused();
  size_t CachedCount() const { return cache.size(); }
  // The content paths of the files behind the cached assets, each once.
  std::vector<std::string> CachedFiles() const;

  // At the end of a frame in which a new scene came in, what the scene before
  // used and this one does not is released, so memory stays flat from level to level.
  void Step(FramePhase phase) override;

 private:
  struct TypeEntry {
    std::function<std::shared_ptr<void>(const std::string&, std::string&)> Load;
    std::string DefaultExtension;
  };
  std::shared_ptr<void> LoadErased(std::type_index type, const std::string& path, std::string& error);

  std::string contentRoot;
  std::map<std::type_index, TypeEntry> types;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
  long long scenesSeen = 0;  // the scene manager's load count at the last release
};

}  // namespace engine
