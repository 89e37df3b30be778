/*
 * Builds the ranking ladder: a page with a footer, a recycled list of opponent rows beside a
 * preview, and a RankingManager that receives the parts as they are made. What differs between the
 * two leagues is not rebuilt. The rows, the switch button and the backdrops each listen to
 * onLeagueShown and repaint themselves from the league number that it passes. The manager must
 * have its list before the rows are made, and its preview before DressForLeagues runs, because
 * both are read there.
 */
#include "scenes/menus/ranking_scene.h"

#include "engine/render/mesh_renderer.h"
#include "menus/list/row_highlight.h"
#include "menus/list/row_recycler.h"
#include "menus/preview/globe_motion.h"
#include "menus/preview/opponent_preview.h"
#include "menus/ranking/ranking.h"
#include "menus/ranking/ranking_manager.h"
#include "scenes/kit/motion.h"
#include "scenes/menus/help_dialog.h"
#include "scenes/menus/opponent_list.h"
#include "scenes/profile/profile_dialog.h"
#include "scenes/props/globe.h"
#include "shell/widgets/circle_outline.h"
#include "text/common.h"
#include "text/stage_menus.h"

using namespace Theme;

namespace {

constexpr float kRowPitch = 76;
// Comes to 190. A row of 76 centred there spans 152 to 228, so two whole rows fit above it.
constexpr float kCentreFromTop = 2.5f * kRowPitch;
constexpr Vec2 kSwitchSize{142, 48};

/// What tells the leagues apart.
struct LeagueLook {
  TextKey title, otherLeague;
  Color cardFace, cardEdge, accent;
};

// Indexed by the league number that onLeagueShown passes, so the number must be 0 or 1.
// otherLeague names the league that the switch leads to: entry 0 holds SecondLeague.
const LeagueLook kLeagues[] = {
    {Text::WorldTour, Text::SecondLeague, Lerp(kNight, kNavy, 0.6f), Lerp(kSlate, kBlue, 0.25f), kSky},
    {Text::SecondLeague, Text::FirstLeague, kEmberBottom, Lerp(kEmberTop, kEmberBottom, 0.2f), kOrange},
};

Ranking& AddRankingRow(RankingManager& manager, int slot) {
  const RowCard card(*manager.list, slot, {.gap = 8, .padding = {10, 12, 0, 0}, .across = Align::Center});
  // The card is copied into the listener, because the local one is gone by the time a league is
  // shown.
  manager.onLeagueShown.Add([card](int league) {
    const LeagueLook& look = kLeagues[league];
    card.Tint(look.cardFace, look.cardEdge, look.accent);
  });

  auto& row = card.content.Add<Ranking>();
  row.highlight = card.highlight;
  row.rankingNumberText = Resize(AddLabel(card.content, "", kLarge - 1), {70, 30});
  row.countryImage = AddImage(card.content, {}, {36, 32});
  row.nameText = AddLabel(card.content, "", kLarge - 2, kWhite, Align::Left);
  Grow(row.nameText->GetNode());
  card.Ink(*row.rankingNumberText);
  card.Ink(*row.nameText);
  // The parent of the node that AddTag gives back is kept, so that switching the mark affects the
  // whole tag.
  row.playerMark = AddTag(card.content, Text::YouMark, kBlue).GetNode().Parent();
  row.nextMark = AddTag(card.content, Text::NextUp, kOrange).GetNode().Parent();

  // Added after the texts and tags so that it dims them. The racket badge follows it and stays
  // undimmed.
  Node& veil = Fill(AddBox(card.content, {}, kNight.WithAlpha(0.45f)).GetNode());
  Pin(AddImage(veil, Icon("lock"), Vec2(24), kHaze).GetNode(), {.right = 14});
  row.selectLock = veil;
  row.RacketOpenImage = Pin(AddRacketBadge(card.content, 34), {.left = -20, .top = -9});
  return row;
}

/// Fills the room above first place.
void AddTrophy(Node& track) {
  // 190 - 38 = 152, the height above the first row. The same value as a negative top sets the
  // trophy just outside the track's upper edge.
  constexpr float kRoom = kCentreFromTop - kRowPitch / 2;
  Node& trophy = Pin(AddNode(track, "Trophy", Vec2(kRoom)), {.top = -kRoom});
  Pulse(AddGlow(trophy, kRoom, kGold.WithAlpha(0.45f)).GetNode(), 0.08f, 2.4f);
  AddImage(trophy, Icon("trophy"), Vec2(92), kGold);
}

/// While the second league is closed, its button leads to the help, which tells how it opens.
void AddLeagueSwitch(Page& page, RankingManager& manager, const Dialog& help) {
  PushButton closed(page.header, "ClosedLeague", Text::SecondLeague, Tone::Quiet, help.Opener());
  closed.Sized(kSwitchSize).WithIcon(Icon("lock")).AddShade().Show();
  // The title stays empty until the first onLeagueShown. The closed button never calls ModeChange;
  // only this one does.
  PushButton open(page.header, "ModeChange", "", Tone::Secondary, [&] { manager.ModeChange(); });
  open.Sized(kSwitchSize).WithIcon(Icon("transfer"));
  manager.modeChangeObjes = {closed.Root(), open.Root()};
  manager.onLeagueShown.Add([&text = open.Title()](int league) { text.SetText(kLeagues[league].otherLeague); });
}

void DressForLeagues(Page& page, RankingManager& manager) {
  Node& blueBackGround = *page.canvas.FindNode("Backdrop");
  Node& orangeBackGround = AddBackdrop(page.canvas, kEmberTop, kEmberBottom);
  orangeBackGround.SetSiblingIndex(0);
  auto& earth = *manager.preview->globe->GetNode().FindBelow<MeshRenderer>();
  // The title label is bound by itself because page is a local of BuildRankingScene and does not
  // outlive it. The other captures refer to nodes and components in the scene.
  manager.onLeagueShown.Add([&, &title = *page.title](int league) {
    title.SetText(kLeagues[league].title);
    blueBackGround.SetActive(league == 0);
    orangeBackGround.SetActive(league == 1);
    // Searched for on each change of league, so outlines added to the preview later are coloured
    // too.
    for (auto* outline : manager.preview->GetNode().FindAllBelow<CircleOutline>()) {
      outline->SetEffectColor(league == 0 ? kNight : kEmberBottom);
    }
    earth.material.texture = league == 0 ? EarthByDay() : EarthAtDusk();
  });
}

Dialog BuildRankingHelp(Node& canvas) {
  return BuildHelpDialog(canvas, "rankingTutorialDialog", Text::WorldTour,
                         {{Icon("globe"), kBlue, Text::LadderHelpClimb},
                          {Icon("racket"), kOrange, Text::LadderHelpRackets},
                          {Icon("trophy"), kGreen, Text::LadderHelpLeague}});
}

}  // namespace

void BuildRankingScene(Node& root) {
  Page page(root, Text::WorldTour, "TitleButton", RankingManager::TitleButton);
  Node& footer = page.AddFooter();
  OpponentList list(page, kRowPitch, kCentreFromTop);

  auto& manager = root.Add<RankingManager>();
  manager.list = list.rows;
  manager.preview = list.preview;
  // One row for each slot of the recycler, not for each opponent. A row's place in rankingNodeList
  // equals its slot number.
  for (int slot = 0; slot < std::ssize(list.rows.slots); ++slot) {
    manager.rankingNodeList.emplace_back(AddRankingRow(manager, slot));
  }
  AddTrophy(*list.rows.track);

  PushButton(footer, "RacketSelect", Text::Rackets, Tone::Quiet, RankingManager::RacketSelect).Wide(5);
  manager.vsText =
      PushButton(footer, "BattleStart", Text::Start, Tone::Primary, RankingManager::BattleStart).Wide(12).WithNote("");

  const Dialog help = BuildRankingHelp(page.canvas);
  const Dialog profile = BuildProfileDialog(page.canvas, [&] { manager.UserSettingChanged(); });
  manager.rankingTutorialDialog = help.Root();
  manager.userSettingDialog = profile.Root();
  list.AddCornerButtons(help, profile);
  AddLeagueSwitch(page, manager, help);
  DressForLeagues(page, manager);
}
