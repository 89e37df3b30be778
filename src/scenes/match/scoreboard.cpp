/*
 * Builds the two-row scoreboard and connects it to the match. Each row has a serve marker, two
 * ball icons, a name and tiles for games and points. The tiles' labels go to the point manager and
 * the markers to the `ScoreBoard` component, so neither has to know the layout. Tiles animate by
 * watching their own text, and whoever changes a number need not announce it.
 */
#include "scenes/match/scoreboard.h"

#include "engine/anim/ease.h"
#include "match/flow/point_manager_base.h"
#include "match/flow/score_board.h"
#include "scenes/kit/elements.h"
#include "scenes/match/contender.h"

using namespace Theme;

namespace {

/// Makes a number's tile jump, flash and send out a ring each time that the number goes up.
class ScoreFlash : public Component {
 public:
  ScoreFlash(Box& tile, Box& ring, Label& number, Color flash)
      : tile(tile), ring(ring), number(number), rest(tile.color), flash(flash) {}

  // Compares the label with the text last seen, so a change to anything but "0" starts the flash.
  // The first "0" and a reset to it are only remembered.
  void Animate() override {
    if (number.GetText() != shown) {
      shown = number.GetText();
      if (shown != "0") left = 1;
    }
    // `left` runs from 1 down to 0 in 0.8 seconds and drives everything below: the tile shrinks
    // from 1.5 times its size, while the ring widens from 30 to 96 and fades.
    left = MoveTowards(left, 0, Time::kStep / kSeconds);
    tile.color = Lerp(rest, flash, Ease::Out(left));
    GetNode().localScale = Vec3(1 + 0.5f * Ease::InCubic(left));
    ring.GetNode().SetActive(left > 0);
    ring.GetNode().size = Vec2(Eased(30.f, 96.f, 1 - left, Ease::OutCubic));
    ring.borderColor = flash.WithAlpha(Ease::In(left));
  }

 private:
  static constexpr float kSeconds = 0.8f;

  Box& tile;
  Box& ring;
  Label& number;
  Color rest, flash;
  std::string shown;
  float left = 0;
};

Label& AddTile(Node& row, float width, Color color, float fontSize, Color ink, Color flash) {
  Box& tile = AddBox(row, {width, 0}, color, 7);
  Label& number = AddLabel(tile.GetNode(), "0", fontSize, ink);
  Fill(number.GetNode());
  // The corner radius of 48 is half of the ring's final 96, which keeps it round at its widest.
  Box& ring = AddBox(tile.GetNode(), {}, Color::Clear(), 48);
  ring.borderWidth = 4;
  // The flash takes the tile's present colour as the one to return to, so the tile must have its
  // final colour by now.
  tile.GetNode().Add<ScoreFlash>(tile, ring, number, flash);
  return number;
}

// The parts of one row that others will drive; it refers to them and owns none.
struct SideRow {
  ScoreBoard::Side serve;
  Label& games;
  Label& points;
};

SideRow AddSide(Node& board, const Contender& contender, bool showGames, Color flash) {
  Node& row = AddRow(board, 30, {.gap = 5, .padding = {5, 0, 0, 0}});
  ScoreBoard::Side serve{Pin(AddBox(row, {3, 0}, kOrange, 2).GetNode(), {.left = -3, .top = 3, .bottom = 3}), {}};
  AddFlagAndName(row, contender, kWhite);
  Node& balls = AddRow(row, 0, {.gap = 3, .along = Align::End, .across = Align::Center});
  // Room for two icons of 9 and the gap of 3.
  balls.size.x = 21;
  for (int i = 0; i < 2; ++i) serve.serveIcons.emplace_back(AddBox(balls, Vec2(9), kOrange, 5).GetNode());

  Label& games = AddTile(row, 28, kSlate, kBody, kWhite, kOrange);
  // Hides the whole tile but keeps its label, so the point manager gets a valid reference even in
  // a match of one game.
  games.GetNode().Parent()->SetActive(showGames);
  return {serve, games, AddTile(row, 40, kWhite, kLarge, kInk, flash)};
}

}  // namespace

ScoreBoard& BuildScoreboard(Node& canvas, PointManagerBase& scoring, const Contender& player, const Contender& enemy,
                            int games) {
  const bool showGames = games > 1;
  Node& board = AddColumn(canvas, {.gap = 4, .padding = {9, 7}, .fit = true});
  board.name = "scoreBoard";
  // The difference of 33 is the games tile, 28 wide, and its gap of 5.
  board.size.x = showGames ? 300 : 267;
  Box& back = board.Add<Box>(kNight.WithAlpha(0.9f), 13);
  back.borderWidth = 1.5f;
  back.borderColor = kSlate;
  Pin(board, {.left = 12, .top = 12});

  const SideRow near = AddSide(board, player, showGames, kGold);
  const SideRow far = AddSide(board, enemy, showGames, kCoral);
  scoring.playerSetCount = near.games;
  scoring.playerScoreText = near.points;
  scoring.enemySetCount = far.games;
  scoring.enemyScoreText = far.points;

  auto& indicator = board.Add<ScoreBoard>();
  indicator.player = near.serve;
  indicator.enemy = far.serve;
  return indicator;
}
