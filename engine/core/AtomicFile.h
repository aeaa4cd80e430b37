#pragma once
// Reading and writing a file as a whole. Reading takes only a regular file, opened
// without waiting (a FIFO with no writer is refused, not waited on), up to a size.
// Writing: the bytes go to a side file beside the target
// (`<path>.tmp`), which is then renamed over the target, so a reader sees the
// old file or the new one, never half of one. Only regular files are replaced:
// a target that is a device, a FIFO, a folder or a symbolic link is refused and
// left as it is (renaming over it would put a plain file in its place).
#include <sys/types.h>

#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` as the whole of `path`; false with `error` ("cannot write PATH: why")
// when the target is no regular file or the write fails. A failed write leaves
// the earlier file as it was and removes the side file.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// Reads the whole of `path` into `text`; false with `error` (the reason alone:
// "it is a FIFO, not a regular file", "longer than 4 MB", ...) when it is no
// regular file, cannot be read, or holds more than `maxBytes`.
bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error);

// What a stat mode names, for messages: "a folder", "a character device", "a FIFO", ...
std::string FileKindName(mode_t mode);

}  // namespace engine
