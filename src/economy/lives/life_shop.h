#pragma once

#include "engine/scene/component.h"

class Label;

/// Refills lives for coins or for a video. It sits on the shop's dialog.
class LifeShop : public Component {
 public:
  static constexpr int kLivesPerVideo = 2;

  void CoinUseDialogOn();
  void CoinUseDialogOff();
  void VideoCheckDialogOn();
  void VideoCheckDialogOff();
  void LifeAddCheckDialogOn();
  void LifeAddCheckDialogOff();
  /// Closes the shop itself.
  void LifeRecoveryDialogOff();

  void LifePurchase();
  void VideoRecovery();

  void OnEnable() override;
  void Start() override;

  Ref<Label> lifeVolumeText, priceText;
  /// The video's button, and what stands in for it when no video is on offer.
  Ref<Node> videoOn, videoOff;
  Ref<Node> coinUseDialog, videoCheckDialog, lifeAddCheckDialog, notEnoughDialog;
  Ref<Label> lifeAddText;

 private:
  void GetReward();
  void AddLives(int lives);
  void ShowVideoOffer();

  int LifeVolume = 3;
};
