// artgen: draws every sprite of the game from code. The same inputs give the
// same bytes on every run, so the committed pictures can be regenerated.
//
//   artgen --out content/sprites [--preview /tmp/art-preview]
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>

#include "tools/artgen/ArtGroups.h"

namespace {

using Job = std::function<bool(std::string& error)>;

// Runs the jobs on a few threads; each job writes only its own files.
bool RunAll(const std::vector<Job>& jobs) {
  // Guards next, ok and the error output, which the workers share; the job list itself is only
  // read.
  std::mutex lock;
  size_t next = 0;
  bool ok = true;
  auto worker = [&] {
    for (;;) {
      size_t index;
      {
        // This scope ends before the job runs, so threads wait for each other only while taking an
        // index, not while drawing.
        std::lock_guard guard(lock);
        if (next == jobs.size()) return;
        index = next++;
      }
      std::string error;
      // A failed job is reported and remembered, but the worker goes on, so one run lists the
      // errors of all failing jobs.
      if (jobs[index](error)) continue;
      std::lock_guard guard(lock);
      std::fprintf(stderr, "artgen: %s\n", error.c_str());
      ok = false;
    }
  };
  // hardware_concurrency may return 0 when the count is unknown: 0 gives 1 thread, 4 gives 4 and
  // 16 gives 8.
  unsigned count = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < count; ++i) threads.emplace_back(worker);
  // The workers hold references to this function's locals, so they must end before it returns;
  // after the joins ok can be read without the lock.
  for (std::thread& t : threads) t.join();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws the game's sprites"};
  std::string out = "content/sprites";
  std::string preview;
  app.add_option("--out", out, "sprites folder to write");
  app.add_option("--preview", preview, "folder for one before/after preview sheet per level");
  CLI11_PARSE(app, argc, argv);

  auto started = std::chrono::steady_clock::now();
  std::vector<artgen::ArtSet> sets = artgen::OutdoorLevelArt();
  for (artgen::ArtSet& set : artgen::HomeLevelArt()) sets.push_back(std::move(set));
  for (artgen::ArtSet& set : artgen::AdventureLevelArt()) sets.push_back(std::move(set));
  for (artgen::ArtSet& set : artgen::SpecialLevelArt()) sets.push_back(std::move(set));
  for (artgen::ArtSet& set : artgen::PaintingLevelArt()) sets.push_back(std::move(set));
  for (artgen::ArtSet& set : artgen::HeroArt()) sets.push_back(std::move(set));

  // The jobs refer to out, preview and sets, so sets must not change from here until RunAll
  // returns.
  std::vector<Job> jobs;
  jobs.push_back([&](std::string& error) {
    return artgen::WriteInterfaceArt(out, preview.empty() ? "" : preview + "/ui.png", error);
  });
  jobs.push_back([&](std::string& error) { return artgen::WriteBrushes(out, error); });
  jobs.push_back([&](std::string& error) { return artgen::WriteAdArt(out, error); });
  jobs.push_back([&](std::string& error) { return artgen::WriteMiniGameArt(out, error); });
  jobs.push_back([&](std::string& error) { return artgen::WriteItemArt(out, error); });
  for (size_t i = 0; i < sets.size(); ++i) {
    // The index is copied because the job runs after the loop has ended.
    jobs.push_back([&, i](std::string& error) {
      std::string name = sets[i].Folder();
      // A folder such as "a/b" gives the sheet "a_b.png", directly inside the preview folder.
      std::replace(name.begin(), name.end(), '/', '_');
      std::string sheet = preview.empty() ? "" : preview + "/" + name + ".png";
      return sets[i].Write(out, sheet, error);
    });
  }
  bool ok = RunAll(jobs);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("artgen: %zu level sets, interface and brushes in %.1f s%s\n", sets.size(), seconds,
              ok ? "" : " (with errors)");
  return ok ? 0 : 1;
}
