/*
 * Builds the offer of coins for a video and the thanks that follow it, both under the same
 * picture, and stores their roots in the controller. Accepting the offer calls the controller's
 * GetReward.
 */
#include "scenes/match/coin_video_dialogs.h"

#include "match/coins/coin_emergence_set.h"
#include "match/flow/play_game_controller.h"
#include "scenes/kit/motion.h"
#include "scenes/match/celebration.h"
#include "scenes/match/play_dialogs.h"
#include "scenes/props/table.h"
#include "scenes/props/table_picture.h"
#include "shell/sound/play_sound.h"
#include "text/common.h"
#include "text/match.h"

using namespace Theme;

namespace {

/// A table, over which coins pop up one after the other.
void AddCoinPicture(Dialog& dialog) {
  constexpr Vec2 kPlaces[] = {{-66, 22}, {-36, 44}, {0, 52}, {36, 44}, {66, 22}};
  // Photographed on the first call and then shared by both dialogs and by later matches.
  static const Texture table = PhotographTable([](Node& set) { AddTable(set); }, 140);
  Node& stand = AddNode(dialog.Body(), "Coins", {0, 160});
  AddRays(stand, 200, kGold);
  AddImage(stand, Sprite(table), Vec2(140)).GetNode().localPosition.y = -16;
  float delay = 0.1f;
  for (const Vec2& place : kPlaces) {
    Node& coin = AddImage(stand, Icon("coin"), Vec2(38)).GetNode();
    coin.localPosition = {place, 0};
    // The delay grows before it is used, so the coins appear from left to right at 0.18, 0.26,
    // 0.34, 0.42 and 0.5.
    PopIn(coin, delay += 0.08f);
  }
}

}  // namespace

void BuildCoinVideoDialogs(Node& canvas, PlayGameController& match) {
  Dialog offer(canvas, "videoDialog", Text::CoinChance, kOrange);
  AddCoinPicture(offer);
  // The number of coins is read now, so the controller must already have its coinEmergenceSet.
  offer.Message(Localization::Format(Text::CoinVideoOffer, match.coinEmergenceSet->videoCoin));
  AddVideoButton(offer, "VideoCheck", Text::WatchForCoins, [&match] { match.GetReward(); });
  offer.Cancel(Text::PlayWithoutCoins);
  match.videoDialog = offer.Root();

  Dialog thanks(canvas, "videoEndDialog", Text::CoinsAreOut, kOrange);
  AddCoinPicture(thanks);
  thanks.Message(Text::CoinsHowTo);
  thanks.Acknowledge(Text::Ok);
  thanks.Root().Add<PlaySound>(SoundName::Se::SE_CoinGet);
  match.videoEndDialog = thanks.Root();
}
