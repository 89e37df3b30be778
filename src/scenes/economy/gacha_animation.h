#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

class GachaManager;
class Image;
class Node;

/// The ball that a prize comes in, centred on `parent`.
struct Capsule {
  Capsule(Node& parent, float diameter, Color color);

  Node& bowl;
  Node& lid;
  /// The coloured part of the lid.
  Image& dome;
};

/// Stars that come and go within `reach` of the middle.
void AddTwinkles(Node& parent, Vec2 reach, int count, Color color);

/// The draw, over the whole picture: a capsule drops, rattles three times and bursts. For a rarer racket a rattle turns
/// it violet, and for the rarest the last turns it gold.
Node& BuildGachaAnimation(Node& canvas, GachaManager& gacha);
