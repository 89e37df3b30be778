#pragma once

#include <functional>
#include <optional>

#include "engine/ui/widget.h"

enum class ControlState { Normal, Pressed, Disabled };

/// Answers touches on its node, and on any child that takes touches. It has behaviour only: `onState` gives the looks.
class Control : public Widget {
 public:
  static constexpr Role kRole = Role::Control;

  bool interactable = true;
  /// When off, touches pass through the node to whatever lies behind.
  bool takesTouches = true;
  /// Called before the control is first seen and whenever its state has changed.
  std::function<void(ControlState)> onState;

  /// Whether it is shown, and neither it nor a group above it is switched off.
  bool IsUsable() const;
  virtual ControlState State() const;

  void Arrange() override;

 protected:
  Control() : Widget(kRole) {}

  // Points and distances are in the node's own space.
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  /// The finger has lifted, or the touch was taken away.
  virtual void OnRelease() {}
  /// The finger has lifted over the control; follows OnRelease.
  virtual void OnClick() {}
  /// Whether the control claims a finger that came down on it or on a child and has travelled so far.
  virtual bool ClaimsDrag(Vec2 /*travel*/) const { return false; }
  /// Whether a finger that comes down on a child goes to this control instead.
  virtual bool CatchesTouches() const { return false; }
  /// Answers whether the control used the turn of the wheel.
  virtual bool OnWheel(float /*notches*/) { return false; }

 private:
  friend class Gestures;

  bool held = false;     ///< A finger came down on it and has not lifted.
  bool pressed = false;  ///< And that finger is still over it.
  std::optional<ControlState> shownState;
};
