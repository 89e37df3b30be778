#pragma once

#include <string>

#include "engine/scene/component.h"

class Label;
class TextField;

/// Asks once ever, after a win, whether the player enjoys the game: yes leads to the review dialog, no to a feedback
/// form.
class SecondRateDialog : public Component {
 public:
  static inline int ServerSecondRateUseFlg = 1;
  static inline int ServerSecondRateCountMax = 3;
  /// The server's Japanese wording; empty keeps ours.
  static inline std::string secondRateMeesageString, secondRateButtonYString, secondRateButtonNoString;

  Ref<Node> dialog1, dialog2, dialog3;  ///< The question, the form and the thanks.
  Ref<Node> rateDialog;
  Ref<TextField> inputField;
  Ref<Label> secondRateMeesageText, secondRateButtonYText, secondRateButtonNoText;

  /// Counts a finished match and opens whichever review prompt is due. Answers whether one opened.
  bool RateCheck(bool won);

  void DialogPositive1() const;
  void Dialognegative1() const;
  void DialogPositive2() const;
  void Dialognegative2() const;
  void DialogPositive3() const;

 private:
  bool Initialize(bool won);
  void LanguageSet() const;
};
