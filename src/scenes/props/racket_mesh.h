#pragma once

#include "engine/render/mesh.h"

/// The racket with that `racketModelNumber`, at life size (about 0.26 long), mapped to a skin from art/rackets.
/// The origin is the middle of the blade, the handle points down and the forehand faces -z.
const Mesh& RacketMesh(int modelNumber);

/// How far down from the origin the middle of a racket's length is, near enough for every model.
inline constexpr float kRacketMiddle = 0.044f;
