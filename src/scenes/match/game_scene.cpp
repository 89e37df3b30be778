/*
 * Assembles a whole match against the computer: controller and scoring first, then the HUD, the
 * court, the dialogs and the prizes, with each part stored in the controller or the scoring. The
 * mode is read once and decides the buttons, the type of result and whether a heart is shown as
 * the price. GameScene exists just while it builds; the nodes and components stay behind under the
 * root. For that reason the callbacks capture the controller itself and not the builder.
 */
#include "scenes/match/game_scene.h"

#include "economy/rackets/racket_open_dialog.h"
#include "match/flow/continue_offer.h"
#include "match/flow/operation_monitor.h"
#include "match/flow/play_game_controller.h"
#include "match/flow/point_manager.h"
#include "match/flow/score_board.h"
#include "match/result/cpu_battle_result.h"
#include "scenes/ads/ad_placements.h"
#include "scenes/economy/shops.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/page.h"
#include "scenes/match/calls.h"
#include "scenes/match/ceremonies.h"
#include "scenes/match/coin_video_dialogs.h"
#include "scenes/match/court.h"
#include "scenes/match/gimmick_tables.h"
#include "scenes/match/play_dialogs.h"
#include "scenes/match/result_card.h"
#include "scenes/match/scoreboard.h"
#include "scenes/match/serve_hint.h"
#include "scenes/match/start_panels.h"
#include "scenes/match/table_coins.h"
#include "scenes/props/table.h"
#include "scenes/review/review_dialogs.h"
#include "shell/review/second_rate_dialog.h"
#include "text/common.h"
#include "text/match.h"
#include "text/result.h"

namespace {

/// What the buttons are called in one mode.
struct ModeWords {
  const char* selectName;  ///< The button that leads back to the mode's own menu.
  TextKey select, next;
};

ModeWords WordsFor(MatchMode mode) {
  switch (mode) {
    case MatchMode::Stage: return {"StageSelectButton", Text::ToStages, Text::NextStage};
    case MatchMode::CpuBattle: return {"LevelSelectButton", Text::ToLevels, Text::NextLevel};
    // A challenge has no text for a next button, and AddResultDialog leaves that button out in
    // this mode.
    case MatchMode::Challenge: return {"ChallengeSelectButton", Text::ToChallenges, {}};
    // World Tour takes the return below the switch, which also gives the function a value for a
    // mode that is not listed.
    case MatchMode::WorldTour: break;
  }
  return {"RankingButton", Text::ToRanking, Text::NextOpponent};
}

/// Builds the scene from back to front.
class GameScene {
 public:
  explicit GameScene(Node& root)
      : match(root.AddChild("GameController").Add<PlayGameController>()),
        scoring(match.GetNode().Add<PointManager>()),
        canvas(AddCanvas(root)) {
    match.pointManager = scoring;
    scoring.gameController = match;
    match.operationMonitor = match.GetNode().Add<OperationMonitor>();

    // The order carries data as well as depth. The court needs the judge that the HUD creates, the
    // coin dialog needs the coins that the court adds, and the ceremonies need the result that the
    // dialogs create.
    AddHud();
    AddCourt(root);
    match.startPanel = BuildMatchPanel(canvas, mode, player, enemy);
    AddDialogs();
    AddCeremonies();
    AddInterstitial(root);
  }

 private:
  void AddHud() {
    // The condition reads the start panel and the continue dialog, which are built further on, so
    // it must not be evaluated until the constructor is done.
    Node& hud = AddLayerWhile(canvas, "hud", [&match = match] {
      return !match.gameEnd && !match.startPanel->GetNode().IsActive() && !match.continueDialog->GetNode().IsActive();
    });
    match.scoreBoard = BuildScoreboard(hud, scoring, player, enemy, games);
    PopIn(match.scoreBoard->GetNode());
    AddPauseButton(hud, match);
    BuildServeHint(hud, match);
    // The banners and the umpire's calls hang on the canvas rather than on the HUD layer, so they
    // can still be seen while that layer is hidden.
    match.playerServeUI = BuildServeBanner(canvas, "playerServeUI", Text::YourServe, Theme::kOrange, 20);
    match.enemyServeUI = BuildServeBanner(canvas, "enemyServeUI", Text::OpponentServes, Theme::kSlate, 20);
    scoring.judge = BuildJudge(canvas);
  }

  void AddCourt(Node& root) {
    // Court holds references alone, so it may go at the end of this function while its nodes live
    // on under the root.
    const Court<> court(root, {match, scoring.judge, match.operationMonitor});
    match.stage = court.stage;
    match.mainCamera = court.camera;
    match.player = court.player;
    match.enemy = court.enemy;
    match.ball = court.ball;

    // `look` refers to the controller's own setting, so a number outside the list, such as -1 or
    // the count itself, is put back to 0 for later matches too. The lookup in AddGimmickTables
    // relies on a valid index.
    int& look = PlayGameController::TableColorNumber;
    if (look < 0 || look >= std::ssize(TableTextures())) look = 0;
    match.gimmickManager = AddGimmickTables(court.stage, {match, court.ball, court.enemy}, look);
    match.coinEmergenceSet = AddTableCoins(root, court.ball);
  }

  void AddDialogs() {
    Node& dialogs = Fill(AddNode(canvas, "Dialogs"));
    // The result comes first, so the pause, continue and shop dialogs lie in front of it.
    AddResultDialog(dialogs);

    Dialog pause = BuildPauseDialog(dialogs, match);
    AddRetryButton(pause, Tone::Secondary);
    pause.BeginRow();
    // The prefix keeps the name apart from the button on the result cards: in a stage this one is
    // PauseStageSelectButton, the other StageSelectButton.
    AddSelectButton(pause, "Pause", Tone::Quiet);
    pause.Add("TitleButton", Text::ToTitle, Tone::Quiet, [&match = match] { match.TitleButton(); });

    match.continueDialog = ContinueDialog(
                               dialogs, Text::ContinueAtDeuce, [&match = match](bool video) { match.Continue(video); },
                               [&match = match] { match.ContinueCancel(); })
                               .offer;
    BuildCoinVideoDialogs(dialogs, match);
    match.stageTutorialDialog = BuildStageTutorial(dialogs);
    match.lifeShopDialog = BuildLifeShop(dialogs);
  }

  // Challenges and the World Tour share one type of result. `cpuResult` is set in CPU battles
  // alone and stays empty otherwise; the medal code tests it, both here and in AddCeremonies.
  void AddResultDialog(Node& dialogs) {
    if (mode == MatchMode::Stage) {
      scoring.result = AddResult<StageResult>(dialogs);
    } else if (mode == MatchMode::CpuBattle) {
      scoring.result = cpuResult = AddResult<CPUBattleResult>(dialogs);
    } else {
      scoring.result = AddResult<WorldTourResult>(dialogs);
    }

    ResultCard win(*scoring.result, true, Text::YouWin);
    win.AddScores(player, enemy, games);
    Node& buttons = win.BeginButtons();
    if (cpuResult) cpuResult->buttonsParent = buttons;
    win.AddVideoOffer();
    // Without a next button in a challenge, `winNextLevelButton` is left unset, and the way back
    // to the menu takes over the primary tone below.
    if (mode != MatchMode::Challenge) {
      PushButton next = win.Primary("NextLevelButton", words.next, [&match = match] { match.NextLevelButton(); });
      AddLifeCost(next);
      scoring.result->winNextLevelButton = next.Root();
    }
    win.BeginRow();
    AddRetryButton(win, Tone::Secondary);
    AddSelectButton(win, "", mode == MatchMode::Challenge ? Tone::Primary : Tone::Secondary);

    ResultCard lose(*scoring.result, false, Text::YouLose);
    lose.AddScores(player, enemy, games);
    lose.BeginButtons();
    AddRetryButton(lose, Tone::Primary);
    AddSelectButton(lose, "", Tone::Secondary);
  }

  // The prizes are added after the dialogs and so cover the result, and the afterword is added
  // after the prizes. Closing the racket dialog hands control back to the controller, which checks
  // what comes next.
  void AddCeremonies() {
    Node& prizes = Fill(AddNode(canvas, "Prizes"));
    match.racketOpenDialog = BuildRacketOpenDialog(prizes, [&match = match] { match.DialogCloseNextCheck(); });
    if (cpuResult) BuildMedalDialog(prizes, *cpuResult);

    Node& afterword = AddAfterword(canvas, *scoring.result, prizes);
    match.secondRateDialog = BuildReviewDialogs(afterword);
    match.newWorldOpenDialog = BuildNewWorldDialog(afterword);
  }

  void AddRetryButton(Dialog& dialog, Tone tone) const {
    AddLifeCost(dialog.Add("SceneReset", Text::Retry, tone, [&match = match] { match.SceneReset(); }));
  }

  void AddSelectButton(Dialog& dialog, const std::string& prefix, Tone tone) const {
    dialog.Add(prefix + words.selectName, words.select, tone, [&match = match] { match.SelectButton(); });
  }

  // The price is a fixed text and not read from the rules, so a change to the real cost has to be
  // made here too.
  void AddLifeCost(PushButton button) const {
    if (mode == MatchMode::Stage) button.WithCost(Icon("heart"), "1");
  }

  // Members are initialised in the order of their declaration, so `mode` must stay above `words`,
  // which is derived from it, and `match` above `scoring`, which is added to its node.
  const MatchMode mode = PlayGameController::Mode();
  const ModeWords words = WordsFor(mode);
  const int games = PlayGameController::MatchRules().games;
  const Contender player = PlayerContender();
  const Contender enemy = OpponentContender(EnemyRacket::setNumber);

  PlayGameController& match;
  PointManager& scoring;
  Node& canvas;
  Ref<CPUBattleResult> cpuResult;
};

}  // namespace

void BuildGameScene(Node& root) { const GameScene scene(root); }
