#pragma once

#include "match/gimmicks/reactive_surface.h"

class EdgeSetting;
class EnemyAI;

/// The left or right half of a table, which slides a step outwards at each landing on it and home after the rally.
class SlideTable : public ReactiveSurface {
 public:
  /// How far from the middle of the table its own middle can get.
  static constexpr float kFarthest = 0.8f;

  bool moveRight = false;  ///< The right post follows it, not the left.
  float slideVolume = 0;   ///< One step, along x.
  float moveSpeed = 1;     ///< Steps a second; it goes home twice as fast.
  Ref<EdgeSetting> edgeSet;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(Collider& other) override;

 private:
  void GlideTo(float x);
  /// False once it has arrived.
  bool Glide(float speed);
  void PullNet() const;

  float defaultPosition = 0;
  float moveStartPos = 0, moveEndPos = 0, moveTime = 0;
  bool moveCheck = false, backMove = false;
};

/// A point on the sliding table that, by its depth, sets one side of the computer's aim while no half slides.
class SlideGimmick : public Component {
 public:
  Ref<EnemyAI> enemy;

  void OnEnable() override;
  void Update() override;

 private:
  bool rightPos = false;  ///< It stands at the far end.
};
