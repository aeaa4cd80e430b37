// rubout_rub_timing: the native headless figure beside the browser's. Runs the
// game headless, its frames drawn offscreen as a script's screenshots would
// have them, through RubTiming's sweep, and prints the timing line. Takes the
// game's options, e.g.
//   rubout_rub_timing --data-dir /tmp/timing --start-level main:16
#include <iostream>
#include <memory>

#include "app/GameHost.h"
#include "app/Options.h"
#include "app/RubTiming.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/render/sdl/SdlUiPass.h"

int main(int argc, char** argv) {
  app::ParsedOptions parsed = app::ParseOptions(argc, argv);
  if (parsed.ExitCode >= 0) return parsed.ExitCode;
  app::Options options = parsed.Values;
  options.Headless = true;
  std::string error;
  std::unique_ptr<engine::SdlBackend> backend =
      engine::SdlBackend::CreateOffscreen(options.ScreenWidth, options.ScreenHeight, error);
  if (!backend) {
    std::cerr << "rubout_rub_timing: " << error << '\n';
    return 2;
  }
  engine::SdlUiPass ui(*backend);
  app::GameHost host(options, std::move(backend));
  host.World().FindSystem<engine::Renderer>()->AddPass(ui);
  app::RubTiming timing;
  while (!timing.Done()) timing.Frame(host, [&] { host.Step(); });
  std::cout << "rub timing: " << timing.Report() << std::endl;
  return 0;
}
