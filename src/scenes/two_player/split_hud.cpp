/*
 * Builds what lies over the split table and wires it into the match. What both players must read
 * is made twice, one copy at each seat, but the match and its scoring are handed one set only:
 * per-frame callbacks copy player 1's calls to player 2's judge, and each player's numbers to the
 * other's score card. The match's pointManager must be set before BuildSplitHud runs, since the
 * labels and the judge are stored in it.
 */
#include "scenes/two_player/split_hud.h"

#include "engine/device/screen.h"
#include "match/flow/judge.h"
#include "match/flow/point_manager_base.h"
#include "match/two_player/off_line_game_controller.h"
#include "match/two_player/score_board_offline.h"
#include "scenes/kit/motion.h"
#include "scenes/match/calls.h"
#include "scenes/match/play_dialogs.h"
#include "scenes/two_player/seats.h"
#include "text/match.h"
#include "text/two_players.h"

using namespace Theme;

namespace {

constexpr Vec2 kScoreFrame(84, 92);

/// Where a player's banners and calls appear: over the far end of the table, and clear of the scoreboard.
Node& AddCallSpot(Node& parent, bool isPlayer1) {
  Node& spot = AddSeat(parent, isPlayer1, {}, 135);
  spot.localScale = Vec3(0.8f);
  return spot;
}

void AddDivider(Node& canvas) {
  AddBox(canvas, {Screen::kCanvasWidth, 12}, kNight, 0);
  for (const bool isPlayer1 : {true, false}) {
    AddSeat(canvas, isPlayer1, {Screen::kCanvasWidth, 3}, 4.5f).Add<Box>(SeatColor(isPlayer1));
  }
}

// One parent holds the banners of both players for one serving side, so the match switches a
// single node and both read the matching text. The parent starts hidden and its two children
// shown, which lets them appear with it. With `serverIsPlayer1` false the two texts change seats.
Node& AddServeBanners(Node& canvas, std::string name, bool serverIsPlayer1) {
  Node& banners = AddNode(canvas, std::move(name));
  banners.Hide();
  BuildServeBanner(AddSeat(banners, serverIsPlayer1, {}, 150), "Server", Text::YourServe, kOrange, 0).Show();
  BuildServeBanner(AddSeat(banners, !serverIsPlayer1, {}, 150), "Receiver", Text::OpponentServes, kSlate, 0).Show();
  return banners;
}

/// Player 1's judge, whose every call is repeated for player 2.
Judge& AddJudges(Node& canvas) {
  Judge& judge = BuildJudge(AddCallSpot(canvas, true), 0);
  Node& echo = BuildJudge(AddCallSpot(canvas, false), 0).GetNode();
  // The copy goes by index, so both judges must keep the same children in the same order; the same
  // builder makes both. The children are captured by reference, and the state is read anew in each
  // frame.
  EachFrame(echo, [&calls = judge.GetNode().Children(), &echoes = echo.Children()] {
    for (std::size_t i = 0; i < calls.size(); ++i) echoes[i]->SetActive(calls[i]->IsActiveSelf());
  });
  return judge;
}

/// "3 - 1", with the reader's own number first.
struct ScoreLine {
  Label& own;
  Label& other;
};

// Creation order puts the own number first. The dash never changes, so only the two numbers are
// returned. The row is a quarter higher than the font: 30 gives 37.5.
ScoreLine AddScoreLine(Node& column, float fontSize) {
  Node& row = AddRow(column, fontSize * 1.25f, {.gap = 3, .along = Align::Center, .across = Align::Center});
  Label& own = AddWord(row, "0", fontSize);
  AddWord(row, "-", fontSize, kHaze);
  return {own, AddWord(row, "0", fontSize, kHaze)};
}

/// One player's part of the scoreboard.
struct ScoreCard {
  Node& frame;
  Node& litFrame;
  ScoreLine points, games;
};

ScoreCard AddScoreCard(Node& board, bool isPlayer1) {
  const bool showGames = OffLineGameController::SetCount > 1;
  // With a single set there are no games to count, and the card shrinks from 92 to 54 in height.
  const Vec2 size = showGames ? kScoreFrame : Vec2(kScoreFrame.x, 54);
  // Half the height plus 2 keeps a gap of 2 to the middle line: the offset is 48 for the tall card
  // and 29 for the low one.
  Node& seat = AddSeat(board, isPlayer1, size, size.y / 2 + 2);
  const auto addFrame = [&](Color color, Color border) -> Node& {
    Box& frame = AddBox(seat, size, color, 13);
    frame.borderWidth = 3;
    frame.borderColor = border;
    return frame.GetNode();
  };
  Node& frame = addFrame(kNight, SeatColor(isPlayer1));
  Node& litFrame = addFrame(SeatColor(isPlayer1).Shaded(0.8f), kGold);
  litFrame.name = isPlayer1 ? "pointGetFrame1" : "pointGetFrame2";

  Node& column = Fill(AddColumn(seat, {.padding = {6, 0}, .along = Align::Center}));
  const ScoreLine points = AddScoreLine(column, 30);
  Node& gamesColumn = AddColumn(column, {.gap = -2, .fit = true});
  // The games column is hidden rather than left out, because its labels are still handed on as
  // references to Exchange and to the scoring.
  gamesColumn.SetActive(showGames);
  AddLabel(gamesColumn, Text::GamesWon, kSmall - 1, kGold);
  return {frame, litFrame, points, AddScoreLine(gamesColumn, kBody)};
}

/// Lets each player's line repeat the other's own number.
void Exchange(Node& board, ScoreLine first, ScoreLine second) {
  const auto copy = [](const Label& from, Label& to) {
    // Compares first, so an unchanged score sets no text.
    if (to.GetText() != from.GetText()) to.SetText(from.GetText());
  };
  // The capture copies the two ScoreLines, but they hold references, so the labels on the board
  // are what is read and written.
  EachFrame(board, [=] {
    copy(first.own, second.other);
    copy(second.own, first.other);
  });
}

ScoreBoardOffline& AddScoreboard(Node& hud, PointManagerBase& scoring) {
  Node& node = AddNode(hud, "scoreBoard");
  const ScoreCard first = AddScoreCard(node, true), second = AddScoreCard(node, false);
  Exchange(node, first.points, second.points);
  Exchange(node, first.games, second.games);
  // The scoring gets the own numbers only, with player 1 as "player" and player 2 as "enemy".
  // Exchange fills in the rest: at three points to one, player 1's card reads "3 - 1" and player
  // 2's "1 - 3".
  scoring.playerScoreText = first.points.own;
  scoring.playerSetCount = first.games.own;
  scoring.enemyScoreText = second.points.own;
  scoring.enemySetCount = second.games.own;

  auto& board = node.Add<ScoreBoardOffline>();
  board.player1Frame = first.frame;
  board.pointGetFrame1 = first.litFrame;
  board.player2Frame = second.frame;
  board.pointGetFrame2 = second.litFrame;
  return board;
}

}  // namespace

void BuildSplitHud(Node& canvas, OffLineGameController& match) {
  AddDivider(canvas);
  // The pause button and the scoreboard go into this layer, which is tied to gameEnd. The banners
  // and calls below are added to the canvas itself, so this condition does not govern them.
  Node& hud = AddLayerWhile(canvas, "hud", [] { return !GameControllerBase::gameEnd; });
  const Action pause = [&match] { match.ForcedPauseButton(); };
  Pin(IconButton(hud, "ForcedPauseButton", Icon("pause"), pause).Root(), {.left = 8});
  match.scoreBoard = AddScoreboard(hud, *match.pointManager);
  match.playerServeUI = AddServeBanners(canvas, "playerServeUI", true);
  match.enemyServeUI = AddServeBanners(canvas, "enemyServeUI", false);
  match.pointManager->judge = AddJudges(canvas);
}
