/*
 * Builds the two prize scenes on one shared layer: a veil that darkens, a build-up with its flash,
 * and a prize layer with confetti and a ribbon. Each builder puts its own content on the stand,
 * then hands the nodes to the component that runs the scene. Both the layer and the prize start
 * hidden and nothing here shows them; that is left to the component. The Ceremony object is a mere
 * bundle of references and is gone when the builder returns, while its nodes stay in the canvas.
 */
#include "scenes/match/ceremonies.h"

#include "economy/rackets/racket_open_dialog.h"
#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "match/result/cpu_battle_result.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/page.h"
#include "scenes/match/celebration.h"
#include "scenes/match/result_card.h"
#include "shell/sound/play_sound.h"
#include "shell/sound/sound_manager.h"
#include "text/common.h"
#include "text/result.h"

using namespace Theme;

namespace {

constexpr float kPrizeHeight = 70;

/// A hidden layer that darkens, builds up for `seconds` and ends in a flash. The prize goes into `prize`.
struct Ceremony {
  Ceremony(Node& canvas, std::string name, float seconds, Caption heading)
      : root(Fill(AddNode(canvas, std::move(name)))),
        veil(root.Add<Box>(kNight)),
        prize(Fill(AddNode(root, "Prize"))),
        stand(AddNode(prize, "Stand", {}, {0, kPrizeHeight})) {
    root.Hide();
    prize.Hide();
    veil.takesTouches = true;
    // Captures the box itself rather than `this`, because the animation outlives the Ceremony
    // object.
    const auto darken = [&dark = veil, seconds](float t) {
      // Darkening begins 0.2 seconds before the reading time is over and takes half a second. With
      // a reading time of 1 it would run from 0.8 to 1.3, so `seconds` must leave room for that.
      // Outside this span the argument falls below 0 or above 1, and the ease has to hold its end
      // values there.
      dark.color.a = Ease::InOut(2 * (t * seconds - ResultCard::kReadingTime + 0.2f));
      dark.bottomColor = kBannerStrip.WithAlpha(dark.color.a);
    };
    root.Add<Animator>().State("Darken", seconds, darken).At(0.6f, [] {
      SoundManager::PlaySe(SoundName::Se::SE_Gacha_1);
    });

    AddConfetti(prize);
    Node& plate = *AddRibbon(prize, std::move(heading), {340, 70}).GetNode().Parent();
    PopIn(plate, 0.2f).localPosition.y = 280;
    prize.Add<PlaySound>(SoundName::Se::SE_Gacha_3);
    // Added after the prize and therefore drawn over it, so the flash can cover the moment when
    // the prize appears.
    AddBuildUp(root, seconds, kGold).localPosition.y = kPrizeHeight;
  }

  // Keep this order of declaration: members are initialised in it, and the veil, the prize and the
  // stand are each built from a member above them.
  Node& root;
  Box& veil;
  Node& prize;
  Node& stand;
};

// The slot keeps the place that the row gives it, while the nodes inside do the popping and
// bobbing. `metal` is part of the picture's file name. The delay also goes into the bobbing, as
// 2.2, 2.35 and 2.5 for the three medals, so they do not move in step.
Node& AddMedal(Node& row, std::string_view metal, Caption difficulty, float delay) {
  Node& slot = AddNode(row, "Medal", {132, 230});
  Node& medal = PopIn(AddNode(slot, "Swing"), delay);
  Bob(AddImage(medal, Sprite::Svg("art/match/medal_" + std::string(metal) + ".svg"), {141, 188}).GetNode(), 8,
      2.2f + delay);
  Resize(Place(AddLabel(medal, std::move(difficulty), kLarge), {0, -122}), {126, 30});
  return slot;
}

}  // namespace

RacketOpenDialog& BuildRacketOpenDialog(Node& canvas, Action onClosed) {
  const Ceremony ceremony(canvas, "racketOpenDialog", RacketOpenDialog::kRevealTime, Text::NewRacket);
  auto& dialog = ceremony.root.Add<RacketOpenDialog>();
  dialog.frame = ceremony.prize;
  // The rays go onto the stand before the racket, so they lie behind it.
  dialog.rarityEffects = {AddRays(ceremony.stand, 460, kSky), AddRays(ceremony.stand, 560, kViolet),
                          AddRays(ceremony.stand, 660, kGold)};
  dialog.racketImage = AddImage(PopIn(AddNode(ceremony.stand, "Racket")), {}, Vec2(290));
  Bob(dialog.racketImage->GetNode(), 10);

  // The height of 0 is a placeholder: the column fits the card to its content, and both texts are
  // still empty here.
  Node& card = AddNode(ceremony.prize, "Card", {Dialog::kWidth, 0}, {0, -205});
  DressAsCard(PopIn(card, 0.5f));
  card.Add<Column>(Flow{.gap = 10, .padding = 18, .fit = true});
  dialog.nameText = AddLabel(card, {}, kHeading, kInk);
  dialog.getText = AddParagraph(card, {}, kBody, kSoftInk);
  // The dialog closes first, so whatever `onClosed` opens next does not meet it still open. An
  // empty `onClosed` is skipped.
  PushButton(card, "CloseDialog", Text::Ok, Tone::Primary, [&dialog, onClosed = std::move(onClosed)] {
    dialog.CloseDialog();
    if (onClosed) onClosed();
  });
  dialog.nonTouchFilter = AddTouchFilter(ceremony.root, "nonTouchFilter");
  return dialog;
}

void BuildMedalDialog(Node& canvas, CPUBattleResult& result) {
  const Ceremony ceremony(canvas, "medalGetDialog", CPUBattleResult::kRevealTime, Text::MedalWon);
  result.medalGetDialog = ceremony.root;
  result.medalDialogParent = ceremony.prize;

  AddRays(ceremony.stand, 600, kGold.WithAlpha(0.7f));
  Node& row = AddRow(ceremony.stand, 230, {.along = Align::Center, .fit = true});
  result.medalImages = {AddMedal(row, "bronze", Text::Easy, 0), AddMedal(row, "silver", Text::Normal, 0.15f),
                        AddMedal(row, "gold", Text::Hard, 0.3f)};

  // Lies over the whole layer, in front of the prize, so a tap anywhere closes the ceremony. It
  // starts hidden, which keeps an early tap from ending the build-up; the result receives it to
  // show it in time.
  Node& touchArea = Fill(AddNode(ceremony.root, "MedalClose"));
  touchArea.Add<Button>([&result] { result.MedalClose(); });
  Pulse(Resize(Place(AddLabel(touchArea, Text::TapToContinue, kLarge), {0, -220}), {380, 34}).GetNode(), 0.08f);
  touchArea.Hide();
  result.touchArea = touchArea;
}
