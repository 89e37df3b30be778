/*
 * Takes the table in the middle of the list as the chosen one and starts a paid challenge on it.
 * PlayCheck refreshes the price, the guide and the opponent's name whenever the table or the level
 * changes. GimmickSelect passes the choice to the game scene through statics.
 */
#include "menus/challenge/challenge_select_manager.h"

#include "data/mst_data.h"
#include "data/save_data.h"
#include "economy/rackets/racket_select_manager.h"
#include "economy/wallet/prices.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "match/flow/play_game_controller.h"
#include "match/opponent/enemy_racket.h"
#include "menus/list/row_highlight.h"
#include "menus/list/row_recycler.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/navigation/scene_change.h"
#include "shell/text/local_names.h"
#include "text/battle_menus.h"
#include "text/stage_menus.h"

namespace {

/// The opponent, by table and level.
constexpr int EnemyNumber[][5] = {{0, 36, 50, 60, 94}, {1, 36, 50, 67, 95}, {1, 17, 45, 66, 94}, {1, 39, 52, 73, 99},
                                  {0, 31, 50, 66, 98}, {1, 22, 36, 57, 92}, {1, 29, 43, 64, 99}};

// In the order of GimmickType, as are the rows of EnemyNumber, because both are indexed by the
// table's number less Hole.
constexpr TextKey challengeTextString[] = {Text::HoleGuide, Text::SlideGuide, Text::ForeHoleGuide, Text::SlopeGuide,
                                           Text::HitGuide,  Text::MoveGuide,  Text::FallOutGuide};

}  // namespace

void ChallengeSelectManager::Start() {
  OldMainManager::NewSceneBackAction(TitleButton);
  challengeDetailText->fontSize = Language::NowLanguage == Language::Japanese ? 20 : 18;
  list->fill = [this](int slot, int row) {
    ChallengeSelectNode& node = *nodes[slot];
    // Rows count from 0 and tables from 1, so row 0 is Hole and row 6 is FallOut.
    node.gimmickNumber = row + Hole;
    node.NodeSet(node.gimmickNumber);
    // A slot may have shown another row before, so the highlight must not ease over from that
    // row's look.
    node.highlight->Snap(node.gimmickNumber == selectNumber);
  };
  // FallOut is the last table and the numbers start at 1, so its value is also the number of rows.
  list->Reset(FallOut);
  list->CentreOn(0);
  PlayCheck();
}

void ChallengeSelectManager::Update() {
  list->Recycle();
  const int centred = list->CentredRow() + Hole;
  // The exchange stores the new table before PlayCheck reads it, and yields the old one for the
  // comparison.
  if (std::exchange(selectNumber, centred) != centred) PlayCheck();
  for (const auto& node : nodes) node->highlight->selected = node->gimmickNumber == selectNumber;
}

void ChallengeSelectManager::GimmickLevelChange(int level) {
  gimmickLevel = level;
  Log::Info("{}レベルに変更", level);
  PlayCheck();
}

void ChallengeSelectManager::GimmickSelect() const {
  // PlayCheck has set this to the price of the current level. Having exactly the price is enough,
  // and a refusal returns before anything is changed.
  if (SaveData::PointCount < cost->Get()) return OldMainManager::DialogActive(true, coinNotEnoughDialog);
  SaveData::PointCount -= cost->Get();
  PlayGameController::GimmickGame = true;
  PlayGameController::GimmickNumber = selectNumber;
  PlayGameController::GimmickLevel = gimmickLevel;
  EnemyRacket::setNumber = Opponent();
  EnemyRacket::aiNumberSet = true;
  SaveData::ChallengePlayCount += 1;
  SaveData::WorldTourBattleCountRecord += 1;  // Where its retries and its win are counted.
  SceneChange::FadeCanvasGroup(SceneName::Game);
}

void ChallengeSelectManager::RacketSelect() {
  RacketSelectManager::BackSceneSet(SceneName::ChallengeSelect);
  SceneChange::FadeCanvasGroup(SceneName::RacketSelect);
}

void ChallengeSelectManager::TitleButton() { SceneChange::FadeCanvasGroup(SceneName::Title); }

void ChallengeSelectManager::PlayCheck() const {
  cost->Set(ChallengeCost[gimmickLevel]);
  challengeDetailTitle->SetText(LocalTableName(selectNumber));
  challengeDetailText->SetText(challengeTextString[selectNumber - Hole]);
  vsText->SetText(Localization::Format(Text::AgainstOpponent, LocalName(MstData::EnemyMsts[Opponent()])));
}

// Slope at level index 2 reads row 3, column 2, which is opponent 52.
int ChallengeSelectManager::Opponent() const { return EnemyNumber[selectNumber - Hole][gimmickLevel]; }
