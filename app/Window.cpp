/*
 * Runs the game in an SDL window: it turns SDL events into pointer, text and background changes
 * and ticks the world by the real time that has passed. Run repeats RunFrame, which drains the
 * event queue through Handle and then ticks once, or skips the tick in the background. Focus and
 * minimise events only set flags, which FollowBackground combines, and these start to count after
 * the first frame. TakeBackend gives ownership away while the raw `backend` pointer stays in use,
 * so the new owner must keep the backend alive for as long as events are handled.
 */
#include "app/Window.h"

#include <SDL.h>

#include <algorithm>

#include "app/GameHost.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

// The editing keys an input field understands; every other key types nothing.
engine::TextKey TextKeyOf(SDL_Keycode key) {
  // Printable characters do not pass through here; they arrive as SDL_TEXTINPUT events.
  switch (key) {
    case SDLK_BACKSPACE: return engine::TextKey::Backspace;
    case SDLK_DELETE: return engine::TextKey::Delete;
    case SDLK_LEFT: return engine::TextKey::Left;
    case SDLK_RIGHT: return engine::TextKey::Right;
    case SDLK_HOME: return engine::TextKey::Home;
    case SDLK_END: return engine::TextKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return engine::TextKey::Submit;
    case SDLK_ESCAPE: return engine::TextKey::Cancel;
    default: return engine::TextKey::None;
  }
}

// The keyboard is asked for while an input field is being edited.
void FollowTextInput(const engine::Input* input) {
  bool wanted = input && input->WantsTextInput();
  // Called after each frame, so it compares with SDL's own state and calls SDL only when the wish
  // has changed.
  if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Options& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  engine::WindowSettings settings;
  settings.Width = options.WindowWidth;
  settings.Height = options.WindowHeight;
  auto backend = engine::SdlBackend::OpenWindow(settings, error);
  if (!backend) {
    // No Window exists yet whose destructor would undo the SDL start, so it is undone here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(std::move(backend)));
}

// The parameter hides the member of the same name and is empty after the move, so `ui` has to be
// given this->backend.
Window::Window(std::unique_ptr<engine::SdlBackend> backend)
    : owned(std::move(backend)), backend(owned.get()), ui(*this->backend) {}

Window::~Window() {
  // The SDL window has to go before the video subsystem is shut down. After TakeBackend there is
  // nothing left to free here.
  owned.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<engine::SdlBackend> Window::TakeBackend() { return std::move(owned); }

void Window::Attach(GameHost& host) {
  if (auto* renderer = host.World().FindSystem<engine::Renderer>()) renderer->AddPass(ui);
}

// Returns false when the program should end. Quit and window events are handled even in a game
// without input.
bool Window::Handle(GameHost& host, const SDL_Event& event) {
  engine::Input* input = host.World().FindSystem<engine::Input>();
  switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: return false;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised = false; break;
        default: break;
      }
      // The window shows, hides and shows again while it opens: that is no trip to the background.
      if (started) FollowBackground(host);
      return true;
    default: break;
  }
  if (!input) return true;
  // SDL repeats touches as mouse events; the finger events alone carry them.
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input->PointerDown(backend->WindowToScreen(
            engine::Vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y))));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        input->PointerMove(backend->WindowToScreen(
            engine::Vec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) input->PointerUp();
      break;
    case SDL_TEXTINPUT: input->TextEntered(event.text.text); break;
    case SDL_KEYDOWN: input->KeyPressed(TextKeyOf(event.key.keysym.sym)); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Fingers report fractions of the window.
      int width = 0, height = 0;
      // SDL gives finger positions from 0 to 1: x 0.5 in a window 800 wide is 400, which then
      // takes the same conversion as a mouse position.
      SDL_GetWindowSize(backend->NativeWindow(), &width, &height);
      engine::Vec2 point = backend->WindowToScreen(
          {event.tfinger.x * static_cast<float>(width), event.tfinger.y * static_cast<float>(height)});
      // Only the first finger steers the pointer. A second one that lands meanwhile falls to the
      // branch below, where its id does not match, and is ignored.
      if (event.type == SDL_FINGERDOWN && !fingerDown) {
        fingerDown = true;
        finger = event.tfinger.fingerId;
        input->PointerDown(point);
      } else if (fingerDown && event.tfinger.fingerId == finger) {
        if (event.type == SDL_FINGERMOTION) input->PointerMove(point);
        if (event.type == SDL_FINGERUP) {
          // PointerUp takes no position, so the pointer is first moved to where the finger was
          // lifted.
          input->PointerMove(point);
          input->PointerUp();
          fingerDown = false;
        }
      }
      break;
    }
    default: break;
  }
  return true;
}

// Either is enough: a window that is visible but has lost focus pauses the game too.
void Window::FollowBackground(GameHost& host) { SetBackground(host, !focused || minimised); }

void Window::SetBackground(GameHost& host, bool background) {
  // Several window events can lead to the same state; only a real change reaches the host and the
  // log.
  if (background == host.InBackground()) return;
  host.SetInBackground(background);
  const double clock = host.World().GetClock().Time;
  engine::Log::Info(std::string(background ? "pause" : "resume") + " at " + std::to_string(clock) + " s of game time");
}

bool Window::RunFrame(GameHost& host) {
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (!Handle(host, event)) return false;
  if (host.InBackground()) {
    // No frame runs until the game is back; the time away is no frame's time.
    lastFrame = 0;
    return true;
  }
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 now = SDL_GetPerformanceCounter();
  // A lastFrame of 0 marks the first frame or a return from the background, and gives a delta of
  // 0. Otherwise ticks become seconds: 160,000 ticks at 10,000,000 a second are 0.016 s.
  float delta = lastFrame == 0 ? 0.0f : static_cast<float>(static_cast<double>(now - lastFrame) / frequency);
  lastFrame = now;
  // After a long stall the game moves on by MaxFrameDelta at most instead of leaping ahead.
  delta = std::clamp(delta, 0.0f, MaxFrameDelta);
  host.World().Tick(delta, delta);
  if (!started) {
    // From now on window events count; the call below applies whatever focus and minimise state
    // built up while the window opened.
    started = true;
    FollowBackground(host);
  }
  // Comes after the tick, so a field that starts editing in this frame gets the keyboard at once.
  FollowTextInput(host.World().FindSystem<engine::Input>());
  return true;
}

void Window::Run(GameHost& host) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  for (;;) {
    Uint64 frameStart = SDL_GetPerformanceCounter();
    if (!RunFrame(host)) return;
    if (host.InBackground()) {
      // Sleeps until an event comes, for at most 100 ms. With a null pointer SDL leaves the event
      // in the queue, where the next RunFrame picks it up.
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    // vsync paces the frames: the present inside Tick waits for the display.
    // Without it (a software renderer) the loop waits out the target frame rate.
    int targetRate = std::max(host.World().GetClock().TargetFrameRate, 1);
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    // At 60 frames a second a frame lasts 16.7 ms; if 10 ms are spent, 6.7 are left and the cast
    // makes that a delay of 6.
    double left = 1.0 / targetRate - spent;
    // A rest of 2 ms or less is not slept, since SDL_Delay may return later than asked.
    if (left > 0.002) SDL_Delay(static_cast<Uint32>(left * 1000));
  }
}

}  // namespace app
