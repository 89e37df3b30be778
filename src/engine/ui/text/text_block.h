#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/ui/text/typeface.h"

/// A run of glyphs on one line.
struct TextLine {
  int begin = 0, end = 0;
  float width = 0;  ///< In ems, without trailing spaces.
};

/// What decides how a text is set. A width or height of zero sets no limit.
struct TextFrame {
  float width = 0, height = 0;
  float fontSize = 0;
  float lineHeight = 0;
  bool wrap = true;
  bool balance = false;  ///< Evens out the lines, so that the last is not left with a scrap.
  bool operator==(const TextFrame&) const = default;
};

/// A shaped text, broken into lines and shrunk until it fits a frame.
class TextBlock {
 public:
  /// `letterSpacing` is in ems.
  void Shape(std::u32string_view text, FontFace face, float letterSpacing);
  /// Costs nothing while the text and the frame stay the same.
  void Fit(const TextFrame& frame);

  std::span<const ShapedGlyph> Glyphs() const { return glyphs; }
  std::span<const TextLine> Lines() const { return lines; }
  std::span<const ShapedGlyph> GlyphsOf(const TextLine& line) const {
    return Glyphs().subspan(line.begin, line.end - line.begin);
  }
  /// The size that the text was shrunk to.
  float FontSize() const { return fontSize; }

  /// Lines no wider than `width` ems, but for words that are wider and may not be split.
  std::vector<TextLine> Break(float width, bool splitWords) const;

 private:
  TextLine BreakLine(int begin, float width, bool splitWords) const;
  bool TrySize(float size, bool splitWords);
  int Blemishes(std::span<const TextLine> candidate) const;
  void Balance();

  std::vector<ShapedGlyph> glyphs;
  std::vector<TextLine> lines;
  TextFrame frame;
  float letterSpacing = 0;
  float naturalWidth = 0;  ///< In ems: the longest line when nothing wraps.
  float fontSize = 0;
};
