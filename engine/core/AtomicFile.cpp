/*
 * Loads and replaces whole files through POSIX descriptors, returning false with a message on
 * failure. Both directions check the file type on the open descriptor, so the file checked is the
 * one read or written, and FileKindName words the refusal. Writing keeps a fixed order: check the
 * target, fill the side file, close it, rename it.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

std::string FileKindName(mode_t mode) {
  if (S_ISREG(mode)) return "a regular file";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error) {
  auto fail = [&](const std::string& why) {
    error = why;
    return false;
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct FdCloser {
    int Fd;
    ~FdCloser() { ::close(Fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return fail(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return fail("it is " + FileKindName(info.st_mode) + ", not a regular file");
  // Cleared only after the checks, so a refused file leaves the caller's text alone; a later read
  // error leaves the part read so far.
  text.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fail(std::strerror(errno));
    if (got == 0) return true;
    text.append(buffer, static_cast<size_t>(got));
    // Tested after appending, so exactly maxBytes passes and text can overshoot by at most one
    // buffer.
    if (text.size() > maxBytes) return fail("longer than " + std::to_string(maxBytes / (1024 * 1024)) + " MB");
  }
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
  auto fail = [&](const std::string& why) {
    error = "cannot write " + path + ": " + why;
    return false;
  };
  struct stat target {};
  // lstat looks at a link itself, where stat would follow it; ENOENT just means a new file.
  if (::lstat(path.c_str(), &target) == 0) {
    if (!S_ISREG(target.st_mode)) return fail("it is " + FileKindName(target.st_mode) + ", not a regular file");
  } else if (errno != ENOENT) {
    return fail(std::strerror(errno));
  }

  // The side file is opened as a player's own plain file or not at all: never
  // through a symbolic link, and never waiting on a FIFO left in its place.
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return fail(std::string(std::strerror(errno)) + " (the side file " + temporary + ")");
  struct stat side {};
  if (::fstat(fd, &side) != 0 || !S_ISREG(side.st_mode)) {
    ::close(fd);
    return fail("the side file " + temporary + " is " + FileKindName(side.st_mode) + ", not a regular file");
  }
  const char* at = bytes.data();
  size_t left = bytes.size();
  int writeError = 0;
  // A write may take fewer bytes than asked: if 6 of 10 go out, the next pass sends the last 4.
  while (left > 0) {
    const ssize_t wrote = ::write(fd, at, left);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      writeError = wrote < 0 ? errno : EIO;
      break;
    }
    at += wrote;
    left -= static_cast<size_t>(wrote);
  }
  // close can report a late write error, so it comes before the rename; an earlier error is kept.
  if (::close(fd) != 0 && writeError == 0) writeError = errno;
  if (writeError == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) writeError = errno;
  if (writeError != 0) {
    // The message uses the saved writeError, as remove may change errno.
    std::remove(temporary.c_str());
    return fail(std::strerror(writeError));
  }
  return true;
}

}  // namespace engine
