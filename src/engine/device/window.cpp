/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the game's own input
 * events. Construction runs in a fixed order: hints, video, context attributes, window, context;
 * each step relies on those before it. Each poll then brings the text input state and the screen
 * size up to date before it translates the waiting events, because their positions are converted
 * with that size. SDL counts window points from the top left, the game counts pixels from the
 * bottom left, and the conversion happens here.
 */
#include "engine/device/window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <map>

#include "engine/core/assets.h"
#include "engine/core/fault.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"

namespace {

using Kind = InputEvent::Kind;

// Finger ids from touches are masked to be non-negative, so the mouse can never share an id with
// one.
constexpr int kMouseFinger = -1;
bool anyOpen = false;

[[noreturn]] void Fail(std::string_view what) { throw FatalError(fmt::format("{}: {}", what, SDL_GetError())); }

/// A software renderer takes and frees megabytes for each picture. Left to itself the allocator may hand them back to
/// the system every time, and fetching them again takes longer than the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
  // Up to 32 MiB may lie free at the top of the heap before it is trimmed, and blocks below 4 MiB
  // come from the heap instead of a mapping of their own. Setting either value also stops glibc
  // from adjusting them itself.
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

void StartVideo(bool offscreen) {
  // The override priority beats an SDL_VIDEODRIVER set in the environment, which a plain hint
  // would not.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Only a real window turns SIGINT and SIGTERM into an orderly quit.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  // One press must never arrive both as a finger and as the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a display");

  // With no display SDL falls back on one that nobody can see.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // The hint also reflects the environment variable, so someone who asks for such a driver by name
  // gets it, as does the offscreen option; only an unrequested fallback is an error.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw FatalError("Cannot open a display");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

void SetIcon(SDL_Window* window, const char* asset) {
  Bitmap picture = Bitmap::LoadSvg(Assets::Path(asset));
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(picture.Data(), picture.Width(), picture.Height(), 32, picture.Width() * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetWindowIcon(window, surface.get());
}

glm::ivec2 SizeForDisplay() {
  int height = 960;
  // Nine tenths of the usable height leaves room for the window's frame. With 1040 usable points
  // that is 936, and 936 / 16 = 58 gives 522 by 928. The result is exactly 9:16, between 180 by
  // 320 and 540 by 960.
  if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) height = std::min(height, usable.h * 9 / 10);
  return glm::ivec2(9, 16) * std::max(height / 16, 20);
}

}  // namespace

Window::Window(const Options& options) : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
  KeepFreedMemory();
  StartVideo(options.offscreen);
  const glm::ivec2 size = options.size ? *options.size : SizeForDisplay();
  window.reset(SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) Fail("Cannot open a window with OpenGL ES 3");
  context.reset(SDL_GL_CreateContext(window.get()));
  if (!context) Fail("OpenGL ES 3 is not available");
  // This acts on the current context, so it must follow its creation. Offscreen there is no
  // display to wait for.
  SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
  if (options.icon) SetIcon(window.get(), options.icon);
  // On desktops SDL starts with text input on; it stays off here until a text field asks for it.
  SDL_StopTextInput();
  FollowSize();
  anyOpen = true;
}

Window::~Window() {
  anyOpen = false;
  // Members are destroyed only after this body, so context and window are released by hand before
  // the video subsystem goes, the context first because it belongs to the window.
  context.reset();
  window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::EnsureOffscreen() {
  // Never closed: textures and meshes held in statics outlive any owner that it could have.
  alignas(Window) static std::byte room[sizeof(Window)];
  // The constructor sets `anyOpen`, so later calls do nothing and the static room is filled at
  // most once while that window stays open.
  if (!anyOpen) new (room) Window({.size = glm::ivec2(Screen::Width(), Screen::Height()), .offscreen = true});
}

Window::News Window::Poll() {
  FollowTextInput();
  SDL_PumpEvents();
  // Pumping lets SDL take in a resize, and reading the size before the events are translated
  // places them on the screen as it now is.
  FollowSize();
  News news;
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, news);
  return news;
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED; }

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

void Window::Translate(const SDL_Event& event, News& news) {
  const auto mouse = [&](Kind kind, int x, int y) { news.input.push_back({kind, kMouseFinger, ToScreen(Vec2(x, y))}); };
  const auto finger = [&](Kind kind) {
    // SDL's id has 64 bits; the mask keeps the low 31, which fit an int.
    const int id = static_cast<int>(event.tfinger.fingerId & 0x7fffffff);
    news.input.push_back({kind, id, ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * WindowPoints())});
  };

  switch (event.type) {
    case SDL_QUIT: news.quit = true; break;
    case SDL_WINDOWEVENT: news.lostFocus |= event.window.event == SDL_WINDOWEVENT_FOCUS_LOST; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      mouse(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      // Moves without the left button held are dropped, so hovering never looks like a drag.
      if (event.motion.state & SDL_BUTTON_LMASK) mouse(Kind::Move, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEWHEEL:
      mouse(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
      news.input.back().notches = event.wheel.preciseY;
      break;
    case SDL_FINGERDOWN: finger(Kind::Down); break;
    case SDL_FINGERMOTION: finger(Kind::Move); break;
    case SDL_FINGERUP: finger(Kind::Up); break;
    case SDL_TEXTINPUT:
      composing = false;
      news.input.push_back({.kind = Kind::Text, .text = event.text.text});
      break;
    case SDL_TEXTEDITING:
      // An empty text means that the composition has ended. Until then key presses belong to the
      // input method: its Return or Backspace must not also edit the field.
      composing = event.edit.text[0] != '\0';
      news.input.push_back({.kind = Kind::Composition, .text = event.edit.text});
      break;
    case SDL_KEYDOWN:
      if (!composing) TranslateKey(event, news);
      break;
    default: break;
  }
}

void Window::TranslateKey(const SDL_Event& event, News& news) {
  static const std::map<SDL_Keycode, EditKey> kEditKeys = {
      {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete}, {SDLK_LEFT, EditKey::Left},
      {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},     {SDLK_END, EditKey::End},
      {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}};

  const SDL_Keysym key = event.key.keysym;
  if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) {
    // Holding the key goes back once; pasting and the editing keys below do repeat.
    if (!event.key.repeat) news.input.push_back({.kind = Kind::Back});
  } else if (key.sym == SDLK_v && key.mod & KMOD_CTRL) {
    const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
    if (pasted) news.input.push_back({.kind = Kind::Text, .text = pasted.get()});
  } else if (const auto edit = kEditKeys.find(key.sym); edit != kEditKeys.end()) {
    news.input.push_back({.kind = Kind::Key, .key = edit->second});
  }
}

void Window::FollowSize() {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
  Screen::Resize(pixels.x, pixels.y);
}

void Window::FollowTextInput() {
  if (textInputArea == Input::textInputArea) return;
  textInputArea = Input::textInputArea;
  if (!textInputArea) {
    // Once input stops, no further event may come to end a composition, and a flag left set would
    // block every key.
    composing = false;
    return SDL_StopTextInput();
  }
  const Vec2 perPixel = WindowPoints() / Vec2(Screen::Width(), Screen::Height());
  // The field's top edge, measured from the bottom, becomes a distance from the top. On a screen
  // 1920 pixels high shown in 960 points, a field from 100 to 160 starts at (1920 - 160) * 0.5 =
  // 880.
  const glm::ivec2 corner = Vec2(textInputArea->x, Screen::Height() - textInputArea->Max().y) * perPixel;
  const glm::ivec2 extent = textInputArea->Size() * perPixel;
  const SDL_Rect area{corner.x, corner.y, extent.x, extent.y};
  SDL_SetTextInputRect(&area);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

Vec2 Window::WindowPoints() const {
  glm::ivec2 points;
  SDL_GetWindowSize(window.get(), &points.x, &points.y);
  // At least 1 each way, since `ToScreen` divides by it.
  return glm::max(points, 1);
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
  const Vec2 fraction = windowPoint / WindowPoints();
  return {fraction.x * Screen::Width(), (1 - fraction.y) * Screen::Height()};
}
