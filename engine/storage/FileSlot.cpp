#include "engine/storage/FileSlot.h"

#include <filesystem>

namespace engine {

std::string FileSlotProblem(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status own = fs::symlink_status(path, error);
  if (error || !fs::exists(own)) return {};
  if (fs::is_symlink(own)) {
    const fs::path target = fs::read_symlink(path, error);
    if (!fs::exists(fs::status(path, error))) return "is a link to " + target.string() + ", which does not exist";
  }
  const fs::file_status status = fs::status(path, error);
  if (fs::is_directory(status)) return "is a folder, not a file";
  if (!fs::is_regular_file(status)) return "is not a regular file";
  return {};
}

}  // namespace engine
