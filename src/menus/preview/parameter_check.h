#pragma once

#include <vector>

#include "engine/scene/component.h"

class Box;
struct RacketRanks;

/// Fills four stat meters for an opponent or for the player's racket. A full meter is the best of any opponent or any
/// racket without levels.
class ParameterCheck : public Component {
 public:
  /// For the opponent at index `aiNumber`, or the player. A locked one has empty meters under question marks.
  void ParameterCheckButton(int aiNumber, bool isPlayer, bool isLock);

  void Awake() override { ShowQuestionMarks(false); }

  Ref<Box> powerPara, spinPara, controlPara, staminaPara;
  std::vector<Ref<Node>> paraQuestionMarks;

 private:
  void ShowQuestionMarks(bool shown);
  void FillMeters(const RacketRanks& ranks);
};
