#pragma once

#include "scenes/kit/buttons.h"

/// A new tree of interface nodes, as large as the picture.
Node& AddCanvas(Node& root, int order = CanvasOrder::kScene);

/// The menus' background with its slanting lights.
Node& AddBackdrop(Node& canvas, Color top = Theme::kBackdropTop, Color bottom = Theme::kBackdropBottom);

/// A hidden layer over the whole canvas that swallows every touch while it is shown.
Node& AddTouchFilter(Node& canvas, std::string name);

/// A pill that shows a balance. With a name and an action it has a plus, and the whole pill is that button.
Label& AddCounter(Node& parent, Sprite icon, std::string buttonName = {}, Action onPlus = {});

/// What every menu is made of: the backdrop, the header, a body, an optional footer, and room for the banner.
/// Dialogs go on `canvas`.
struct Page {
  Page(Node& root, Caption heading, std::string backName, Action onBack);

  /// A dark bar above the banner with a row for the screen's buttons. The body shrinks to make room.
  Node& AddFooter();

  Node& canvas;
  /// All the room between header and footer; it has no layout of its own.
  Node& body;
  /// A row with the back button and the title. Counters and buttons added to it stand on the right.
  Node& header;
  Label* title;
};
