/*
 * Lays out text and draws it glyph by glyph from cached pictures. The work runs in stages: GetText
 * resolves the caption, Shaped turns it into glyphs, and Fitted fits these to the node. The first
 * two redo their part only when something it depends on has changed. Paint, Lines and the caret
 * methods go through Fitted, while Arrange measures at full size through PreferredSize. Widths and
 * advances are in ems, and become units when multiplied by the font size.
 */
#include "engine/ui/label.h"

#include <ranges>

#include "engine/ui/paint/painter.h"
#include "engine/ui/paint/steadiness.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/text/utf8.h"

namespace {

/// How far the middle of capitals and ideographs lies above the baseline, in ems.
constexpr float kMiddle = 0.37f;
/// A glyph is rasterised for this many places within a pixel, which keeps the spacing of small text even.
constexpr int kPhases = 3;
constexpr float kSizesPerPixel = 4;
constexpr float kLargestGlyph = 400;

// Raised by RefreshAll; a label whose cache holds another number resolves its caption again.
int languageGeneration = 0;

/// From -0.5 for the start to 0.5 for the end.
float Bias(Align align) { return align == Align::Start ? -0.5f : align == Align::End ? 0.5f : 0; }

/// Draws glyphs of one size, in a space whose unit is a pixel of their pictures.
struct GlyphBrush {
  Painter& painter;
  Typeface& typeface;
  float pixelSize;
  bool italic;

  const PictureCache::Entry& Picture(std::uint32_t index, int phase) const {
    // Quarter pixel steps let near sizes share pictures: 15.3 becomes step 61, which is 15.25.
    const auto sizeStep = static_cast<std::uint64_t>(std::max(std::lround(pixelSize * kSizesPerPixel), 1l));
    // The size starts at bit 32 and the glyph index at bit 8, which leaves the index 24 bits; the
    // phase takes bits 1 and 2, and italic bit 0.
    const PictureCache::Key key{&typeface, sizeStep << 32 | index << 8 | phase << 1 | italic};
    if (const auto* cached = painter.Pictures().Find(key)) return *cached;
    const GlyphPicture glyph = typeface.Rasterise(index, static_cast<float>(sizeStep) / kSizesPerPixel, italic,
                                                  static_cast<float>(phase) / kPhases);
    return painter.Pictures().Add(key, glyph.bitmap, glyph.corner);
  }

  void Draw(std::span<const ShapedGlyph> glyphs, Vec2 pen, const Affine& toPixels, Pixel color) const {
    for (const ShapedGlyph& glyph : glyphs) {
      // Glyph 0 draws nothing but still moves the pen.
      if (glyph.index) {
        // Half a phase is added so that cutting down rounds to the nearest: a pen at 10.4 gives
        // pixel 10, phase 1, and one at 10.9 gives pixel 11, phase 0.
        const float place = pen.x + 0.5f / kPhases;
        const Vec2 whole(std::floor(place), std::round(pen.y));
        const PictureCache::Entry& picture = Picture(glyph.index, static_cast<int>((place - whole.x) * kPhases));
        const Vec2 corner = whole + picture.corner;
        painter.Quad(toPixels, {corner, corner + picture.patch.pixels}, picture.patch, color);
      }
      pen.x += glyph.advance * pixelSize;
    }
  }
};

}  // namespace

struct Label::Cache {
  std::string text;
  // Matches no generation, as those count up from 0.
  int generation = -1;

  bool shaped = false;
  FontFace face = FontFace::Japanese;
  float spacing = 0;
  TextBlock block;

  /// The lines at full size in a frame of `measuredWidth` ems; a negative width before they are measured.
  float measuredWidth = -1;
  std::vector<TextLine> measuredLines;

  Steadiness steadiness;
};

Label::Label(Caption caption, float fontSize, Color color, Align align)
    : Graphic(color), fontSize(fontSize), align(align), caption(std::move(caption)), cache(std::make_unique<Cache>()) {}

// Defined where Cache is complete, as its unique_ptr requires.
Label::~Label() = default;

void Label::RefreshAll() { ++languageGeneration; }

// Only marks the text as stale. GetText compares it later, so setting the same words again, as
// Dropdown does at each Arrange, costs no new shaping.
void Label::SetText(Caption newCaption) {
  caption = std::move(newCaption);
  cache->generation = -1;
}

const std::string& Label::GetText() const {
  if (std::exchange(cache->generation, languageGeneration) != languageGeneration) {
    std::string text;
    Guarded([&] { text = *caption; });
    cache->shaped = cache->shaped && text == cache->text;
    cache->text = std::move(text);
  }
  return cache->text;
}

Label::Cache& Label::Shaped() const {
  const std::string& text = GetText();
  // In ems: 2 units at a font size of 20 are 0.1.
  const float spacing = letterSpacing / std::max(fontSize, 1.f);
  if (!cache->shaped || cache->face != Fonts::Current() || cache->spacing != spacing) {
    cache->shaped = true;
    cache->face = Fonts::Current();
    cache->spacing = spacing;
    // The measured lines belong to the old glyphs.
    cache->measuredWidth = -1;
    cache->block.Shape(Utf8::Decode(text), cache->face, spacing);
  }
  return *cache;
}

const TextBlock& Label::Fitted() const {
  TextBlock& block = Shaped().block;
  const Vec2 size = GetNode().size;
  // With Fit::Height the node's height is itself taken from the text, so 0 is given instead of
  // feeding it back.
  block.Fit({.width = size.x,
             .height = fit == Fit::Height ? 0 : size.y,
             .fontSize = fontSize,
             .lineHeight = lineHeight,
             .wrap = wrap,
             .balance = align == Align::Center});
  return block;
}

Vec2 Label::PreferredSize(float width) const {
  Cache& shaped = Shaped();
  const float ems = width > 0 && wrap ? width / fontSize : std::numeric_limits<float>::infinity();
  if (std::exchange(shaped.measuredWidth, ems) != ems) shaped.measuredLines = shaped.block.Break(ems, true);
  // Needs at least one line, as the maximum of an empty range is undefined.
  const float widest = std::ranges::max(shaped.measuredLines, {}, &TextLine::width).width;
  return Vec2(widest, lineHeight * static_cast<float>(shaped.measuredLines.size())) * fontSize;
}

float Label::FittedFontSize() const { return Fitted().FontSize(); }

std::vector<std::string> Label::Lines() const {
  const TextBlock& block = Fitted();
  std::vector<std::string> lines;
  for (const TextLine& line : block.Lines()) {
    std::u32string characters;
    for (const ShapedGlyph& glyph : block.GlyphsOf(line)) characters += glyph.character;
    // Cuts trailing spaces; for a line of nothing but spaces npos + 1 is 0, which leaves an empty
    // string.
    lines.push_back(Utf8::Encode(characters.substr(0, characters.find_last_not_of(U' ') + 1)));
  }
  return lines;
}

void Label::Arrange() {
  Vec2& size = GetNode().size;
  if (fit == Fit::Height) size.y = PreferredSize(size.x).y;
  if (fit == Fit::Width) size.x = std::min({PreferredSize().x, offeredWidth, maxWidth > 0 ? maxWidth : offeredWidth});
}

bool Label::LimitWidth(float width) {
  if (fit != Fit::Width) return false;
  offeredWidth = std::max(width, 1.f);
  Arrange();
  return true;
}

Vec2 Label::LineStart(const TextBlock& block, int line) const {
  const Vec2 room = GetNode().size;
  const float pitch = lineHeight * block.FontSize();
  const float width = block.Lines()[line].width * block.FontSize();
  const float height = pitch * static_cast<float>(block.Lines().size());
  // In a room 100 high, two lines of 20 leave 60 to spare, so Start puts the top at 20 + 30 = 50.
  // Without a height, the negative spare hangs the text below the origin for Start and stands it
  // above for End.
  const float spare = room.y > 0 ? std::max(room.y - height, 0.f) : -height;
  const float top = height / 2 - Bias(verticalAlign) * spare;
  return {Bias(align) * (room.x - width) - width / 2, top - pitch * (static_cast<float>(line) + 0.5f)};
}

Vec2 Label::CaretPosition(int index) const {
  const TextBlock& block = Fitted();
  const auto lines = block.Lines();
  int line = 0;
  while (line + 1 < std::ssize(lines) && lines[line + 1].begin <= index) ++line;
  Vec2 position = LineStart(block, line);
  // An index between this line's end and the next one's beginning stays at the end.
  for (int i = lines[line].begin; i < std::min(index, lines[line].end); ++i) {
    position.x += block.Glyphs()[i].advance * block.FontSize();
  }
  return position;
}

int Label::CaretNearest(Vec2 point) const {
  const auto distance = [&](int index) {
    const Vec2 apart = glm::abs(CaretPosition(index) - point);
    // Compared by height first, so the nearest line wins before the nearest place in it.
    return std::pair(apart.y, apart.x);
  };
  return std::ranges::min(std::views::iota(0, static_cast<int>(Fitted().Glyphs().size()) + 1), {}, distance);
}

void Label::Paint(Painter& painter, const Affine& toPixels, float alpha) {
  const Vec2 room = GetNode().size;
  if (color.a * alpha <= 0 || GetText().empty()) return;
  // A node lacking a width or a height gives no area to test, so its text is drawn regardless.
  if (room.x > 0 && room.y > 0 && !painter.Shows(toPixels(Extent::Around({}, room).Grown(fontSize)))) return;

  const TextBlock& block = Fitted();
  const Vec2 scale = toPixels.Scale();
  const bool steady = cache->steadiness.Holds(scale);
  // Glyphs above 400 pixels are enlarged from a smaller picture: size 100 at a steady scale of 6
  // is rasterised at scale 4.
  const float rasterScale = std::min(steady ? scale.y : StandInScale(scale.y), kLargestGlyph / block.FontSize());
  const GlyphBrush brush{painter, Typeface::Of(cache->face), block.FontSize() * rasterScale, italic};

  // Where the stage's rounding makes the two scales differ by a hair, glyphs still map pixel for pixel.
  const float across = std::abs(scale.x / scale.y - 1) < 0.01f ? scale.y / scale.x : 1;
  Affine fromGlyphs = toPixels * Affine{{across / rasterScale, 0}, {0, 1 / rasterScale}};
  if (steady && toPixels.IsUpright()) fromGlyphs.origin = glm::floor(fromGlyphs.origin + 0.501f);

  const auto paintCopy = [&](Vec2 offset, Color tint, float opacity) {
    const Affine moved = fromGlyphs * Affine{.origin = offset * rasterScale};
    const Pixel pixel = Pixel::From(tint.WithAlpha(tint.a * opacity));
    for (int line = 0; line < std::ssize(block.Lines()); ++line) {
      // LineStart gives the middle of the line's height; the baseline lies 0.37 em below it.
      const Vec2 pen = LineStart(block, line) - Vec2(0, kMiddle * block.FontSize());
      brush.Draw(block.GlyphsOf(block.Lines()[line]), pen * rasterScale, moved, pixel);
    }
  };
  const auto paintRing = [&](Vec2 center, Color tint, float opacity) {
    for (int copy = 0; outline.distance > 0 && copy < outline.copies; ++copy) {
      const float angle = 2 * kPi * static_cast<float>(copy) / static_cast<float>(outline.copies);
      paintCopy(center + outline.distance * Vec2(std::cos(angle), std::sin(angle)), tint, opacity);
    }
  };
  // Later copies cover earlier ones, so the shadow comes first and the text last. The shadow
  // repeats the outline's ring too, to match the outlined shape.
  if (shadow.color.a > 0) {
    paintRing(shadow.offset, shadow.color, color.a * alpha);
    paintCopy(shadow.offset, shadow.color, color.a * alpha);
  }
  paintRing({}, outline.color, outline.fadesWithText ? color.a * alpha : alpha);
  paintCopy({}, color, alpha);
}
