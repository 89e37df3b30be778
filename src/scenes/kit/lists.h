#pragma once

#include "engine/ui/row_window.h"
#include "engine/ui/scroll_view.h"
#include "scenes/kit/elements.h"

/// A column that scrolls, with a thin bar at its right. Rows go into its `Content()`.
ScrollView& AddList(Node& parent, Vec2 size, Flow flow = {.gap = Theme::kGap});

/// A column of equal rows, however many, that builds only those in sight (see `RowWindow`); the window is on the
/// view's content.
RowWindow& AddLongList(Node& parent, Vec2 size, float rowPitch, float gap);

/// A list of equal rows that comes to rest with one of them on its centre marker; so can the first and the last.
struct CentringList {
  /// Each row is to be `rowPitch` tall, its gap included. The marker lies `centreFromTop` below the top of the view.
  CentringList(Node& parent, Vec2 size, float rowPitch, float centreFromTop);

  ScrollView& view;
  Scrollbar& scrollbar;
  Node& centre;
};

/// Says why a list is empty. Built hidden, over the middle of `parent`.
Node& AddEmptyNote(Node& parent, Sprite icon, Caption text, Color color = Theme::kSoftInk);
