/*
 * Claims a folder in steps: create it, rule out a path that cannot be a file, open the lock file,
 * then flock it without waiting. The descriptor that got the lock passes to a FolderLock, whose
 * destructor closes it and so ends the claim. `lock` is assigned only on Held.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/storage/FileSlot.h"

namespace engine {

FolderLock::Outcome FolderLock::Acquire(const std::string& folder, std::unique_ptr<FolderLock>& lock,
                                        std::string& error) {
  std::error_code created;
  // A failure here is not reported by itself; the open below then fails.
  std::filesystem::create_directories(folder, created);
  const std::string path = (std::filesystem::path(folder) / "rubout.lock").string();
  if (const std::string problem = FileSlotProblem(path); !problem.empty()) {
    error = path + " " + problem;
    return Outcome::Unusable;
  }
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A read-only folder may still hold the lock file of an earlier run.
  if (fd < 0 && (errno == EROFS || errno == EACCES)) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return Outcome::Failed;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Kept before close(), which may change errno.
    const int failure = errno;
    close(fd);
    if (failure == EWOULDBLOCK) return Outcome::HeldElsewhere;
    error = "cannot lock " + path + ": " + std::strerror(failure);
    return Outcome::Failed;
  }
  lock.reset(new FolderLock(fd));
  return Outcome::Held;
}

FolderLock::~FolderLock() { close(fd); }

}  // namespace engine
