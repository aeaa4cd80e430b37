#pragma once
// The one logging facade: every line goes to stderr and, once a data folder is
// known, to game.log in it. Tests capture lines with Log::Capture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // Appends every later line to this file (created if needed); empty path closes it.
  static void OpenFile(const std::string& path);
  // Stops echoing to stderr (the file and captures still receive lines).
  static void SetQuiet(bool quiet);

  // Collects the lines written while it lives, in order. Captures nest.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<std::string>& Lines() const { return lines; }
    bool Contains(std::string_view fragment) const;

   private:
    friend class Log;
    std::vector<std::string> lines;
  };
};

}  // namespace engine
