/*
 * Plays matches against the prompts that can follow them and checks when one opens and where its
 * buttons lead. The fixture boots the game, clears the screen and builds the dialogs on a canvas
 * of its own; Play then feeds results to RateCheck and collects the answers. The settings in
 * SaveData and ServerSave are global, and the tests change them between matches to bring on one
 * prompt or the other. The last test needs real starts from a prepared profile, so it does without
 * the fixture.
 */
#include <gtest/gtest.h>

#include "data/save_data.h"
#include "data/server_save.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "scenes/kit/page.h"
#include "scenes/review/review_dialogs.h"
#include "shell/review/second_rate_dialog.h"
#include "shell/text/language.h"
#include "support/damaged_save.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace fs = std::filesystem;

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
    // The string is overwritten in place, so the answer at a position belongs to the match at that
    // position: WWLWWW becomes ...!.., the prompt coming with the third win, which is the fourth
    // match.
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
  // DialogPositive2 is tapped once while the field is empty and once after the text is typed; a
  // single counted request shows that the empty one sent nothing.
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
  // With a show count of 1 a single match is enough to open the request, where the test before
  // this one needed three.
  ServerSave::RateDialogUse = ServerSave::RateDialogShowCount = 1;
  ServerSave::RateDialogTitleJP = "お願い！";
  Play("L");
  driver.Run("wait 0.5\n expect-text Review\n tap RateNeutral\n until hidden rateDialog");

  SaveData::LanguageKey = Language::Japanese;
  Language::SetLanguage();
  Play("L");
  driver.Run("wait 0.5\n expect-text お願い！\n expect-text 評価");
}

TEST(ReviewOnTitle, IsNotAskedForInAStartThatToldOfASaveThatWasDamagedOrCouldNotBeRead) {
  for (const std::string trouble : {"none", "damage", "a journal in the way"}) {
    const TempFolder folder;
    const fs::path profile = folder / "player", file = profile / "save.db";
    fs::create_directory(profile);
    // A player for whom the request is due at this start.
    Store::Values values = Numbered(2000);
    // Both keys begin with T, which comes before the k and t of the numbered keys in byte order,
    // so they lie near the front, away from the fourth leaf that the damage case overwrites.
    values.insert({{"TutorialPlaySave", 1}, {"TitleAppRateCountSave", 10}});
    if (trouble == "damage") {
      WriteAndDamage(file, values, {3});
    } else {
      WriteValues(file, values);
    }
    if (trouble == "a journal in the way") fs::create_directory(profile / "save.db-journal");
    Driver driver({{.profile = profile}});
    driver.Run("boot\n wait 1");
    if (trouble == "damage") driver.Run("until shown damagedSaveDialog\n tap CloseDamagedSaveDialog");
    driver.Run("wait 3");
    EXPECT_EQ(FindVisible("rateDialog") != nullptr, trouble == "none") << trouble;
    if (trouble != "none") {
      driver.Run("open StageSelect\n open Title\n wait 3");
      EXPECT_EQ(FindVisible("rateDialog"), nullptr) << trouble << ", at the next visit of the title";
    }

    // Nor after a match.
    Scenes::Root().DestroyChildren();
    driver.Frame();
    const WakeLater whole;
    Ref<SecondRateDialog> review = BuildReviewDialogs(AddCanvas(Scenes::Root()));
    // This makes the request due at the first match, so a false answer comes from the trouble at
    // the start and not from the count.
    ServerSave::RateDialogUse = ServerSave::RateDialogShowCount = 1;
    EXPECT_EQ(review->RateCheck(true), trouble == "none") << trouble;
  }
}

}  // namespace
