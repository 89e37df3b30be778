/*
 * Finds the table's height with a ray cast straight down onto the table layer, and derives from it
 * where flat marks lie.
 */
#include "match/ball/table_surface.h"

#include "engine/physics/physics.h"
#include "match/ball/table_frame.h"

std::optional<float> TableHeightAt(Vec3 point) {
  const Ray down{{point.x, TableFrame::kTop + 1, point.z}, {0, -1, 0}};
  const std::optional<Vec3> top = Physics::Raycast(down, 1u << TableFrame::kTableLayer);
  return top ? std::optional(top->y) : std::nullopt;
}

float MarkHeightAt(Vec3 point) {
  constexpr float kLevel = 0.001f, kClearance = 0.014f;
  const float height = TableHeightAt(point).value_or(TableFrame::kTop);
  // A level top gives 0.78 itself, a slope at 0.8 gives 0.814, and a gap falls back to 0.78.
  return height > TableFrame::kTop + kLevel ? height + kClearance : TableFrame::kTop;
}
