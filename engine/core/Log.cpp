/*
 * Sends each line to stderr unless quiet, to the log file if open, and to every live capture. All
 * of them hang off one shared LogState, which has no lock, so callers must not log from several
 * threads at once.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {
namespace {

struct LogState {
  std::ofstream File;
  bool Quiet = false;
  std::vector<Log::Capture*> Captures;
};

// Built on first use, so logging works even during static initialization.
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
  if (!s.Quiet) std::cerr << Prefix(level) << message << '\n';
  if (s.File.is_open()) s.File << Prefix(level) << message << '\n' << std::flush;
  // Captures get the bare message, without the level prefix.
  for (Capture* c : s.Captures) c->lines.emplace_back(message);
}

void Log::OpenFile(const std::string& path) {
  LogState& s = State();
  // An ofstream that is already open refuses a second open.
  if (s.File.is_open()) s.File.close();
  if (path.empty()) return;
  s.File.open(path, std::ios::app);
  // The file is closed here, so this warning reaches only stderr and captures.
  if (!s.File) Write(LogLevel::Warning, "cannot open log file " + path);
}

void Log::SetQuiet(bool quiet) { State().Quiet = quiet; }

Log::Capture::Capture() { State().Captures.push_back(this); }

Log::Capture::~Capture() {
  auto& list = State().Captures;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool Log::Capture::Contains(std::string_view fragment) const {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

}  // namespace engine
