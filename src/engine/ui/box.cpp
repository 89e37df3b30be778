/*
 * Paints a rounded, bordered, soft or skewed rectangle as one triangle mesh, in which colours and
 * alphas blended between outlines do the smoothing. Box::Paint settles the sizes in the box's own
 * units, then lays outlines from the outer edge of the fade inwards. Outline joins each one to the
 * one before, Fill closes the last, and Draw hands over the mesh; the order matters, since joining
 * and filling look only at the latest vertices.
 */
#include "engine/ui/box.h"

#include "engine/ui/paint/painter.h"

namespace {

/// Builds a box from the outside in, as nested rounded outlines whose colours blend into one another.
class BoxMesh {
 public:
  BoxMesh(const Affine& toPixels, Vec2 halfSize, std::array<float, 4> radii, int cornerSteps)
      : toPixels(toPixels), halfSize(halfSize), radii(radii), cornerSteps(cornerSteps) {
    // The buffers are shared, so a new mesh wipes the one before: draw one before building the
    // next.
    vertices.clear();
    indices.clear();
    directions.clear();
    for (int step = 0; step <= cornerSteps; ++step) {
      const float angle = kPi / 2 * static_cast<float>(step) / static_cast<float>(std::max(cornerSteps, 1));
      directions.emplace_back(std::sin(angle), std::cos(angle));
    }
  }

  /// Clockwise from the right end of the top edge.
  void Outline(float inset, Color top, Color bottom) {
    constexpr Vec2 kSides[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    const Vec2 half = glm::max(halfSize - inset, Vec2(0));
    const Pixel topPixel = Pixel::From(top);
    for (int corner = 0; corner < 4; ++corner) {
      // The radius shrinks with the inset, and grows with a negative one, so that nested outlines
      // stay evenly apart.
      const float radius = std::clamp(radii[corner] - inset, 0.f, std::min(half.x, half.y));
      for (int step = 0; step <= cornerSteps; ++step) {
        // The quarter turn runs from up to right; odd corners are mirrored once, so they read it
        // backwards to stay clockwise.
        const Vec2 direction = directions[corner % 2 ? cornerSteps - step : step];
        const Vec2 point = kSides[corner] * (cornerSteps ? half - radius + direction * radius : half);
        const Pixel color =
            top == bottom ? topPixel : Pixel::From(Lerp(bottom, top, 0.5f + point.y / (2 * halfSize.y)));
        vertices.push_back({toPixels(point), {}, color});
      }
    }
    if (vertices.size() > Count()) JoinLastTwo();
  }

  /// Fills the last outline in level strips, which draw faster than a fan's slivers.
  void Fill() {
    const std::uint32_t first = static_cast<std::uint32_t>(vertices.size()) - Count();
    // The outline ends at the left end of the top edge, so the two indices walk down both sides
    // until they meet: 4 vertices give 3 0 1 and 3 1 2.
    for (std::uint32_t right = first, left = first + Count() - 1; right + 1 < left; ++right, --left) {
      indices.insert(indices.end(), {left, right, right + 1, left, right + 1, left - 1});
    }
  }

  void Draw(Painter& painter) const { painter.Shape(vertices, indices); }

 private:
  std::uint32_t Count() const { return 4 * (cornerSteps + 1); }

  void JoinLastTwo() {
    const std::uint32_t inner = static_cast<std::uint32_t>(vertices.size()) - Count();
    const std::uint32_t outer = inner - Count();
    for (std::uint32_t i = 0; i < Count(); ++i) {
      const std::uint32_t next = (i + 1) % Count();
      indices.insert(indices.end(), {outer + i, outer + next, inner + next, outer + i, inner + next, inner + i});
    }
  }

  // Shared, so that drawing allocates nothing.
  static inline std::vector<Painter::Vertex> vertices;
  static inline std::vector<std::uint32_t> indices;
  static inline std::vector<Vec2> directions;

  Affine toPixels;
  Vec2 halfSize;
  std::array<float, 4> radii;
  int cornerSteps;
};

Color Faded(Color color, float alpha) { return color.WithAlpha(color.a * alpha); }

/// Enough straight pieces to stay within a sixth of a pixel of the arc.
int CornerSteps(float radiusInPixels) {
  // A radius of 16 pixels gives ceil(5.6) = 6 pieces per corner; the cap of 24 is reached at about
  // 270.
  return std::min(static_cast<int>(std::ceil(1.4f * std::sqrt(radiusInPixels))), 24);
}

}  // namespace

std::optional<Extent> Box::SolidArea() const {
  const bool isOpaque = color.a >= 1 && bottomColor.value_or(color).a >= 1;
  if (!isOpaque || skew != 0 || fillAmount < 1) return {};
  // A rounded corner cuts in by less than a third of its radius, and its smoothing by about a unit.
  const float roundest = std::max({radius.topLeft, radius.topRight, radius.bottomRight, radius.bottomLeft});
  // The border is left out because its colour may be translucent. With radius 12 and no border or
  // softness the inset is 6, so 100 by 60 leaves 88 by 48.
  const float inset = (roundest > 0 ? roundest / 3 + 2 : 0) + borderWidth + softness;
  const Vec2 size = GetNode().size - 2 * inset;
  return size.x > 0 && size.y > 0 ? std::optional(Extent::Around(offset, size)) : std::nullopt;
}

void Box::Paint(Painter& painter, const Affine& toPixels, float alpha) {
  const Color top = Faded(color, alpha);
  const Color bottom = Faded(bottomColor.value_or(color), alpha);
  const Color border = Faded(borderColor, alpha);
  const bool hasFill = top.a > 0 || bottom.a > 0;
  const bool hasBorder = borderWidth > 0 && border.a > 0;
  Extent area = Extent::Around(offset, GetNode().size);
  area.max.x = Lerp(area.min.x, area.max.x, fillAmount);
  if ((!hasFill && !hasBorder) || !(area.Size().x > 0 && area.Size().y > 0)) return;
  if (!painter.Shows(toPixels(area.Grown(softness + std::abs(skew) * area.Size().y + 1)))) return;

  // Reordered clockwise from the top right, as Outline walks the corners.
  const std::array radii{radius.topRight, radius.bottomRight, radius.bottomLeft, radius.topLeft};
  area = toPixels.Snapped(area, std::ranges::min(radii) > 0);
  const Vec2 half = area.Size() / 2.f;
  // One screen pixel in the box's units: 0.5 when the map doubles lengths.
  const float pixel = 1 / std::sqrt(std::abs(toPixels.Determinant()));
  const float roundest = std::clamp(std::ranges::max(radii), 0.f, std::min(half.x, half.y));
  const auto fitted = [&](int corner) { return std::min(radii[corner], roundest); };
  BoxMesh mesh(toPixels * Affine{{1, 0}, {skew, 1}, area.Center()}, half, {fitted(0), fitted(1), fitted(2), fitted(3)},
               CornerSteps((roundest + softness / 2) / pixel));

  // Edges that lie on whole pixels need no smoothing.
  const bool aligned = roundest == 0 && skew == 0 && toPixels.IsUpright();
  const float smoothing = aligned ? 0 : pixel;
  const float fade = std::max(softness, smoothing);
  // Six bands follow the curve of a wide fade and one does for a narrow one; none leaves a single
  // outline at full cover.
  const int fadeSteps = softness > 2 * pixel ? 6 : fade > 0;
  for (int step = 0; step <= fadeSteps; ++step) {
    const float share = fadeSteps ? static_cast<float>(step) / static_cast<float>(fadeSteps) : 1;
    const float cover = glm::smoothstep(0.f, 1.f, share);
    // A fade of 12 puts outlines at -6, -4 and so on to 6, from clear to full cover.
    mesh.Outline(fade * (share - 0.5f), Faded(hasBorder ? border : top, cover),
                 Faded(hasBorder ? border : bottom, cover));
  }
  if (hasBorder) {
    // Whole pixels, but wide enough that the next outline does not fall outside the last one of
    // the fade. At 0.5 units a pixel, 1.3 becomes 1.5.
    const float width = std::max(std::round(borderWidth / pixel) * pixel, (fade + pixel) / 2);
    mesh.Outline(width - smoothing / 2, border, border);
    // Border turns to fill over one pixel, or at once when aligned; without a fill this outline is
    // clear, which smooths the border's inner side.
    mesh.Outline(width + smoothing / 2, top, bottom);
  }
  if (hasFill) mesh.Fill();
  mesh.Draw(painter);
}
