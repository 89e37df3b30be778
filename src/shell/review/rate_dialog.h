#pragma once

#include <string>

#include "engine/scene/component.h"

class Label;

/// Asks for a review in the store, after a match. It sits on the dialog's own node.
class RateDialog : public Component {
 public:
  Ref<Label> titleText, messageText, rateButtonText;

  void RatePositive();
  void RateNegative();
  /// "Later": asks again once as many matches or runs have been counted anew.
  void RateNeutral();

  void OnEnable() override;

  /// Whether this run may ask for a rating: not once it has told the player that the save was damaged or could not be
  /// read, which no player should meet together with such a request.
  static bool MayAsk();

 protected:
  struct Wording {
    std::string title, message, rateButton;
  };
  /// The server's Japanese texts; an empty one leaves ours.
  virtual Wording ServerWording() const;
  virtual void RestartCount() const;

 private:
  void Finish() const;
};

/// The same request on the title, which counts runs instead of matches.
class RateDialogTitle : public RateDialog {
 public:
  /// Counts this run once, and opens the dialog when it is due: once in a run, at the first visit that shows it.
  bool RateCheck();

 private:
  Wording ServerWording() const override;
  void RestartCount() const override;

  /// This run has been counted.
  static inline bool TitleRateShownFlg = false;
  /// The count of this run asked for the dialog, and the player has not seen it yet.
  static inline bool titleRateDue = false;
};
