#pragma once

#include "engine/ui/control.h"

/// A window onto a longer child, which a finger or the wheel moves. Game code may move the content too.
class ScrollView : public Control {
 public:
  /// Clips the node and gives it the child "Content".
  explicit ScrollView(Axis axis = Axis::Vertical) : axis(axis) {}

  /// As broad as the view. Its length is its `size`, which a fitting row, column or grid on it keeps right.
  Node& Content() const { return *content; }

  /// From 0 at the bottom or the left to 1 at the top or the right. A new view starts at the top or the left.
  float Position() const;
  void SetPosition(float position);
  /// How far the view is from the top or the left of the content.
  float Offset() const;
  /// The largest offset.
  float Range() const;
  /// Moves smoothly to an offset.
  void GlideTo(float offset);
  /// Glides to the nearest place of rest.
  void Settle();
  void StopMovement();
  bool IsMoving() const;

  const Axis axis;
  /// When above zero, the view comes to rest on a multiple of it, and a notch of the wheel moves one row.
  float rowPitch = 0;
  /// When off, the content has no ends and stays wherever it is put: for lists that loop.
  bool bounded = true;

  void Arrange() override;

 protected:
  void OnAttach() override;
  void Update() override;
  void OnDisable() override { StopMovement(); }
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease() override;
  bool ClaimsDrag(Vec2 travel) const override;
  bool OnWheel(float notches) override;
  bool CatchesTouches() const override;

 private:
  float Along(Vec2 vector) const;
  void SetOffset(float offset);
  float Overshoot(float offset) const;
  float RestingPlace(float offset) const;
  void Coast();
  void Glide();

  Ref<Node> content;
  float slack = 0;  ///< How much longer the content was than the view when it was last arranged.
  float velocity = 0;
  float dragged = 0;  ///< Since the last update.
  float wheelOwed = 0;
  std::optional<float> finger;
  std::optional<float> glideTarget;
  std::optional<float> pendingPosition;
};

/// Shows and sets the position of a scroll view.
class Scrollbar : public Control {
 public:
  explicit Scrollbar(ScrollView& view) : view(view) {}

  /// The view's position.
  float Value() const;
  void SetValue(float value);

  /// An optional child, sized and moved along the bar, and hidden while there is nothing to scroll.
  Ref<Node> thumb;

  void Arrange() override;

 protected:
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease() override;
  bool ClaimsDrag(Vec2) const override { return true; }

 private:
  float ThumbLength() const;
  float Travel() const;

  Ref<ScrollView> view;
  float grip = 0;
};
