/*
 * Plays matches to their end and checks what follows: the result view, rewards and saved records,
 * the exits into another match, and the reports posted to the server. PlayOut boots a chosen match
 * and plays it, while Replay leaves the result by a button and begins the next one. Rewards depend
 * on saved progress, so tests seed SaveData first and often win twice to tell a first win from a
 * repeated one. Much of the match setup is static, so it carries over from one match to the next
 * unless a test changes it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/mst_data.h"
#include "data/save_data.h"
#include "drive/saves.h"
#include "drive/sight.h"
#include "engine/store/profile.h"
#include "engine/ui/label.h"
#include "match/flow/progress.h"
#include "match/result/result.h"
#include "menus/level/level_select_manager.h"
#include "menus/training/training_select_manager.h"
#include "support/temp_folder.h"
#include "support/test_server.h"
#include "support/umpired_match.h"

namespace {

// Eleven straight points win a match whose length has not been shortened by ChooseStage or
// ChooseCpuBattle.
const std::string kLoveGame(11, 'P');

/// Boots into the match that has been chosen and plays these rallies.
void PlayOut(UmpiredMatch& game, std::string_view rallies) {
  game.Boot("Game");
  game.Begin();
  game.Play(rallies);
}

/// Takes an exit that leads into another match.
void Replay(UmpiredMatch& game, const std::string& button) {
  // Waiting for EndAction makes sure the new match is up before Begin acts on it.
  game.Run("tap " + button + "\n tap CloseInterstitial\n until shown EndAction");
  game.Begin();
}

}  // namespace

TEST(MatchResult, AStageGivesALifeOnlyTheFirstTimeAndEachStartCostsOne) {
  UmpiredMatch game;
  game.ChooseStage(2, 3, 1);
  game.Run("set LifeCountSave int 0\n set LifeCounterSave float 900");
  PlayOut(game, "PPP");
  // The first clear lifts the lives from 0 to 1. The replay then spends that life, and winning
  // again gives none back, so the count ends at 0 with two wins recorded.
  game.Run("wait 1\n expect-text Stage 2\n expect LifeCountSave 1\n expect MaxClearStageSave 2");
  Replay(game, "SceneReset");
  game.Play("PPP");
  game.Run("expect LifeCountSave 0\n expect StageWinCountRecordSave 2\n expect StagePlayCountSave 1");

  // With no life left, neither exit may start a match; both must open the shop and return to the
  // result when it is closed.
  for (const std::string exit : {"NextLevelButton", "SceneReset"}) {
    game.Run("tap " + exit + "\n until shown lifeShopDialog\n back\n until hidden lifeShopDialog");
  }
  SaveData::LifeCount = 2;
  game.Run(
      "tap NextLevelButton\n tap CloseInterstitial\n until shown EndAction\n wait 1\n expect-text Stage 3\n expect "
      "LifeCountSave 1");
  // The list counts from 0, so stage 3 is entry 2.
  EXPECT_EQ(EnemyRacket::setNumber, MstData::StageMsts[2].enemyNumber);
}

TEST(MatchResult, EachGameReadsItsPointsAndWhoTookItAndAGameNotNeededReadsNilUnderAVeil) {
  // Per game: the player's and the opponent's points, whose mark shows (P, E or -), and v under a veil.
  const struct {
    const char* rallies;
    bool won;
    std::vector<std::string> games;
  } cases[] = {{"PPPPPP", true, {"3-0P", "3-0P", "0-0-v"}},
               {"PPPEEEPPP", true, {"3-0P", "0-3E", "3-0P"}},
               {"EEEEEE", false, {"0-3E", "0-3E", "0-0-v"}}};
  UmpiredMatch game;
  game.ChooseStage(2, 3, 3);
  game.Boot("Game");
  for (const auto& [rallies, won, games] : cases) {
    game.Begin();
    game.Play(rallies);
    // A lost stage offers a continue first, and the losing view appears only after that is
    // declined.
    game.Run(won ? "until shown winUI" : "tap ContinueCancel\n until shown loseUI");
    const Result& result = *Scenes::Root().FindBelow<Result>();
    const Result::View& view = won ? result.winUI : result.loseUI;
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < view.player.size(); ++i) {
      const Result::Cell& player = view.player[i];
      const Result::Cell& enemy = view.enemy[i];
      const char mark = player.mark->IsActive() ? 'P' : enemy.mark->IsActive() ? 'E' : '-';
      // The v requires both veils, so a cell veiled on one side alone would fail the comparison.
      // In the first case two games at 3-0 settle the match and the third reads 0-0-v.
      shown.push_back(player.points->GetText() + "-" + enemy.points->GetText() + mark +
                      (player.veil->IsActive() && enemy.veil->IsActive() ? "v" : ""));
      // Colour must follow the mark: a game with no mark, such as the unneeded third, shows both
      // numbers in the losing colour.
      EXPECT_EQ(player.points->color, mark == 'P' ? result.winColor : result.losColor) << rallies << " " << i;
      EXPECT_EQ(enemy.points->color, mark == 'E' ? result.winColor : result.losColor) << rallies << " " << i;
    }
    EXPECT_EQ(shown, games) << rallies;
    game.Run("tap SceneReset\n tap CloseInterstitial\n until shown EndAction");
  }
}

TEST(MatchResult, ARetryWithoutALifeLeavesTheMatchPaused) {
  UmpiredMatch game;
  game.ChooseStage(2, 3, 1);
  game.Run("set LifeCountSave int 0\n set LifeCounterSave float 900");
  PlayOut(game, "P");
  // The retry is refused for want of a life, and closing the shop must lead back to the pause
  // dialog with time still stopped.
  game.Run("back\n tap SceneReset\n until shown lifeShopDialog\n back\n until hidden lifeShopDialog");
  EXPECT_TRUE(game.Shows("PauseDialog"));
  EXPECT_EQ(Time::scale, 0);
}

TEST(MatchResult, TheCourseHandsOverDrillsAndGimmickTables) {
  UmpiredMatch game;
  game.Boot("Game");
  // Finds the first stage of the given type, starts it, and returns a copy of its record for
  // comparison.
  const auto start = [](StageMst::StageType type) {
    const StageMst& stage = *std::ranges::find(MstData::StageMsts, type, &StageMst::stageType);
    StageCourse::Start(stage.stageID + 1);
    return stage;
  };
  const StageMst drill = start(StageMst::StageType::TrainingStage);
  EXPECT_TRUE(StageMst::TrainingStage);
  EXPECT_EQ(static_cast<int>(TrainingSelectManager::menu), drill.stageNumber);
  EXPECT_EQ(TrainingGameController::ClearCount, drill.score);
  game.Wait(2);

  const StageMst gimmick = start(StageMst::StageType::GimmickStage);
  // The flag is static and was set by the drill, so the second start has to clear it.
  EXPECT_FALSE(StageMst::TrainingStage);
  EXPECT_TRUE(PlayGameController::GimmickGame);
  EXPECT_EQ(PlayGameController::GimmickNumber, gimmick.stageNumber);
  // Both starts count as stage plays, but only the second as a gimmick battle.
  game.Run("until scene Game\n expect GimmickBattleCountRecordSave 1\n expect StagePlayCountSave 2");
}

TEST(MatchResult, AMilestoneStageEarnsOneRacketAndTheLastStageHasNoNext) {
  UmpiredMatch game;
  game.ChooseStage(1000, 3, 1);
  PlayOut(game, "PPP");
  EXPECT_EQ(SaveData::RacketOpenLoad(2), 1);
  EXPECT_EQ(SaveData::RacketOpenLoad(3), 0);
  const double won = Time::Now();
  game.Run("tap CloseDialog");
  // The tap waits for the button to appear, so the time elapsed shows that the dialog came up no
  // sooner than about five seconds after the win.
  EXPECT_GT(Time::Now() - won, 4.9);
  EXPECT_FALSE(game.Shows("NextLevelButton"));
}

TEST(MatchResult, TheLadderRisesOneRungAndOnlyForANewOpponent) {
  UmpiredMatch game;
  game.ChooseOpponent(8);
  game.Run("set PlayerRankingNumberSave int 9\n set SecondAppRateFlgSave int 1");
  PlayOut(game, kLoveGame);
  // Opponent 8 lies below the saved rank of 9, so beating it changes nothing. The next button then
  // leads to the opponent whose defeat raises the rank to 10 and opens racket 2.
  game.Run("expect PlayerRankingNumberSave 9");
  EXPECT_FALSE(game.Shows("racketOpenDialog"));

  Replay(game, "NextLevelButton");
  game.Play(kLoveGame);
  game.Run("expect PlayerRankingNumberSave 10\n wait 5\n expect-text You climbed the ranking\n tap CloseDialog");
  EXPECT_EQ(SaveData::RacketOpenLoad(2), 1);
  EXPECT_FALSE(game.Shows("newWorldOpenDialog"));
}

TEST(MatchResult, TheSecondLeagueIsAnnouncedWithOrWithoutANewRacket) {
  UmpiredMatch game;
  game.ChooseOpponent(99);
  game.Run("set PlayerRankingNumberSave int 99");
  PlayOut(game, kLoveGame);
  game.Run("tap CloseDialog\n tap CloseNewWorldOpenDialog");

  // Once all ten rackets are open there is none left to give, so the league announcement has to
  // come up without a racket dialog before it.
  for (int racket = 1; racket <= 10; ++racket) SaveData::RacketOpenRecord(racket, 1);
  // The first win raised the rank, so it is put back to let the same opponent count as new again.
  SaveData::PlayerRankingNumber = 99;
  Replay(game, "SceneReset");
  game.Play(kLoveGame);
  game.Run(
      "back\n wait 3\n expect-text New league\n back\n until hidden newWorldOpenDialog");  // The first is too early.
  game.Run(
      "tap NextLevelButton\n tap CloseInterstitial\n until shown EndAction\n expect "
      "WorldModeSelectSave 1");
  EXPECT_EQ(EnemyRacket::setNumber, 100);
}

TEST(MatchResult, AComputerBattleGivesTheMedalsThatItsLevelLacks) {
  UmpiredMatch game;
  game.ChooseCpuBattle(7, 3, 1);
  game.Run("set SecondAppRateFlgSave int 1\n boot Game");
  game.Begin();
  // A win gives the medal of its own level and any still lacking below it: level 0 gives 1_0_0,
  // and level 2 then fills up to 1_1_1. Repeating level 0, or winning at level 1 afterwards, adds
  // nothing and shows no ceremony.
  const struct {
    int difficulty;
    const char* medals;
    bool ceremony;
  } wins[] = {{0, "1_0_0", true}, {0, "1_0_0", false}, {2, "1_1_1", true}, {1, "1_1_1", false}};
  for (const auto& win : wins) {
    // By now the match is already under way, so the medals must go by the difficulty at the time
    // of the win.
    LevelSelectManager::difficulty = win.difficulty;
    game.Play("PPP");
    EXPECT_EQ(SaveData::MaxMedal(), win.medals);
    EXPECT_EQ(game.Shows("medalGetDialog"), win.ceremony);
    Replay(game, "SceneReset");
  }
  // A computer battle leaves the ranking unset, and the last opponent is stored counting from 0,
  // so battle 7 is saved as 6.
  game.Run("expect FreeWinCountRecordSave 4\n expect LastCPUBattleEnemySave 6\n expect PlayerRankingNumberSave null");
}

TEST(MatchResult, TheMedalThatOpensAGateAlsoShowsTheWayThrough) {
  UmpiredMatch game;
  game.ChooseCpuBattle(100, 3, 1);
  SaveData::MedalCountSaveRecord(0, 98);
  SaveData::MedalCountSaveRecord(1, 80);
  PlayOut(game, "PPP");
  game.Run("tap MedalClose");
  // This win earns a medal too, but not yet the one that opens the gate, so there must be no way
  // onward.
  EXPECT_FALSE(game.Shows("NextLevelButton"));

  LevelSelectManager::difficulty = 1;
  Replay(game, "SceneReset");
  game.Play("PPP");
  // The win at difficulty 1 brings the missing medal. The next button must work at once and lead
  // to opponent 100, although no world mode has been saved.
  game.Run(
      "tap MedalClose\n tap NextLevelButton\n tap CloseInterstitial\n until shown EndAction\n expect "
      "WorldModeSelectSave null");
  EXPECT_EQ(EnemyRacket::setNumber, 100);
}

TEST(MatchResult, ThePanelAndTheResultSpeakThePlayersLanguage) {
  DriverOptions options;
  options.locale = "zh_CN";
  UmpiredMatch game(options);
  PlayGameController::GimmickGame = true;
  PlayGameController::GimmickNumber = 7;
  PlayGameController::GimmickLevel = 4;
  game.Run("boot Game\n wait 1\n expect-text 挑战模式\n expect-text 塌落台\n expect-text 大师");
}

class StageName : public testing::TestWithParam<const char*> {};

TEST_P(StageName, IsTheSameOnTheListThePanelAndTheResult) {
  DriverOptions options;
  options.locale = GetParam();
  UmpiredMatch game(options);
  SaveData::FirstStageSelect = SaveData::MaxClearStage = 1;
  SaveData::StageClearRecord(1, 1);
  const auto expectOnlyTheName = [] {
    EXPECT_TRUE(IsTextVisible("Stage 2"));
    // Finding the English name is not enough, since a translated copy could be on screen beside
    // it; each translation must be absent as well.
    for (const char* translated : {"ステージ 2", "ステージ2", "第2关"}) EXPECT_FALSE(IsTextVisible(translated));
  };
  game.Run("boot StageSelect\n wait 1.5");
  expectOnlyTheName();
  game.Run("tap BattleStartButton\n until shown EndAction\n wait 1");
  expectOnlyTheName();
  game.Begin();
  const StageMst& stage = MstData::StageMsts[1];
  // Just enough points to win more than half the games without reply: at 3 points and 3 games that
  // is 3 * (3 / 2 + 1) = 6.
  game.Play(std::string(static_cast<std::size_t>(stage.score * (stage.set / 2 + 1)), 'P'));
  game.Run("until shown winUI\n wait 1");
  expectOnlyTheName();
}

INSTANTIATE_TEST_SUITE_P(MatchResult, StageName, testing::Values("en_US", "ja_JP", "zh_CN"),
                         [](const auto& test) { return std::string(test.param).substr(0, 2); });

TEST(MatchResult, AReviewPromptWaitsForTheMedals) {
  UmpiredMatch game;
  game.ChooseCpuBattle(1, 3, 1);
  game.Run("set SecondAppRateCountSave int 2");
  PlayOut(game, "PPP");
  game.Wait(4);
  // A failed expect-text throws, so this shows that the prompt is held back while the medal dialog
  // is still open.
  EXPECT_THROW(game.Run("expect-text Do you enjoy"), DriveError);
  game.Run("tap MedalClose\n wait 1\n expect-text Do you enjoy");
}

TEST(MatchResult, AWinIsOnDiskBeforeTheResultIsLeft) {
  // Declared before the game, so the folder is destroyed after it and outlasts the store kept
  // inside.
  const TempFolder profile;
  DriverOptions options;
  options.profile = profile / "player";
  UmpiredMatch game(options);
  PlayOut(game, kLoveGame);
  Store::Close();  // As a crash would.
  Store::Open(Profile::StorePath());
  // The store was closed and reopened, so this rank is read back from disk and not from memory.
  EXPECT_EQ(SaveData::PlayerRankingNumber.Get(), 1);
}

TEST(MatchResult, EachMatchIsPostedOnceInItsOwnMode) {
  // Declared before the game, so the server is still there when the game is torn down.
  TestServer server;
  server.SetContent("adList", AdListOfEveryAd());
  DriverOptions options;
  options.server = server.Url();
  UmpiredMatch game(options);
  // Waits for outstanding requests, then joins the chosen fields of every request to this
  // operation. A match posted twice would repeat its values, so comparing the whole string also
  // checks that it was sent once.
  const auto posted = [&server](const std::string& operation, std::initializer_list<const char*> fields) {
    FinishRequests();
    std::string values;
    for (const Request& request : server.Requests()) {
      if (!request.path.ends_with(operation)) continue;
      for (const char* field : fields) values += request[field] + ";";
    }
    return values;
  };
  // Loads the scene directly, without an exit button; the frame in between lets the load take
  // effect before Begin. The match must be chosen beforehand.
  const auto another = [&game] {
    Scenes::Load("Game");
    game.Frame();
    game.Begin();
  };

  // A match that opens before the ad list has come gets no interstitial.
  game.Boot("Game");
  FinishRequests();
  game.ChooseOpponent(4);
  another();
  game.Play("E" + kLoveGame);
  game.Run("tap RankingButton\n tap CloseInterstitial\n wait 2");
  // One lost point and eleven won give 11 - 1, with result 0 for a win. The opponent chosen as 4
  // is posted as 5, counting from 1.
  EXPECT_EQ(posted("InsertGameNormal", {"enemy_id", "set_point", "result"}), "5;11 - 1;0;");

  PlayGameController::GimmickGame = true;
  PlayGameController::GimmickNumber = 2;
  PlayGameController::GimmickLevel = 4;
  another();
  game.Run("back\n tap PauseChallengeSelectButton\n tap CloseInterstitial\n wait 2");
  // This match is left from the pause menu without being played out, which is posted as result 2,
  // apart from 0 for a win and 1 for a loss.
  EXPECT_EQ(posted("InsertGameChallenge", {"gimmick_number", "gimmick_level", "result"}), "2;4;2;");

  // Has to be cleared by hand, or the computer battle that follows would still run as a gimmick
  // game.
  PlayGameController::GimmickGame = false;
  game.ChooseCpuBattle(9, 3, 1);
  LevelSelectManager::difficulty = 2;
  another();
  game.Play("EEE");
  game.Run("tap LevelSelectButton\n tap CloseInterstitial\n wait 2");
  EXPECT_EQ(posted("InsertGameFree", {"enemy_id", "difficult", "result"}), "9;2;1;");

  game.ChooseStage(6, 3, 1);
  SaveData::CoinCount = 60;
  another();
  game.Play("EEE");
  game.Run("tap Continue");
  // The continue resumes at 2-2, so two more lost points end it at 2-4, and both lost games appear
  // in the posted set_point.
  game.Play("EE");
  game.Run("tap ContinueCancel\n tap StageSelectButton\n tap CloseInterstitial\n wait 2");
  EXPECT_EQ(posted("InsertGameStage", {"stage_number", "continue_count", "set_point", "result"}),
            "6;2;0 - 3 , 2 - 4;1;");
  // The continue took 50 of the 60 coins, which leaves the 10 posted as the rest.
  EXPECT_EQ(posted("InsertDiamondUse", {"type_id", "use_num", "rest_num"}), "3;50;10;");
}
