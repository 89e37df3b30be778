#pragma once

#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"

class TextBlock;

/// What a label says: a fixed text, or a function that is asked again whenever the language changes.
class Caption {
 public:
  Caption() = default;
  Caption(std::string text) : text(std::move(text)) {}
  Caption(std::string_view text) : text(text) {}
  Caption(const char* text) : text(text) {}
  template <std::invocable Source>
  Caption(Source source) : source(std::move(source)) {}

  std::string operator*() const { return source ? source() : text; }

 private:
  std::string text;
  std::function<std::string()> source;
};

/// Copies of a text set in a circle behind it.
struct Outline {
  Color color = Color::Grey(0, 0.5f);
  float distance = 0;
  int copies = 8;
  bool fadesWithText = true;
};

/// One copy of a text, outline included, behind it.
struct DropShadow {
  Color color = Color::Clear();
  Vec2 offset{0, -2};
};

/// A text that wraps, and then shrinks, until it fits its node. A width or height of zero sets no limit.
class Label : public Graphic {
 public:
  /// The side of the node that follows the text.
  enum class Fit { None, Width, Height };

  explicit Label(Caption caption = {}, float fontSize = 18, Color color = Color::White(), Align align = Align::Center);
  ~Label() override;

  void SetText(Caption caption);
  const std::string& GetText() const;
  /// Makes every label ask its function again. Call it when the language has changed.
  static void RefreshAll();

  float fontSize;
  Align align;
  Align verticalAlign = Align::Center;
  Fit fit = Fit::None;
  /// With `Fit::Width`, the width at which the node stops growing; zero for none. A full row stops it too.
  float maxWidth = 0;
  bool wrap = true;
  bool italic = false;
  float letterSpacing = 0;
  /// From one line to the next, in font sizes.
  float lineHeight = 1.3f;
  Outline outline;
  DropShadow shadow;

  /// The room that the text takes at its full size when it wraps at `width`; zero for no wrapping.
  Vec2 PreferredSize(float width = 0) const;
  /// The font size after shrinking.
  float FittedFontSize() const;
  /// The text as it is broken on screen.
  std::vector<std::string> Lines() const;

  /// The middle of the gap before a character, from the node's centre; and the gap nearest to a point.
  Vec2 CaretPosition(int index) const;
  int CaretNearest(Vec2 point) const;

  void Arrange() override;
  bool SizesNode() const override { return fit != Fit::None; }
  bool LimitWidth(float width) override;
  void Paint(Painter& painter, const Affine& toPixels, float alpha) override;

 private:
  struct Cache;
  Cache& Shaped() const;
  const TextBlock& Fitted() const;
  Vec2 LineStart(const TextBlock& block, int line) const;

  Caption caption;
  float offeredWidth = std::numeric_limits<float>::infinity();
  std::unique_ptr<Cache> cache;
};
