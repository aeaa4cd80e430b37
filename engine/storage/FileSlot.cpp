/*
 * Looks at a path twice, first as the entry itself and then through any link, and words the
 * obstacle it finds.
 */
#include "engine/storage/FileSlot.h"

#include <filesystem>

namespace engine {

std::string FileSlotProblem(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status own = fs::symlink_status(path, error);
  if (error || !fs::exists(own)) return {};
  const fs::file_status status = fs::status(path, error);
  // A link that loops back on itself fails with an error other than no_such_file_or_directory, so
  // it gets the second message.
  if (fs::is_symlink(own) && !fs::exists(status)) {
    std::error_code ignored;
    const std::string target = fs::read_symlink(path, ignored).string();
    if (!error || error == std::errc::no_such_file_or_directory)
      return "is a link to " + target + ", which does not exist";
    return "is a link to " + target + " that cannot be followed (" + error.message() + ")";
  }
  if (fs::is_directory(status)) return "is a folder, not a file";
  if (!fs::is_regular_file(status)) return "is not a regular file";
  return {};
}

}  // namespace engine
