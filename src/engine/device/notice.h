#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/ui/fonts.h"
#include "engine/ui/text/text_block.h"

/// Something that the player must read before the game can play, or as it ends: a title, a text and one button that
/// closes it, in a small window of its own, drawn in the typeface of every other text. It needs no OpenGL. The game
/// gives every word, the face and the colours.
class Notice {
 public:
  struct Words {
    std::string title, body, button;
  };
  struct Look {
    Color backdrop, card, ink, button, buttonLip, buttonInk;
  };

  Notice(Words words, FontFace face, const Look& look);

  const Words& Said() const { return words; }
  FontFace Face() const { return face; }

  /// In units, which are points of the window. Every text wraps to the width, so the height grows with them.
  Vec2 Size() const { return size; }
  /// From the top left, in units.
  Rect Button() const { return button; }
  /// The smallest size of its texts, in units.
  float SmallestFontSize() const;

  /// The picture at `scale` pixels per unit, with its button as it looks when pressed or not.
  Bitmap Draw(float scale, bool pressed = false) const;

  /// Shows it and returns once the player has closed it by its button, Escape, Return or the window's close. Without a
  /// display it returns at once. Where no window of its own can open, the system's box shows it, if its words are
  /// plain ASCII, which every such box can draw.
  void Show() const;

 private:
  /// One text, set in a frame whose top left lies at `at`.
  struct Block {
    TextBlock text;
    Vec2 at;
    float width = 0;
    Color ink;

    float Height() const;
    void Draw(Bitmap& picture, float scale, FontFace face, Vec2 shift) const;
  };

  /// Its lines are evened out, so that the last is not left with a scrap.
  Block Set(std::string_view text, float fontSize, float width, Vec2 at, Color ink) const;

  Words words;
  FontFace face;
  Look look;
  Block title, label;
  /// One for each paragraph.
  std::vector<Block> body;
  Rect card, button;
  Vec2 size;
};
