/*
 * Builds one row of the racket collection as a tree of nodes and hands its changing parts to a
 * RacketSelectParameter on the outermost node. AddRacketRow adds that component first, because the
 * helpers store the details, lock reasons, padlock and equipped mark in it as they build them. All
 * three lock reasons and the mark are built for every racket, and which of them should show is not
 * decided here. A tap on the card goes to the row's RacketSelectButton.
 */
#include "scenes/economy/racket_row.h"

#include <fmt/format.h>

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "economy/rackets/racket_select_manager.h"
#include "economy/rackets/racket_select_parameter.h"
#include "menus/list/row_highlight.h"
#include "scenes/economy/rarity_look.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motion.h"
#include "shell/text/local_names.h"
#include "text/economy.h"

using namespace Theme;

namespace {

// Eight units shorter than the pitch, 84 against 92, which leaves a gap between neighbouring
// cards.
constexpr Vec2 kCard{356, kRacketRowPitch - 8};

/// The frame lights up as the card slides from the left margin to the right one.
RowHighlight& AddHighlight(Node& card) {
  constexpr float kRestingX = -34, kSlide = 65;
  Box& frame = card.Add<Box>(kNavy, kRadius);
  frame.borderWidth = 3;
  return card.Add<RowHighlight>([&card, &frame](float amount) {
    // An amount of 0 gives x = -34, 0.5 gives -1.5 and 1 gives 31. Each call overwrites x, so an
    // offset set elsewhere would be lost.
    card.localPosition.x = kRestingX + kSlide * amount;
    frame.color = Lerp(kNavy, kSlate, amount);
    frame.borderColor = Lerp(kSlate, kOrange, amount);
  });
}

void AddDetails(Node& texts, RacketSelectParameter& row) {
  const RacketModelData& racket = MstData::RacketMsts[row.number];
  Node& details = AddColumn(texts, {.gap = 4, .fit = true});
  row.details = details;
  AddLabel(details, LocalName(racket), kBody + 2, kWhite, Align::Left);
  Node& line = AddRow(details, 26, {.gap = 8, .across = Align::Center});
  AddRarityTag(line, racket.rarity);
  row.levelText = AddWord(line, "", kBody - 1, kGold);
}

Node& AddLockReason(Node& texts, std::string_view icon, Caption text) {
  Node& line = AddRow(texts, 28, {.gap = 7, .across = Align::Center});
  AddImage(line, Icon(icon), Vec2(20), kHaze);
  AddWord(line, std::move(text), kSmall + 1, kHaze);
  return line;
}

void AddLockReasons(Node& texts, RacketSelectParameter& row) {
  row.worldLock = AddLockReason(texts, "globe", Text::LockWorldRank);
  row.worldOpenRankText = AddWord(*row.worldLock, "", kBody + 2);
  // The ladder counts its ranks within each league, so the wins say more to the player.
  if (row.number < std::ssize(RacketData::UnLockNumber)) {
    // A racket whose index is past the end of UnLockNumber gets no win count; the same check keeps
    // this lookup in range.
    AddWord(*row.worldLock, Localization::Format(Text::LockWins, RacketData::UnLockNumber[row.number]), kSmall, kHaze);
  }
  row.stageLock = AddLockReason(texts, "flag", Text::LockStage);
  row.stageOpenRackText = AddWord(*row.stageLock, "", kBody + 2);
  row.gachaLock = AddLockReason(texts, "gift", Text::LockGacha);
}

/// A small disc on a corner of the racket's tile.
Node& AddPadlock(Node& tile) {
  Node& disc = Pin(AddBox(tile, Vec2(26), kNight, 13).GetNode(), {.right = -5, .bottom = -4});
  AddImage(disc, Icon("lock"), Vec2(16), kHaze);
  return disc;
}

Node& AddEquippedMark(Node& card) {
  // AddTag hands back the label, and its parent is the pill. The pill is what gets the icon, the
  // spacing and the pin.
  Node& mark = *AddTag(card, Text::Equipped, kGreen).GetNode().Parent();
  AddImage(mark, Icon("check"), Vec2(16)).GetNode().SetSiblingIndex(0);
  mark.Get<Row>().gap = 4;
  mark.Get<Row>().padding = {8, 10, 0, 0};
  mark.name = "selectOn";
  return PopIn(Pin(mark, {.right = 9, .bottom = 13}));
}

}  // namespace

RacketSelectParameter& AddRacketRow(Node& list, RacketSelectManager& manager, Node& centre, int number) {
  // Names count from 1 and indices from 0, so index 0 becomes Racket01 and index 9 becomes
  // Racket10.
  Node& slot = AddNode(list, fmt::format("Racket{:02}", number + 1), {0, kRacketRowPitch});
  auto& row = slot.Add<RacketSelectParameter>();
  row.manager = manager;
  row.number = number;
  row.canvasFrame = centre;

  row.nodeParent = AddNode(slot, "Content");
  Node& card = AddNode(*row.nodeParent, "RacketSelectButton", kCard);
  row.highlight = AddHighlight(card);
  card.Add<Row>(Flow{.gap = 12, .padding = {9, 12, 0, 0}});
  MakeTappable(card, [&row] { row.RacketSelectButton(); });

  row.racketImage = AddRacketTile(card, number, 66);
  // AddRacketTile returns the picture, so the padlock goes to its parent, the tile.
  row.lockImage = AddPadlock(*row.racketImage->GetNode().Parent());
  Node& texts = Grow(AddColumn(card, {.along = Align::Center}));
  AddDetails(texts, row);
  AddLockReasons(texts, row);
  row.selectOn = AddEquippedMark(card);
  return row;
}
