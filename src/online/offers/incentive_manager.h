#pragma once

#include "engine/scene/component.h"
#include "online/offers/incentive.h"

class Label;

/// The offer dialog. Only the first list of offers that reaches it in a run is judged.
class IncentiveManager2 : public Component {
 public:
  explicit IncentiveManager2(int spot) : spot(spot) {}

  Ref<Node> incentiveDialog;
  Ref<Label> titleText, messageText, yesButtonText, noButtonText;
  /// What following the link pays; each is a child of the row that is shown for its kind.
  Ref<Label> coinText, pointText;

  void Yes();
  void No();

  void Start() override;

 private:
  /// The first list of this run has been judged.
  static inline bool Shown = false;
  /// The offer that it chose, until the player has seen it: the next visit shows it again rather than judge anew.
  static inline std::optional<QL::IncentiveDto> unseen;

  void DefaultSet(const QL::IncentiveJson& reply);
  void ShowDilog();

  int spot;
  std::optional<QL::IncentiveDto> incentiveDto;
};
