#pragma once

#include <array>

#include "match/result/result.h"

/// The result of a computer battle, with the medals that a win earns.
class CPUBattleResult : public Result {
 public:
  /// How long the build-up to the medals lasts.
  static constexpr float kRevealTime = 4;

  Ref<Node> medalGetDialog;
  Ref<Node> medalDialogParent;           ///< Shown after the build-up.
  std::array<Ref<Node>, 3> medalImages;  ///< By difficulty.
  Ref<Node> touchArea;                   ///< Ends the ceremony early.
  Ref<Node> buttonsParent;

  void ResultStart(bool winIsPlayer) override;
  void MedalClose() const;

 private:
  std::string Heading() const override;
  bool HasNextLevel() const override;
  bool MedalCheck(int level) const;
  Routine MedalCeremony() const;
};
