#pragma once

#include "engine/ui/widget.h"

/// The root of an interface tree, which is drawn in tree order. Its node spans the whole picture; canvases do not nest.
class Canvas : public Component {
 public:
  /// A higher order is drawn later and touched first; a negative one is drawn behind the cameras.
  explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

  int sortOrder;

  /// Those that are running, from back to front.
  static std::vector<Canvas*> All();

  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;
};

/// Fades or switches off everything on and under its node.
class CanvasGroup : public Widget {
 public:
  static constexpr Role kRole = Role::Group;
  explicit CanvasGroup(float alpha = 1) : Widget(kRole), alpha(alpha) {}

  float alpha;
  /// When off, touches pass through to whatever lies behind.
  bool blocksTouches = true;
  /// When off, the controls are disabled but still keep touches from what lies behind.
  bool interactable = true;
};

/// Keeps its node's children from being seen or touched outside the node.
class Clip : public Widget {
 public:
  static constexpr Role kRole = Role::Clip;
  Clip() : Widget(kRole) {}
};
