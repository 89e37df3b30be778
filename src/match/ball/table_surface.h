#pragma once

#include <optional>

#include "engine/core/math.h"

/// The height of the table's top above or below that point; nothing beside the table or over a gap in it.
std::optional<float> TableHeightAt(Vec3 point);

/// The height at which a flat mark lies on the table there, clear of a slope.
float MarkHeightAt(Vec3 point);
