/*
 * Lays out a titled message with one button, paints it into a bitmap on the processor and shows it
 * in a plain SDL window until the player closes it. The constructor fixes the whole layout once,
 * in units, and drawing multiplies it by a scale, so any pixel size comes from the same numbers.
 * The window keeps only a reference to its notice and one flag, whether the button is held; it
 * paints anew when that flag changes or a window event arrives. Clicks are turned back into units
 * and tested against the same button rectangle.
 */
#include "engine/device/notice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/text/utf8.h"

namespace {

// In units.
constexpr float kWidth = 400;
constexpr float kMargin = 14;
constexpr float kPadding = 22;
constexpr float kRadius = 16;
constexpr float kTitleSize = 22;
constexpr float kBodySize = 18;
constexpr float kButtonTextSize = 20;
constexpr float kLineHeight = 1.3f;
constexpr float kTitleGap = 10;
constexpr float kButtonGap = 22;
constexpr float kButtonHeight = 52;
constexpr float kButtonWidth = 160;
constexpr float kButtonSides = 28;
constexpr float kButtonRadius = 12;
/// Room above and below a label that takes more than one line.
constexpr float kLabelRoom = 12;
constexpr float kLip = 5;
/// How far the middle of capitals and ideographs lies above the baseline, in ems.
constexpr float kMiddle = 0.37f;

/// Lays `color` over the rounded rectangle `area`, in pixels, with its edges smoothed.
void FillRounded(Bitmap& picture, const Rect& area, float radius, Color color) {
  const int left = static_cast<int>(std::floor(area.x)), top = static_cast<int>(std::floor(area.y));
  const int right = static_cast<int>(std::ceil(area.Max().x)), bottom = static_cast<int>(std::ceil(area.Max().y));
  // The rectangle is shrunk by the radius on each side, and a pixel's distance to that inner core,
  // less the radius, tells how far it lies outside the rounded edge; inside, the value is
  // negative.
  const Vec2 half = area.Size() / 2.f - radius;
  Bitmap shape(std::max(right - left, 1), std::max(bottom - top, 1));
  for (int y = 0; y < shape.Height(); ++y) {
    for (int x = 0; x < shape.Width(); ++x) {
      const Vec2 from = glm::abs(Vec2(left + x + 0.5f, top + y + 0.5f) - area.Center()) - half;
      const float outside = glm::length(glm::max(from, 0.f)) + std::min(std::max(from.x, from.y), 0.f) - radius;
      // A pixel whose centre lies on the edge gets half the colour's alpha, one half a pixel or
      // more inside gets all of it, and one as far outside gets none.
      shape.At(x, y) = Pixel::From(color.WithAlpha(color.a * std::clamp(0.5f - outside, 0.f, 1.f)));
    }
  }
  picture.Draw(shape, left, top);
}

Rect Scaled(const Rect& area, float scale) {
  return {area.x * scale, area.y * scale, area.width * scale, area.height * scale};
}

bool IsAscii(const Notice::Words& words) {
  return std::ranges::all_of(words.title + words.body + words.button,
                             [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

/// The window of a notice, drawn by the processor into the window's own pixels.
class NoticeWindow {
 public:
  explicit NoticeWindow(const Notice& notice) : notice(notice), window(nullptr, SDL_DestroyWindow) {
    glm::ivec2 points = glm::ceil(notice.Size());
    // A text too tall for the display is shown smaller rather than cut off.
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0 && points.y > usable.h && usable.h > 0) {
      // Both sides shrink by the same factor: a notice of 400 by 1200 on a display with 900 usable
      // points opens at 300 by 900.
      points = glm::ceil(notice.Size() * (static_cast<float>(usable.h) / points.y));
    }
    window.reset(SDL_CreateWindow(notice.Said().title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x,
                                  points.y, SDL_WINDOW_ALLOW_HIGHDPI));
  }

  bool IsOpen() const { return window != nullptr; }

  void Run() {
    SDL_RaiseWindow(window.get());
    Paint();
    for (SDL_Event event; SDL_WaitEvent(&event);) {
      if (IsClosing(event)) return;
      // Any window event may mean that the contents were lost or the surface changed size, so each
      // one brings a full repaint.
      if (event.type == SDL_WINDOWEVENT) Paint();
    }
  }

 private:
  bool IsClosing(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return true;
      case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_CLOSE;
      case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        return key == SDLK_ESCAPE || key == SDLK_AC_BACK || key == SDLK_RETURN || key == SDLK_KP_ENTER ||
               key == SDLK_SPACE;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && OnButton(event.button.x, event.button.y)) SetPressed(true);
        return false;
      case SDL_MOUSEBUTTONUP: {
        // This must be read before the flag is cleared below. The notice closes only if the press
        // began on the button and also ends there; sliding off before letting go cancels it.
        const bool released = pressed && OnButton(event.button.x, event.button.y);
        SetPressed(false);
        return released;
      }
      default: return false;
    }
  }

  // Mouse positions come in window points, which differ from units once the window was made
  // smaller to fit the display. At 300 points for 400 units, a click at x = 150 is tested at 200.
  bool OnButton(int x, int y) const { return notice.Button().Contains(Vec2(x, y) / PointsPerUnit()); }

  float PointsPerUnit() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return static_cast<float>(width) / notice.Size().x;
  }

  void SetPressed(bool now) {
    if (std::exchange(pressed, now) != now) Paint();
  }

  void Paint() {
    // Fetched for each painting, since SDL invalidates the surface when the window changes size.
    // Its own width sets the scale, so the picture follows the surface's pixels rather than the
    // window's points.
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    if (!surface) return;
    const Bitmap picture = notice.Draw(static_cast<float>(surface->w) / notice.Size().x, pressed);
    // The surface borrows the bitmap's pixels without copying them, so `picture` must outlive it;
    // being declared first, it is destroyed last. The blit only reads them, which makes the
    // const_cast harmless.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> source(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.Data()), picture.Width(), picture.Height(), 32,
                                           picture.Width() * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // A surface with alpha blends by default; here the finished pixels must replace what the
    // window held.
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source.get(), nullptr, surface, nullptr);
    SDL_UpdateWindowSurface(window.get());
  }

  const Notice& notice;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  bool pressed = false;
};

}  // namespace

float Notice::Block::Height() const { return text.FontSize() * kLineHeight * static_cast<float>(text.Lines().size()); }

void Notice::Block::Draw(Bitmap& picture, float scale, FontFace face, Vec2 shift) const {
  Typeface& typeface = Typeface::Of(face);
  const float em = text.FontSize() * scale;
  float lineTop = (at.y + shift.y) * scale;
  for (const TextLine& line : text.Lines()) {
    // This centres capitals in the line: its middle lies 0.65 em below its top, and the baseline
    // 0.37 em lower still, so at 22 pixels per em it is 22.44 pixels down.
    const float baseline = lineTop + em * (kLineHeight / 2 + kMiddle);
    float pen = (at.x + shift.x + (width - line.width * text.FontSize()) / 2) * scale;
    for (const ShapedGlyph& glyph : text.GlyphsOf(line)) {
      if (glyph.index) {
        // The bitmap lands on a whole pixel and the rest of the pen position goes to the
        // rasteriser, so spacing is not rounded glyph by glyph. A pen at 10.3 draws at 10 with an
        // offset of 0.3.
        const float whole = std::floor(pen);
        const GlyphPicture drawn = typeface.Rasterise(glyph.index, em, false, pen - whole);
        Bitmap tinted(drawn.bitmap.Width(), drawn.bitmap.Height());
        for (int y = 0; y < tinted.Height(); ++y) {
          for (int x = 0; x < tinted.Width(); ++x) {
            tinted.At(x, y) = Pixel::From(ink.WithAlpha(ink.a * drawn.bitmap.At(x, y).a / 255.f));
          }
        }
        // The glyph's corner is its bottom left with y up, while the picture's rows run down. With
        // the baseline at 40, a corner at -3 and a height of 20, the top row is 23.
        const int top = static_cast<int>(std::round(baseline)) - static_cast<int>(drawn.corner.y) - tinted.Height();
        picture.Draw(tinted, static_cast<int>(whole + drawn.corner.x), top);
      }
      pen += glyph.advance * em;
    }
    lineTop += em * kLineHeight;
  }
}

Notice::Block Notice::Set(std::string_view text, float fontSize, float width, Vec2 at, Color ink) const {
  Block block{.at = at, .width = width, .ink = ink};
  block.text.Shape(Utf8::Decode(text), face, 0);
  block.text.Fit({.width = width, .fontSize = fontSize, .lineHeight = kLineHeight, .wrap = true, .balance = true});
  return block;
}

Notice::Notice(Words said, FontFace face, const Look& look) : words(std::move(said)), face(face), look(look) {
  // 400 - 2 * (14 + 22) leaves 328 units for the text. Everything below is stacked from the top,
  // each piece starting from the measured height of the one before it.
  const float inside = kWidth - 2 * (kMargin + kPadding);
  const float left = kMargin + kPadding;
  title = Set(words.title, kTitleSize, inside, {left, kMargin + kPadding}, look.ink);
  float top = title.at.y + title.Height() + kTitleGap;
  for (const std::string_view paragraph : Split(words.body, "\n")) {
    body.push_back(Set(paragraph, kBodySize, inside, {left, top}, look.ink));
    top += body.back().Height();
  }

  TextBlock natural;
  natural.Shape(Utf8::Decode(words.button), face, 0);
  natural.Fit({.fontSize = kButtonTextSize, .lineHeight = kLineHeight, .wrap = false});
  // Line widths are in ems, hence the factor. The label gets 104 to 272 units, which with 28 at
  // each side makes a button 160 to 328 wide, never wider than the text column; a longer label
  // wraps.
  const float labelWidth = std::clamp(natural.Lines()[0].width * kButtonTextSize, kButtonWidth - 2 * kButtonSides,
                                      inside - 2 * kButtonSides);
  const float buttonTop = top + kButtonGap;
  label = Set(words.button, kButtonTextSize, labelWidth, {}, look.buttonInk);
  // At full size, one line needs 26 + 5 + 12 = 43 and keeps the usual 52; two lines need 69 and
  // make the button taller.
  const float buttonHeight = std::max(kButtonHeight, label.Height() + kLip + kLabelRoom);
  button = {(kWidth - labelWidth) / 2 - kButtonSides, buttonTop, labelWidth + 2 * kButtonSides, buttonHeight};
  label.at = {button.x + kButtonSides, buttonTop + (buttonHeight - kLip - label.Height()) / 2};

  card = {kMargin, kMargin, kWidth - 2 * kMargin, button.Max().y + kPadding - kMargin};
  size = {kWidth, card.Max().y + kMargin};
}

float Notice::SmallestFontSize() const {
  float smallest = std::min(title.text.FontSize(), label.text.FontSize());
  for (const Block& paragraph : body) smallest = std::min(smallest, paragraph.text.FontSize());
  return smallest;
}

Bitmap Notice::Draw(float scale, bool pressed) const {
  const glm::ivec2 pixels = glm::max(glm::ivec2(glm::ceil(size * scale)), 1);
  Bitmap picture(pixels.x, pixels.y, Pixel::From(look.backdrop));
  FillRounded(picture, Scaled(card, scale), kRadius * scale, look.card);
  title.Draw(picture, scale, face, {});
  for (const Block& paragraph : body) paragraph.Draw(picture, scale, face, {});

  // The face sinks onto its lip when pressed.
  const float sunk = pressed ? kLip - 1 : 0;
  // The lip is painted first over the whole button, then the face over all but its lowest 5 units.
  // Pressed, face and label move down by 4, which leaves 1 unit of lip showing.
  FillRounded(picture, Scaled(button, scale), kButtonRadius * scale, look.buttonLip);
  const Rect top{button.x, button.y + sunk, button.width, button.height - kLip};
  FillRounded(picture, Scaled(top, scale), kButtonRadius * scale, look.button);
  label.Draw(picture, scale, face, {0, sunk});
  return picture;
}

void Notice::Show() const {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver != "offscreen" && driver != "dummy") {
    // The window lives until the end of this whole if statement, fallback included, so it is
    // destroyed before the video subsystem is released below.
    if (NoticeWindow window(*this); window.IsOpen()) {
      window.Run();
    } else if (!IsAscii(words) ||
               SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, words.title.c_str(), words.body.c_str(), nullptr) != 0) {
      Log::Warn("No window can say it: {}", SDL_GetError());
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
