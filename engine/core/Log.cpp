#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {
namespace {

struct LogState {
  std::ofstream file;
  bool quiet = false;
  std::vector<Log::Capture*> captures;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  if (!s.quiet) std::cerr << Prefix(level) << message << '\n';
  if (s.file.is_open()) s.file << Prefix(level) << message << '\n' << std::flush;
  for (Capture* c : s.captures) c->lines.emplace_back(message);
}

void Log::OpenFile(const std::string& path) {
  LogState& s = State();
  if (s.file.is_open()) s.file.close();
  if (path.empty()) return;
  s.file.open(path, std::ios::app);
  if (!s.file) Write(LogLevel::Warning, "cannot open log file " + path);
}

void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

Log::Capture::Capture() { State().captures.push_back(this); }

Log::Capture::~Capture() {
  auto& list = State().captures;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool Log::Capture::Contains(std::string_view fragment) const {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

}  // namespace engine
