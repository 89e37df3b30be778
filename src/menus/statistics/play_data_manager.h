#pragma once

#include "engine/scene/node.h"

class Box;
class Label;

/// Shows the player's lifetime statistics, and resets them.
class PlayDataManager : public Component {
 public:
  /// A rate in words and as a bar.
  struct Rate {
    Ref<Label> text;
    Ref<Box> bar;
  };

  void DataResetDialogOn() const;
  void DataResetDialogOff() const;
  /// Medals, rackets and balances stay.
  void DataReset() const;
  static void Title();

  void Start() override;
  void Update() override { PlayTimeCheck(); }

  Ref<Label> playTimeDataText, battleCountDataText, winCountDataText, racketCountDataText, mdalCountDataText,
      RallyCountDataText;
  Rate winPercentDataText, outParcentDataText, crossParcentDataText, serviceAceParcentDataText,
      returnAceParcentDataText;
  Rate driveParcentDataText, cutParcentDataText, curveLeftParcentDataText, curveRightParcentDataText;
  Ref<Node> dataResetDialog;

 private:
  void Initialize() const;
  void PlayTimeCheck() const;
  void BattleCountCheck() const;
  void RacketCountCheck() const;
  void MedalCountCheck() const;
  void SpinCheck() const;
  void RallyCountCheck() const;
};
