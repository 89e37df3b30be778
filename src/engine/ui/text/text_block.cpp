#include "engine/ui/text/text_block.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Forgives rounding when a frame was sized from the text itself.
constexpr float kSlack = 0.002f;
constexpr float kShrinkStep = 0.96f;
constexpr float kBalanceStep = 0.25f;
/// A line that nearly fits looks better a little smaller than broken in two.
constexpr float kShrinkBeforeWrapping = 0.85f;
/// A long word is kept whole until the text would fall below this share of its size.
constexpr float kShrinkBeforeSplitting = 0.6f;
/// How many ems of a line may be left empty so that it ends with a phrase.
constexpr float kWorthAPhrase = 6;

constexpr std::u32string_view kNeverStartsALine =
    U"、。，．・：；？！ー～〜…‥）］｝」』】〉》〕”’％々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;?!)]}%";
constexpr std::u32string_view kNeverEndsALine = U"（［｛「『【〈《〔“‘￥([{";
constexpr std::u32string_view kEndsAPhrase = U"、。，．・：；？！を";

bool IsSpace(char32_t character) { return character == U' ' || character == U'\u3000' || character == U'\u200B'; }

/// Scripts written without spaces, which may break between any two characters.
bool IsIdeographic(char32_t character) { return character >= U'\u2E80' && character != U'\uFFFD'; }

bool IsHiragana(char32_t character) { return character >= U'ぁ' && character <= U'ゖ'; }

bool IsKatakana(char32_t character) { return (character >= U'ァ' && character <= U'ヺ') || character == U'ー'; }

bool IsAmong(char32_t character, std::u32string_view set) { return set.find(character) != set.npos; }

/// How well a line can end between two characters.
enum class Gap { Closed, WithinPhrase, BetweenPhrases };

Gap GapBetween(char32_t before, char32_t after) {
  if (IsSpace(after)) return Gap::Closed;
  // After a hyphen or a slash before a letter, as in a long word or a file's path.
  if (IsSpace(before) || ((before == U'-' || before == U'/') && after > U'9')) return Gap::BetweenPhrases;
  if (!IsIdeographic(before) && !IsIdeographic(after)) return Gap::Closed;
  if (IsAmong(after, kNeverStartsALine) || IsAmong(before, kNeverEndsALine)) return Gap::Closed;
  // A number stays with its unit, and a loan word stays whole.
  if ((before >= U'0' && before <= U'9') || (IsKatakana(before) && IsKatakana(after))) return Gap::Closed;
  // A Japanese phrase ends with its particles and inflections, which are written in hiragana.
  const bool endsPhrase = IsAmong(before, kEndsAPhrase) || (IsHiragana(before) && !IsHiragana(after));
  return endsPhrase ? Gap::BetweenPhrases : Gap::WithinPhrase;
}

float Widest(std::span<const TextLine> lines) { return std::ranges::max(lines, {}, &TextLine::width).width; }

float LimitOf(float extent) { return extent > 0 ? extent : kUnlimited; }

}  // namespace

void TextBlock::Shape(std::u32string_view text, FontFace face, float spacing) {
  glyphs.clear();
  if (!text.empty()) glyphs = Typeface::Of(face).Shape(text);
  for (ShapedGlyph& glyph : glyphs) glyph.advance += spacing;
  letterSpacing = spacing;
  naturalWidth = Widest(Break(kUnlimited, false));
  lines.clear();
}

TextLine TextBlock::BreakLine(int begin, float width, bool splitWords) const {
  TextLine line{begin, begin, 0};
  TextLine atLastBreak = line;
  TextLine atLastPhrase = line;
  for (float pen = 0; line.end < std::ssize(glyphs); ++line.end) {
    const ShapedGlyph& glyph = glyphs[line.end];
    if (glyph.character == U'\n') break;
    const Gap gap = line.end > begin ? GapBetween(glyphs[line.end - 1].character, glyph.character) : Gap::Closed;
    if (gap != Gap::Closed) atLastBreak = line;
    if (gap == Gap::BetweenPhrases) atLastPhrase = line;
    pen += glyph.advance;
    if (IsSpace(glyph.character)) continue;
    if (pen - letterSpacing > width + kSlack) {
      if (atLastPhrase.width > std::max(width - kWorthAPhrase, width * 0.4f)) return atLastPhrase;
      if (atLastBreak.end > begin) return atLastBreak;
      if (splitWords && line.end > begin) return line;
    }
    line.width = pen - letterSpacing;
  }
  return line;
}

std::vector<TextLine> TextBlock::Break(float width, bool splitWords) const {
  std::vector<TextLine> broken{BreakLine(0, width, splitWords)};
  while (broken.back().end < std::ssize(glyphs)) {
    const int end = broken.back().end;
    broken.push_back(BreakLine(glyphs[end].character == U'\n' ? end + 1 : end, width, splitWords));
  }
  return broken;
}

bool TextBlock::TrySize(float size, bool splitWords) {
  fontSize = size;
  const float width = LimitOf(frame.width) / size;
  lines = Break(frame.wrap ? width : kUnlimited, splitWords);
  const float height = 1 + frame.lineHeight * static_cast<float>(lines.size() - 1);
  return Widest(lines) <= width + kSlack && height <= LimitOf(frame.height) / size + kSlack;
}

void TextBlock::Fit(const TextFrame& wanted) {
  if (!lines.empty() && frame == wanted) return;
  frame = wanted;
  const float full = std::max(frame.fontSize, 1.f);
  const float unbroken = std::min(full, LimitOf(frame.width) / naturalWidth);
  // A frame without a height grows with its lines, so its text has no reason to shrink.
  const bool grows = frame.height <= 0;
  float size = !frame.wrap || (!grows && unbroken >= full * kShrinkBeforeWrapping) ? unbroken : full;
  while (!TrySize(size, grows || size < full * kShrinkBeforeSplitting) && size > 1) size *= kShrinkStep;
  if (frame.balance && Widest(lines) < naturalWidth) Balance();
}

int TextBlock::Blemishes(std::span<const TextLine> candidate) const {
  const auto cutsAPhrase = [&](const TextLine& line) {
    return line.end > line.begin && line.end < std::ssize(glyphs) && glyphs[line.end].character != U'\n' &&
           GapBetween(glyphs[line.end - 1].character, glyphs[line.end].character) != Gap::BetweenPhrases;
  };
  const bool endsInAScrap = candidate.back().width < Widest(candidate) / 4;
  return static_cast<int>(std::ranges::count_if(candidate, cutsAPhrase)) + endsInAScrap;
}

void TextBlock::Balance() {
  for (float width = Widest(lines) - kBalanceStep;;) {
    const std::vector<TextLine> candidate = Break(width, false);
    if (candidate.size() != lines.size() || Widest(candidate) > width + kSlack) return;
    if (Blemishes(candidate) <= Blemishes(lines)) lines = candidate;
    width = Widest(candidate) - kBalanceStep;
  }
}
