/*
 * Draws a sprite whole, in nine slices, swept like a clock or cut off at a share. Paint first
 * settles how large a picture to ask for, then which area it covers, and last how to draw it. Area
 * and picture are cut by the same shares, so a partial fill is not squeezed.
 */
#include "engine/ui/image.h"

#include "engine/ui/paint/painter.h"

namespace {

void PaintSliced(Painter& painter, const Affine& toPixels, const Extent& area, float slice, const Patch& patch,
                 Pixel color) {
  // Half the area at most, so that the cuts do not cross: a slice of 20 on 100 by 30 gives corners
  // of 20 by 15 and a middle row of no height.
  const Vec2 corner = glm::min(Vec2(slice), area.Size() / 2.f);
  const Vec2 cuts[] = {area.min, area.min + corner, area.max - corner, area.max};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Extent piece{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      painter.Quad(toPixels, piece, patch, color, {Vec2(column, row) / 3.f, Vec2(column + 1, row + 1) / 3.f});
    }
  }
}

/// The part that a clock's hand sweeps from twelve in this share of a turn.
void PaintSwept(Painter& painter, const Affine& toPixels, const Extent& area, float turn, const Patch& patch,
                Pixel color) {
  std::vector<Painter::Vertex> fan;
  const auto add = [&](Vec2 share) { fan.push_back({toPixels(area.At(share)), patch.At(share), color}); };
  const auto addOnEdge = [&](float at) {
    const Vec2 hand(std::sin(2 * kPi * at), std::cos(2 * kPi * at));
    // Dividing by the longer side pushes the hand out to the square's edge: at 0.125 of a turn it
    // reaches the top right corner.
    add(0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
  };
  add({0.5f, 0.5f});
  addOnEdge(0);
  // Corners lie at 0.125, 0.375, 0.625 and 0.875 of a turn; a sweep of 0.5 passes the first two.
  for (float corner = 0.125f; corner < turn; corner += 0.25f) addOnEdge(corner);
  addOnEdge(turn);
  painter.Fan(fan, *patch.texture);
}

/// The size at which a picture is shown whole in `room`; its very own, when that is within a pixel or so.
Vec2 Letterboxed(Vec2 picture, Vec2 room, Vec2 pixelsPerUnit) {
  const Vec2 fitted = picture * std::min(room.x / picture.x, room.y / picture.y);
  return glm::distance(fitted * pixelsPerUnit, picture) < 2 ? picture / pixelsPerUnit : fitted;
}

}  // namespace

void Image::Paint(Painter& painter, const Affine& toPixels, float alpha) {
  Vec2 size = GetNode().size;
  if (!sprite || color.a * alpha <= 0 || fillAmount <= 0 || !(size.x > 0 && size.y > 0)) return;
  if (!painter.Shows(toPixels(Extent::Around({}, size)))) return;

  const Vec2 scale = toPixels.Scale();
  const float largest = std::max(scale.x, scale.y);
  const bool steady = scaleSteadiness.Holds(scale);
  // A sliced picture is sized by its slice, whatever the node's size; a stretched one by the
  // node's longer side.
  Vec2 room = slice > 0 ? Vec2(3 * slice) : keepAspect ? size : Vec2(std::max(size.x, size.y));
  // Until the size holds it is rounded up to powers of two, 100 by 60 to 128 by 64, so that few
  // different pictures are asked for.
  if (!sizeSteadiness.Holds(room)) room = glm::exp2(glm::ceil(glm::log2(room)));
  const Patch patch = sprite.PatchFor(painter, glm::round(room * (steady ? largest : StandInScale(largest))));
  if (!patch.texture) return;

  if (keepAspect && slice <= 0 && patch.pixels.x > 0) size = Letterboxed(patch.pixels, size, scale);
  Extent area = Extent::Around({}, size);
  if (steady) area = toPixels.Snapped(area, true);
  const Pixel tint = Pixel::From(color.WithAlpha(color.a * alpha));
  const float amount = Clamp01(fillAmount);
  if (slice > 0) return PaintSliced(painter, toPixels, area, slice, patch, tint);
  if (fill == Fill::Clockwise) return PaintSwept(painter, toPixels, area, amount, patch, tint);
  const Vec2 share = fill == Fill::FromLeft ? Vec2(amount, 1) : Vec2(1, amount);
  painter.Quad(toPixels, {area.min, area.At(share)}, patch, tint, {{0, 0}, share});
}
