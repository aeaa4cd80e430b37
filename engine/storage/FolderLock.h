#pragma once
// An exclusive claim on a data folder for the life of the process: two games
// saving into one folder would each write over the other's newer progress.
// The claim is an advisory lock on <folder>/rubout.lock, which the system
// drops when the process ends, however it ends (a kill -9 leaves no stale lock).
#include <memory>
#include <string>

namespace engine {

class FolderLock {
 public:
  enum class Outcome { Held, HeldElsewhere, Unusable, Failed };

  // Creates the folder when needed and takes the lock. HeldElsewhere when
  // another process holds it; Unusable (with `error`) when something else
  // stands where the lock file goes (a folder, a link to nothing), which is
  // left as it is; Failed (with `error`) when it cannot be taken.
  static Outcome Acquire(const std::string& folder, std::unique_ptr<FolderLock>& lock, std::string& error);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd(fd) {}
  int fd;
};

}  // namespace engine
