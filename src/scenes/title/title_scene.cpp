/*
 * Assembles the title scene: components first, then the canvas with its hero, menu and header, and
 * last the dialogs. What the builders return is stored in TitleManager, which reaches the dialogs
 * and the racket's node through those fields. The order matters where one piece needs another: the
 * present box takes the button that the menu returns, and the gear in the header takes its opener
 * from the finished settings dialog. The progress notes on the menu are passed as functions, not
 * as finished texts.
 */
#include "scenes/title/title_scene.h"

#include <fmt/format.h>

#include "data/mst_data.h"
#include "data/save_data.h"
#include "online/settings/general_controller.h"
#include "online/transfer/used_takeover.h"
#include "scenes/economy/wallet.h"
#include "scenes/kit/page.h"
#include "scenes/online/online_dialogs.h"
#include "scenes/review/review_dialogs.h"
#include "scenes/title/settings_dialog.h"
#include "scenes/title/title_dialogs.h"
#include "scenes/title/title_hero.h"
#include "shell/review/rate_dialog.h"
#include "shell/text/local_names.h"
#include "shell/title/title_manager.h"
#include "text/common.h"
#include "text/title.h"

using namespace Theme;

namespace {

/// The server's number for offers that show on the title.
constexpr int kTitleOfferSpot = 1;

std::string StageProgress() {
  // Shows the stage after the last one cleared, so 0 cleared gives 1. The cap keeps the first
  // number from passing the total once the last stage is cleared.
  return fmt::format("{} / {}", std::min(SaveData::MaxClearStage + 1, MstData::kStageCount), MstData::kStageCount);
}

/// The player holds the rank of the last opponent beaten.
std::string LadderProgress() {
  const int beaten = SaveData::PlayerRankingNumber;
  // 0 means that no opponent has been beaten; it must be caught here, as the lookup below would
  // read index -1.
  if (beaten == 0) return Text::Unranked();
  // The number counts from 1 and the table from 0, so 1 reads the first entry.
  const std::string rank = LocalRank(MstData::EnemyMsts[beaten - 1]);
  // Only numbers above kLeagueSize get the second league's wording; the one equal to it still
  // belongs to the first.
  return beaten > MstData::kLeagueSize ? Localization::Format(Text::SecondLeagueRank, rank) : rank;
}

std::string MedalProgress() { return Localization::Format(Text::MedalTally, SaveData::MedalTotal()); }

/// A button that takes an equal share of its row.
PushButton AddEntry(Node& row, std::string name, TextKey text, Tone tone, float fontSize, Action onClick) {
  return PushButton(row, std::move(name), text, tone, std::move(onClick)).Wide().FontSize(fontSize);
}

// Row heights fall from 80 to 70 to 58 and font sizes from 31 to 21 to 19, and only the stage
// button has the primary tone, which ranks the modes by prominence.
void AddModes(Node& menu) {
  AddEntry(AddRow(menu, 80), "StageSelectButton", Text::Stage, Tone::Primary, 31, TitleManager::StageSelectButton)
      .WithIcon(Icon("play"))
      .WithNote(StageProgress);

  Node& battles = AddRow(menu, 70);
  AddEntry(battles, "RankingButton", Text::WorldTour, Tone::Secondary, 21, TitleManager::RankingButton)
      .WithIcon(Icon("globe"))
      .WithNote(LadderProgress);
  AddEntry(battles, "LevelSelectButton", Text::CpuBattle, Tone::Secondary, 21, TitleManager::LevelSelectButton)
      .WithIcon(Icon("cpu"))
      .WithNote(MedalProgress);

  Node& others = AddRow(menu, 58);
  AddEntry(others, "ChallengeSelectButton", Text::Challenge, Tone::Secondary, 19, TitleManager::ChallengeSelectButton);
  AddEntry(others, "TrainingButton", Text::Training, Tone::Secondary, 19, TitleManager::TrainingButton);
  AddEntry(others, "OffLineBattle", Text::TwoPlayers, Tone::Secondary, 19, TitleManager::OffLineBattle);
}

/// Returns the button for the present box.
PushButton AddMenu(Node& canvas) {
  // The bottom inset leaves the banner's strip free, with a margin above it.
  Node& menu = Pin(AddColumn(canvas), {.left = 22, .right = 22, .bottom = kBannerHeight + kMargin});
  AddModes(menu);

  Node& extras = AddRow(menu, 52);
  AddEntry(extras, "RacketSelectButton", Text::Rackets, Tone::Quiet, 17, TitleManager::RacketSelectButton)
      .WithIcon(Icon("racket"));
  AddEntry(extras, "PlayDataButton", Text::Records, Tone::Quiet, 17, TitleManager::PlayDataButton)
      .WithIcon(Icon("chart"));
  // It gets no action here; BuildTitleScene hands the button on to BuildPresentBox.
  return AddEntry(extras, "ClickOpenButton", Text::Presents, Tone::Quiet, 17, {}).WithIcon(Icon("gift"));
}

Node& AddHeader(Node& canvas) {
  Node& header = AddRow(canvas, kHeaderHeight, {.gap = 8, .padding = {12, 0}, .across = Align::Center});
  Pin(header, {.left = 0, .right = 0, .top = 2});
  AddWallet(canvas, header, {ItemType::Life, ItemType::Coin, ItemType::Point});
  // Takes up the free width, so that what the caller adds next, the gear button, lands at the
  // right end.
  AddSpacer(header);
  return header;
}

}  // namespace

void BuildTitleScene(Node& root) {
  auto& title = root.AddChild("TitleManager").Add<TitleManager>();
  root.AddChild("GeneralController").Add<GeneralController>();
  root.AddChild("ChackUidReturn").Add<ChackUidReturn>();
  Node& canvas = AddCanvas(root);
  AddBackdrop(canvas);
  title.playerRacketModel = AddTitleHero(canvas);
  const PushButton presentsButton = AddMenu(canvas);
  Node& header = AddHeader(canvas);

  title.tutorialDialog = BuildTutorialOffer(canvas, title);
  title.worldTourMoveDialog = BuildLadderOffer(canvas);
  // Kept as a Dialog rather than a node, because the gear button needs both its name and its
  // opener.
  const Dialog settings = BuildSettingsDialogs(canvas, title);
  IconButton(header, OpenerName(settings.Root().name), Icon("gear"), settings.Opener());
  BuildPresentBox(canvas, presentsButton);
  BuildLoginBonus(canvas);
  BuildOfferDialog(canvas, kTitleOfferSpot);
  title.updateContentsDialog = BuildUpdateContentsDialog(canvas, title);
  title.rateDialogTitle = BuildTitleReviewDialog(canvas);
  BuildUpdatePrompt(canvas);
  title.exitDialog = BuildExitDialog(canvas);
  BuildDamagedSaveNotice(canvas, title);
}
