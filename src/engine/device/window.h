#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_event.h"

struct SDL_Window;
union SDL_Event;

/// The window and its OpenGL ES 3 context, current from construction on. Without one that is a `FatalError`.
class Window {
 public:
  struct Options {
    const char* title = "";
    /// An SVG asset.
    const char* icon = nullptr;
    /// In window points; without it, as tall as suits the display.
    std::optional<glm::ivec2> size;
    /// Needs no display.
    bool offscreen = false;
  };

  /// What happened since the last poll.
  struct News {
    std::vector<InputEvent> input;
    bool lostFocus = false;
    /// The window was closed, or the process was told to stop.
    bool quit = false;
  };

  explicit Window(const Options& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Gives this process a context at the screen's present size if it has none: for the driver and for tests.
  static void EnsureOffscreen();

  /// Also keeps `Screen` at the window's size.
  News Poll();
  bool IsMinimised() const;
  void Present();

 private:
  void Translate(const SDL_Event& event, News& news);
  void TranslateKey(const SDL_Event& event, News& news);
  void FollowSize();
  void FollowTextInput();
  Vec2 WindowPoints() const;
  /// The one place where window points, from the top left, become screen points.
  Vec2 ToScreen(Vec2 windowPoint) const;

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  std::optional<Rect> textInputArea;
  bool composing = false;
};
