#include <gtest/gtest.h>

#include <algorithm>

#include "data/save_data.h"
#include "drive/sight.h"
#include "engine/runtime.h"
#include "engine/services/mobile_ads.h"
#include "shell/navigation/scene_change.h"
#include "support/umpired_match.h"

namespace {

const std::string kLoveGame(11, 'P');
constexpr std::string_view kFollowUps[] = {"newWorldOpenDialog", "dialog1", "rateDialog"};

struct Leaving {
  const char* name;
  AdFault ad;
  /// What the player does 0.6 s after the result has come up, when the exits have just begun to take a touch.
  const char* script;
  /// Whether the player is still on the result afterwards, and so meets the dialogs that follow it.
  bool stays;
  /// The review dialog is switched on, which comes in place of the question whether the player enjoys the game.
  bool review = false;
};

class FollowUps : public testing::TestWithParam<Leaving> {};

/// The win over the last opponent of the first league, which is due to bring the news of the second league and one of
/// the review prompts.
void WinTheFirstLeague(UmpiredMatch& game, bool review) {
  UmpiredMatch::ChooseOpponent(99);
  game.Run("set PlayerRankingNumberSave int 99\n set SecondAppRateCountSave int 2");
  for (int racket = 1; racket <= 10; ++racket) SaveData::RacketOpenRecord(racket, 1);  // No new racket comes first.
  if (review) ServerSave::RateDialogUse = ServerSave::RateDialogShowCount = 1;
  game.Boot("Game");
  game.Begin();
  game.Play(kLoveGame);
  game.Run("until shown winUI\n wait 0.6");
}

bool AnyFollowUpShows() {
  return std::ranges::any_of(kFollowUps, [](std::string_view name) { return FindVisible(name); });
}

}  // namespace

TEST_P(FollowUps, CountOnlyOnceSeenAndThoseLeftUnseenComeAtTheNextWin) {
  const Leaving& leaving = GetParam();
  const std::string prompt = leaving.review ? "rateDialog" : "dialog1";
  MobileAds::fault = leaving.ad;
  UmpiredMatch game;
  int coveredPictures = 0;
  game.stepped.Add([&] {
    const bool covered = FindVisible("loadingObject") || Runtime::IsCovered() || SceneLoader::IsActive();
    if (covered && AnyFollowUpShows()) ++coveredPictures;
  });

  WinTheFirstLeague(game, leaving.review);
  game.Run(leaving.script);
  if (leaving.stays) {
    game.Run("tap CloseNewWorldOpenDialog\n until hidden newWorldOpenDialog");
    game.Run(leaving.review ? "tap RateNeutral" : "tap Dialognegative1\n tap Dialognegative2");
    game.Wait(1);
    game.Run(leaving.ad == AdFault::None ? "tap SceneReset\n tap CloseInterstitial" : "tap SceneReset");
  }
  game.Begin();
  EXPECT_EQ(coveredPictures, 0) << "a dialog showed under an ad, its wait or a fade";
  EXPECT_EQ(SaveData::NewWorldTourOpen.Get(), leaving.stays ? 0 : 1) << "the news of the second league";
  if (!leaving.review) {
    EXPECT_EQ(SaveData::SecondAppRateFlg.Get(), leaving.stays ? 1 : 0) << "the question whether the game is enjoyed";
  }

  game.Play(kLoveGame);
  game.Run("until shown winUI\n wait 2");
  EXPECT_EQ(game.Shows("newWorldOpenDialog"), !leaving.stays);
  EXPECT_EQ(game.Shows(prompt), !leaving.stays || leaving.review) << "the review dialog asks until it is answered";
}

INSTANTIATE_TEST_SUITE_P(
    ResultFollowUps, FollowUps,
    testing::Values(Leaving{"Stays", AdFault::None, "wait 1.5", true},
                    Leaving{"RetriesPastAnAd", AdFault::None, "tap SceneReset\n tap CloseInterstitial", false},
                    Leaving{"TakesTheNextOpponentWithNoAdReady", AdFault::LoadFails, "tap NextLevelButton", false},
                    Leaving{"LeavesTheReviewBehindAnAd", AdFault::None, "tap SceneReset\n tap CloseInterstitial", false,
                            true},
                    Leaving{"IsKeptByAnAdThatNeverCloses", AdFault::NeverCloses,
                            "tap RankingButton\n tap CloseInterstitial\n wait 11", true}),
    [](const auto& test) { return std::string(test.param.name); });
