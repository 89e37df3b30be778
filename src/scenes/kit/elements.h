#pragma once

#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "scenes/kit/theme.h"

// The pieces that take no touches. Each adds a child to `parent`; inside a row or a column, that places it.

/// A drawing from assets/art/icons. "heart", "coin", "gem" and "medal" are coloured; the rest are white, to be tinted.
Sprite Icon(std::string_view name);

Node& AddNode(Node& parent, std::string name, Vec2 size = {}, Vec2 position = {});
Node& AddRow(Node& parent, float height, Flow flow = {.gap = Theme::kGap});
/// As tall as its children, unless `flow` says otherwise.
Node& AddColumn(Node& parent, Flow flow = {.gap = Theme::kGap, .fit = true});
/// Empty room of that length in a row or a column; without one, all that is left over.
Node& AddSpacer(Node& parent, float length = 0);

/// Gives a piece its position, or its size, and hands it back.
template <std::derived_from<Component> Piece>
Piece& Place(Piece& piece, Vec2 position) {
  piece.GetNode().localPosition = Vec3(position, 0);
  return piece;
}
template <std::derived_from<Component> Piece>
Piece& Resize(Piece& piece, Vec2 size) {
  piece.GetNode().size = size;
  return piece;
}

/// One line that shrinks to the width that it is given.
Label& AddLabel(Node& parent, Caption text, float fontSize = Theme::kBody, Color color = Theme::kWhite,
                Align align = Align::Center);
/// One line whose node is as wide as its text, up to `maxWidth` if that is given: for rows.
Label& AddWord(Node& parent, Caption text, float fontSize = Theme::kBody, Color color = Theme::kWhite,
               float maxWidth = 0);
/// Wrapping text whose node is as tall as it needs: for columns.
Label& AddParagraph(Node& parent, Caption text, float fontSize = Theme::kBody, Color color = Theme::kInk,
                    Align align = Align::Center);

Image& AddImage(Node& parent, Sprite sprite, Vec2 size, Color tint = Theme::kWhite);
Box& AddBox(Node& parent, Vec2 size, Color color, Corners radius = Theme::kRadius);
/// A soft round light, or that many rays of it.
Graphic& AddGlow(Node& parent, float diameter, Color color, int rays = 0);

// These dress the node itself, beneath whatever is added to it later.

/// A light card with a shadow. Returns its face.
Box& DressAsCard(Node& node, float radius = 22);
/// A translucent dark panel, for the backdrop.
Box& DressAsPanel(Node& node);
/// A row sunk into a card.
Box& DressAsWell(Node& node);

/// A small coloured pill as wide as its word, such as "NEXT".
Label& AddTag(Node& parent, Caption text, Color color);
/// A slanted plate with a large italic heading, such as "YOU WIN!". The label is a child of the plate.
Label& AddRibbon(Node& parent, Caption text, Vec2 size, Color color = Theme::kOrange);
/// The dot on the top right corner of something that has news.
Node& AddNewsDot(Node& parent);
/// An icon and a number side by side, centred. The label is a child of the row.
Label& AddAmount(Node& parent, Sprite icon, Caption text, float fontSize = Theme::kLarge, Color color = Theme::kWhite);

/// A bar whose `fillAmount` shows a share. It is a child of its track.
Box& AddBar(Node& parent, Vec2 size, Color color, Color track = Theme::kNight);
/// A row with a name and a bar.
Box& AddMeter(Node& parent, Caption name, Color color, Color text = Theme::kHaze, Color track = Theme::kNight);
