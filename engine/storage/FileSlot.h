#pragma once
// Whether a path of the data folder can hold one of the game's own files: it
// is absent (the file will be made there) or a file, or a link to a file.
// A folder in its place, or a link to nothing (opening it would create a file
// wherever the link points), is refused with the reason, and the path is left
// as it is.
#include <string>

namespace engine {

// The reason `path` cannot be the game's file ("is a folder, not a file"),
// or an empty string.
std::string FileSlotProblem(const std::string& path);

}  // namespace engine
