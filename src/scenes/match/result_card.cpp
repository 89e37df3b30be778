/*
 * Builds the win and lose views of a match result and fills the `Result` with references to their
 * labels, score cells and buttons. The constructor picks the view and dresses it as cheerful or
 * slumped, then scores, buttons and the video offer are added in the order in which they should
 * stand. `AddAfterword` supplies the layer for whatever may follow once the result has been read.
 */
#include "scenes/match/result_card.h"

#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "scenes/kit/motion.h"
#include "scenes/match/celebration.h"
#include "scenes/match/play_dialogs.h"
#include "shell/navigation/scene_change.h"
#include "shell/sound/play_sound.h"
#include "text/common.h"
#include "text/result.h"

using namespace Theme;

namespace {

constexpr Vec2 kHeadingPlate(300, 78);

void AddScoreRow(Node& card, const Contender& contender, int games, std::vector<Result::Cell>& cells) {
  Node& row = AddRow(card, 54, {.gap = 7, .padding = {12, 0}, .across = Align::Center});
  DressAsWell(row);
  AddFlagAndName(row, contender, kInk);
  for (int game = 0; game < games; ++game) {
    // The cells pop in one after another: with three games the delays are 0.25, 0.37 and 0.49
    // seconds, just ahead of the buttons at 0.55.
    Node& cell = PopIn(AddNode(row, "Game", Vec2(42)), 0.25f + 0.12f * static_cast<float>(game));
    Node& mark = AddBox(cell, cell.size, kBlue, 21).GetNode();
    Label& points = AddLabel(cell, {}, 24);
    // Added last so that it lies over both the mark and the points.
    Node& veil = AddBox(cell, cell.size, kWell.WithAlpha(0.6f), 0).GetNode();
    cells.push_back({points, mark, veil});
  }
}

/// Lets a plate slip on one side and hang crooked.
void Slump(Node& plate) {
  // `InverseLerp` stays at 0 for the first 0.4 of the time, about half a second, so the plate
  // hangs straight before it drops and bounces to 5 degrees.
  plate.Add<Animator>().State("Slump", 1.3f, [&plate](float t) {
    plate.SetLocalEuler({0, 0, -5 * Ease::OutBounce(InverseLerp(0.4f, 1, t))});
  });
}

Node& BuildVideoEndDialog(Node& canvas) {
  Dialog dialog(canvas, "videoEndDialog", Text::Bonus, kGreen);
  AddAmount(dialog.Body(), Icon("coin"), "+" + std::to_string(Result::kVideoCoins), 44, kInk);
  dialog.Message(Text::ThanksForWatching);
  dialog.Acknowledge(Text::Ok);
  dialog.Root().Add<PlaySound>(SoundName::Se::SE_CoinGet);
  return dialog.Root();
}

}  // namespace

// `view` is a reference into the result, so what is stored through it here and in `AddScores`
// reaches the result directly.
ResultCard::ResultCard(Result& result, bool win, Caption heading, bool alwaysCheers)
    : Dialog(result.GetNode(), win ? "winUI" : "loseUI", {}), result(result), view(win ? result.winUI : result.loseUI) {
  const bool cheers = win || alwaysCheers;
  view.root = Root();
  result.winColor = kWhite;
  result.losColor = kSoftInk;
  Root().Add<PlaySound>(cheers ? SoundName::Se::ME_ResultClear : SoundName::Se::ME_ResultGameOver);

  // The dialog's own title is created empty; its plate is hidden and a larger ribbon takes its
  // place.
  Title().GetNode().Parent()->Hide();
  Node& plate = *AddRibbon(Body(), std::move(heading), kHeadingPlate, cheers ? kOrange : kSlate).GetNode().Parent();
  Pin(plate, {.top = -50});
  view.label = AddLabel(Body(), {}, kHeading, kInk);
  if (!cheers) {
    Slump(plate);
    return;
  }

  PopIn(plate, 0.15f);
  AddRays(Root(), 620, kSky.WithAlpha(0.5f)).localPosition.y = 200;
  AddConfetti(Root());
  // Rays and confetti were added to the root after the body and would otherwise cover the heading
  // and the scores.
  Body().MoveToFront();
}

void ResultCard::AddScores(const Contender& player, const Contender& enemy, int games) {
  Node& table = AddColumn(Body(), {.gap = 8, .padding = {0, 0, 0, 8}, .fit = true});
  AddScoreRow(table, player, games, view.player);
  AddScoreRow(table, enemy, games, view.enemy);
}

Node& ResultCard::BeginButtons() { return PopIn(BeginColumn(), 0.55f); }

void ResultCard::AddVideoOffer() {
  // Captures the result itself and not `this`, so the button does not depend on how long the card
  // object lives.
  PushButton button =
      AddVideoButton(*this, "VideoCheck", Text::WatchVideo, [&rewarded = result] { rewarded.GetReward(); });
  button.Sized({kInnerWidth, 64}).FontSize(20).WithCost(Icon("coin"), "+" + std::to_string(Result::kVideoCoins));
  result.needCoinText = button.WithNote({});
  result.videoCheckButton = button.Root();
  result.videoEndDialog = BuildVideoEndDialog(result.GetNode());
}

Node& AddAfterword(Node& canvas, Result& result, Ref<Node> prizes) {
  return AddLayerWhile(canvas, "Afterword", [&result, prizes, shownFor = 0.f]() mutable {
    // Counts only frames in which the result is active, and keeps its total between calls, which
    // is why the lambda is mutable. Without `prizes` that check is skipped.
    if (result.GetNode().IsActive()) shownFor += Time::kStep;
    const auto isShowing = [](const auto& prize) { return prize->IsActive(); };
    return shownFor > ResultCard::kReadingTime && !(prizes && std::ranges::any_of(prizes->Children(), isShowing)) &&
           SceneChange::IsInView();
  });
}
