#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"

/// The world that rigid bodies and colliders share.
namespace Physics {

inline Vec3 gravity{0, -9.81f, 0};

/// The nearest point at which the ray meets a collider or trigger on a layer whose bit is set in `layerMask`.
std::optional<Vec3> Raycast(const Ray& ray, std::uint32_t layerMask);

/// Moves the bodies on by one fixed step, then delivers the contacts that began and ended in it, in their order: each
/// to the components of the moving body first, then to those of what it touched.
void Step();

}  // namespace Physics
