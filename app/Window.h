#pragma once
// The game in a desktop window: opens SDL's video, hands the host a backend
// that draws into the window, and runs the world at the display's pace with
// the mouse and fingers as the pointer.
//
//   auto window = Window::Open(options, error);  // null: no display
//   GameHost host(options, window->TakeBackend());
//   window->Attach(host);
//   window->Run(host);
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/core/Math.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/render/sdl/SdlUiPass.h"

union SDL_Event;

namespace app {

class GameHost;

class Window {
 public:
  // The longest frame the world is stepped by: after a stall the game slows
  // down instead of jumping ahead.
  static constexpr float MaxFrameDelta = 0.1f;

  // Null with `error` set when there is no display to open a window on.
  static std::unique_ptr<Window> Open(const Options& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The backend drawing into this window, for the host's renderer; the window
  // keeps using it while the host lives.
  std::unique_ptr<engine::SdlBackend> TakeBackend();
  // Lays the interface over the host's frames. The window must outlive the
  // host: the host's renderer draws with the window's pass until it goes.
  void Attach(GameHost& host);
  // Runs frames until the window is closed.
  void Run(GameHost& host);
  // One frame: the waiting events, then the world stepped by the time since
  // the last frame. False when the window asks to close. For a loop driven
  // from outside (the browser's animation frames); Run also paces the frames.
  bool RunFrame(GameHost& host);
  // The application goes to the background (true) or comes back: no frame runs
  // in the background, and the host's pause hook runs once for each change. The
  // desktop window follows its focus and minimising; the browser its tab.
  void SetBackground(GameHost& host, bool background);
  // Handles one SDL event; false when it asks to quit.
  bool Handle(GameHost& host, const SDL_Event& event);

 private:
  explicit Window(std::unique_ptr<engine::SdlBackend> backend);

  std::unique_ptr<engine::SdlBackend> owned;  // until the host takes it
  engine::SdlBackend* backend;
  engine::SdlUiPass ui;
  // The desktop's rule: losing the focus or being minimised (or hidden) sends
  // the game to the background; it comes back once it has the focus and is shown again.
  void FollowBackground(GameHost& host);

  bool started = false;  // the first frame has run
  bool focused = true;   // a window manager may never report the first focus
  bool minimised = false;
  unsigned long long lastFrame = 0;  // SDL's performance counter at the last frame
  bool fingerDown = false;
  long long finger = 0;  // the finger that moves the pointer
};

}  // namespace app
