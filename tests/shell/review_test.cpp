#include <gtest/gtest.h>

#include "data/save_data.h"
#include "data/server_save.h"
#include "drive/driver.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "scenes/kit/page.h"
#include "scenes/review/review_dialogs.h"
#include "shell/review/second_rate_dialog.h"
#include "shell/text/language.h"
#include "support/test_server.h"

namespace {

/// The prompts that follow a match, on an otherwise empty screen.
class Review : public testing::Test {
 protected:
  Review() {
    SaveData::TutorialPlay = 1;
    driver.Boot();
    Scenes::Root().DestroyChildren();
    driver.Frame();
    const WakeLater whole;
    review = BuildReviewDialogs(AddCanvas(Scenes::Root()));
  }

  /// Finishes a match for each W and L, and answers with a ! for each that opened a prompt.
  std::string Play(std::string results) {
    for (char& result : results) result = review->RateCheck(result == 'W') ? '!' : '.';
    return results;
  }

  Driver driver;
  Ref<SecondRateDialog> review;
};

TEST_F(Review, TheEnjoymentQuestionComesOnceAfterAWinAndYesLeadsToTheStore) {
  EXPECT_EQ(Play("WWLWWW"), "...!..");
  driver.Run("tap DialogPositive1\n tap RatePositive\n until hidden rateDialog");
  EXPECT_EQ(driver.openedLinks, std::vector<std::string>{"https://store.example/apps/details?id=org.brimtide.game"});

  SaveData::SecondAppRateFlg = 0;
  ServerSave::RateDialogUse = 1;
  EXPECT_EQ(Play("WW"), "..") << "someone who has rated is left alone";
}

TEST_F(Review, AnUnhappyPlayersFeedbackIsSentOnceAndNeverEmpty) {
  const TestServer server;
  Play("WWW");
  driver.Run("tap Dialognegative1\n tap DialogPositive2\n type inputField Too hard\n tap DialogPositive2");
  driver.Run("tap DialogPositive3\n until hidden dialog3");
  FinishRequests();
  EXPECT_EQ(server.Requests("/FeedBack/Send").size(), 1u);
}

TEST_F(Review, LaterAsksAgainAndNoEndsIt) {
  ServerSave::RateDialogUse = 1;
  EXPECT_EQ(Play("LLL"), "..!");
  driver.Run("tap RateNeutral\n until hidden rateDialog");
  EXPECT_EQ(Play("LLL"), "..!");
  driver.Run("tap RateNegative\n until hidden rateDialog");
  EXPECT_EQ(Play("LLLLW"), "....!") << "only the enjoyment question is left";
  EXPECT_TRUE(driver.openedLinks.empty());
}

TEST_F(Review, TheServersWordingIsForJapanesePlayersOnly) {
  ServerSave::RateDialogUse = ServerSave::RateDialogShowCount = 1;
  ServerSave::RateDialogTitleJP = "お願い！";
  Play("L");
  driver.Run("wait 0.5\n expect-text Review\n tap RateNeutral\n until hidden rateDialog");

  SaveData::LanguageKey = Language::Japanese;
  Language::SetLanguage();
  Play("L");
  driver.Run("wait 0.5\n expect-text お願い！\n expect-text 評価");
}

}  // namespace
