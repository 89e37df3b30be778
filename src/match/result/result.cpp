/*
 * Fills the win and lose views of the result dialog, then shows the one that fits. WriteSets
 * writes both views, so it needs no winner. ResultStart picks the view and asks Heading and
 * HasNextLevel, which the derived classes answer from the statics of the game just played.
 */
#include "match/result/result.h"

#include "data/mst_data.h"
#include "data/save_data.h"
#include "engine/ui/label.h"
#include "match/flow/play_game_controller.h"
#include "match/opponent/enemy_racket.h"
#include "online/clients/game_history.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/text/local_names.h"
#include "text/common.h"
#include "text/result.h"

namespace {
/// The video is offered when its coins would complete this many.
constexpr int kCoinGoal = 50;
}  // namespace

void Result::WriteSets(const std::vector<int>& playerPointList, const std::vector<int>& enemyPointList) const {
  const auto write = [this](const std::vector<Cell>& cells, const std::vector<int>& own,
                            const std::vector<int>& other) {
    // The point lists may be shorter than the cells, but `other` must be as long as `own`, whose
    // length alone is checked. With 11, 11 against 5, 7 and three cells, the third reads 0 under
    // its veil.
    for (std::size_t game = 0; game < cells.size(); ++game) {
      const bool played = game < own.size();
      const bool won = played && own[game] > other[game];
      cells[game].points->SetText(std::to_string(played ? own[game] : 0));
      cells[game].points->color = won ? winColor : losColor;
      cells[game].mark->SetActive(won);
      if (cells[game].veil) cells[game].veil->SetActive(!played);
    }
  };
  for (const View* view : {&winUI, &loseUI}) {
    write(view->player, playerPointList, enemyPointList);
    write(view->enemy, enemyPointList, playerPointList);
  }
}

void Result::ResultStart(bool winIsPlayer) {
  const View& view = winIsPlayer ? winUI : loseUI;
  view.label->SetText(Heading());
  view.label->GetNode().SetActive(!Heading().empty());
  if (winNextLevelButton) winNextLevelButton->SetActive(HasNextLevel());
  if (winIsPlayer && videoCheckButton) OfferVideo();
  view.root->Show();
  GetNode().Show();
}

void Result::OfferVideo() const {
  // Runs from 50 down to 1: 48 coins need 2 more, so the video is offered, while 50 coins need
  // another 50 and it is not.
  const int need = kCoinGoal - SaveData::CoinCount % kCoinGoal;
  videoCheckButton->SetActive(need <= kVideoCoins);
  needCoinText->SetText(Localization::Format(Text::CoinsToNextDraw, need));
}

void Result::GetReward() const {
  SaveData::CoinCount += kVideoCoins;
  Store::Save();
  // Worked out after the coins are added, so 48 becomes 53 and the text asks for 47.
  needCoinText->SetText(Localization::Format(Text::CoinsToNextDraw, kCoinGoal - SaveData::CoinCount % kCoinGoal));
  OldMainManager::DialogActive(true, *videoEndDialog);
  QL::GameHistory::InsertVideo(QL::GameHistory::VideoType::ResultBonusCoin);
}

void StageResult::ScoreWrite(bool winIsPlayer, const std::string& score) const {
  (winIsPlayer ? scoreText : losScoreText)->SetText(score);
}

std::string StageResult::Heading() const {
  return GameControllerBase::StageGame ? StageMst::Title(StageMst::StageNum) : "";
}

bool StageResult::HasNextLevel() const {
  // The stage numbered kStageCount is the last, so it has no next one.
  return GameControllerBase::StageGame && StageMst::StageNum < MstData::kStageCount;
}

std::string WorldTourResult::Heading() const {
  // An empty heading makes ResultStart hide the label.
  if (PlayGameController::GimmickGame) return {};
  const EnemyMst& enemy = MstData::EnemyMsts.at(EnemyRacket::setNumber);
  return LocalRank(enemy) + " " + LocalName(enemy);
}

// The opponent's number is an index from 0, hence the one added before the comparison.
bool WorldTourResult::HasNextLevel() const { return EnemyRacket::setNumber + 1 < MstData::kEnemyCount; }
