/*
 * Builds the plain pieces of the interface as child nodes, with AddNode as the common root and the
 * larger pieces put together from the smaller ones. Rows, columns and labels read their width from
 * the parent at the moment of the call, so the parent needs its size first. Several boxes may
 * dress one node, and then the order in which they are added matters, because a later one lies
 * over an earlier one.
 */
#include "scenes/kit/elements.h"

#include <fmt/format.h>
#include "engine/ui/glow.h"

#include "scenes/kit/motion.h"

using namespace Theme;

Sprite Icon(std::string_view name) { return Sprite::Svg(fmt::format("art/icons/{}.svg", name)); }

Node& AddNode(Node& parent, std::string name, Vec2 size, Vec2 position) {
  Node& node = parent.AddChild(std::move(name));
  node.size = size;
  node.localPosition = Vec3(position, 0);
  return node;
}

Node& AddRow(Node& parent, float height, Flow flow) {
  Node& row = AddNode(parent, "Row", {parent.size.x, height});
  row.Add<Row>(flow);
  return row;
}

Node& AddColumn(Node& parent, Flow flow) {
  Node& column = AddNode(parent, "Column", {parent.size.x, 0});
  column.Add<Column>(flow);
  return column;
}

// The length goes into both dimensions, so the same call serves a row and a column. Zero or less
// makes the spacer grow instead.
Node& AddSpacer(Node& parent, float length) {
  Node& spacer = AddNode(parent, "Spacer", Vec2(length));
  return length > 0 ? spacer : Grow(spacer);
}

// The node's height follows from the font size, rounded up to whole units: a size of 18 gives
// 24.3, hence 25.
Label& AddLabel(Node& parent, Caption text, float fontSize, Color color, Align align) {
  Node& node = AddNode(parent, "Label", {parent.size.x, std::ceil(fontSize * 1.35f)});
  Label& label = node.Add<Label>(std::move(text), fontSize, color, align);
  label.wrap = false;
  return label;
}

Label& AddWord(Node& parent, Caption text, float fontSize, Color color, float maxWidth) {
  Label& label = AddLabel(parent, std::move(text), fontSize, color);
  label.fit = Label::Fit::Width;
  label.maxWidth = maxWidth;
  return label;
}

// The height from AddLabel is only a start here, since fitting by height replaces it once the text
// wraps.
Label& AddParagraph(Node& parent, Caption text, float fontSize, Color color, Align align) {
  Label& label = AddLabel(parent, std::move(text), fontSize, color, align);
  label.wrap = true;
  label.fit = Label::Fit::Height;
  return label;
}

Image& AddImage(Node& parent, Sprite sprite, Vec2 size, Color tint) {
  return AlignSelf(AddNode(parent, "Image", size), Align::Center).Add<Image>(std::move(sprite), tint);
}

Box& AddBox(Node& parent, Vec2 size, Color color, Corners radius) {
  return AddNode(parent, "Box", size).Add<Box>(color, radius);
}

Graphic& AddGlow(Node& parent, float diameter, Color color, int rays) {
  return Pin(AddNode(parent, "Glow", Vec2(diameter))).Add<Glow>(color, rays);
}

Box& DressAsCard(Node& node, float radius) {
  // Only the shadow's rim is drawn, since the card hides the rest.
  constexpr float kDrop = 5;
  // The shadow must be added before the face to lie beneath it. Its border is 2 wider than the
  // drop, 7 against 5, so that the rim reaches in under the card's edge and leaves no gap.
  Box& shadow = node.Add<Box>(Color::Clear(), radius);
  shadow.offset = {0, -kDrop};
  shadow.borderColor = kNight.WithAlpha(0.45f);
  shadow.borderWidth = kDrop + 2;
  return node.Add<Box>(kMist, radius);
}

Box& DressAsPanel(Node& node) { return node.Add<Box>(kPanel, kRadius); }

Box& DressAsWell(Node& node) { return node.Add<Box>(kWell, 12); }

Label& AddTag(Node& parent, Caption text, Color color) {
  constexpr float kHeight = 26;
  // The row fits its content, so the width comes from the word and the padding. The radius is half
  // the height, 13, which makes the ends round.
  Node& tag =
      AlignSelf(AddRow(parent, kHeight, {.padding = {13, 0}, .along = Align::Center, .fit = true}), Align::Center);
  tag.Add<Box>(color, kHeight / 2);
  return AddWord(tag, std::move(text), kSmall);
}

Label& AddRibbon(Node& parent, Caption text, Vec2 size, Color color) {
  constexpr float kLean = 0.16f;
  const float radius = size.y * 0.18f;
  Node& plate = AlignSelf(AddNode(parent, "Ribbon", size), Align::Center);
  // The lip is a darker copy shifted left and down, and it shows as the plate's thickness. At a
  // height of 76 it drops by 6. Both boxes need the same skew, or their edges would not run
  // parallel.
  Box& lip = plate.Add<Box>(color.Shaded(0.68f), radius);
  lip.offset = {-1, -std::round(size.y * 0.08f)};
  Box& face = plate.Add<Box>(Lerp(color, kWhite, 0.18f), radius);
  face.bottomColor = color;
  lip.skew = face.skew = kLean;

  Label& label = AddLabel(plate, std::move(text), std::round(size.y * 0.54f));
  // The label keeps clear of the slanted ends by an inset that scales with the height, 26.6 on
  // each side for a plate 76 tall.
  Fill(label.GetNode(), {size.y * 0.35f, 0});
  label.italic = true;
  label.shadow.color = color.Shaded(0.6f).WithAlpha(0.6f);
  return label;
}

Node& AddNewsDot(Node& parent) {
  Box& dot = AddBox(parent, Vec2(20), kPink, 10);
  dot.borderWidth = 2;
  Pulse(dot.GetNode(), 0.15f);
  // Negative insets let the dot overhang its parent by 4 and 6. The pulse changes only the scale,
  // so it does not disturb this place.
  return Pin(dot.GetNode(), {.right = -4, .top = -6});
}

Label& AddAmount(Node& parent, Sprite icon, Caption text, float fontSize, Color color) {
  const float height = std::ceil(fontSize * 1.35f);
  Node& row = AlignSelf(AddRow(parent, height, {.gap = 5, .along = Align::Center, .fit = true}), Align::Center);
  AddImage(row, std::move(icon), Vec2(std::round(fontSize * 1.15f)));
  return AddWord(row, std::move(text), fontSize, color);
}

Box& AddBar(Node& parent, Vec2 size, Color color, Color track) {
  Node& groove = AlignSelf(AddBox(parent, size, track, size.y / 2).GetNode(), Align::Center);
  Box& bar = AddBox(groove, size, color, size.y / 2);
  // The bar takes its size from the track, so whoever resizes the track, as AddMeter does, resizes
  // the bar with it.
  Fill(bar.GetNode());
  return bar;
}

Box& AddMeter(Node& parent, Caption name, Color color, Color text, Color track) {
  Node& row = AddRow(parent, 22, {.gap = 6});
  // A fixed width for the name lets the bars of meters stacked in a column start level.
  AddLabel(row, std::move(name), kSmall, text, Align::Left).GetNode().size.x = 86;
  Box& bar = AddBar(row, {0, 10}, color, track);
  // The bar was given no width, so its track, which is its parent, takes what the name leaves
  // over.
  Grow(*bar.GetNode().Parent());
  return bar;
}
