/*
 * Sums saved counters and shows them as totals, percentages and bars. The counters are grouped in
 * arrays that serve both the sums and DataReset, which zeroes them and then runs Initialize to
 * redraw the figures. Percentages share ParcentMathf and counts share Counted, so rounding, empty
 * data and the choice of unit are handled in one place each.
 */
#include "menus/statistics/play_data_manager.h"

#include <span>

#include "data/mst_data.h"
#include "data/save_data.h"
#include "engine/core/log.h"
#include "engine/ui/box.h"
#include "engine/ui/label.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/navigation/scene_change.h"
#include "shell/sound/sound_manager.h"
#include "text/stage_menus.h"

namespace {

using Counters = std::span<const Pref<int>* const>;

// A counter added here is included in the total and in the reset. A new kind of match needs its
// entry in kWins too, or the win rate will be off.
constexpr std::array kBattles{&SaveData::WorldTourBattleCountRecord, &SaveData::StageBattleCountRecord,
                              &SaveData::GimmickBattleCountRecord, &SaveData::TrainingBattleCountRecord,
                              &SaveData::FreeBattleCountRecord};
constexpr std::array kWins{&SaveData::WorldTourWinCountRecord, &SaveData::StageWinCountRecord,
                           &SaveData::GimmickWinCountRecord, &SaveData::TrainingWinCountRecord,
                           &SaveData::FreeWinCountRecord};
// These four together make up the number of hits that the shot percentages are taken from.
constexpr std::array kShots{&SaveData::SpinDriveCount, &SaveData::SpinCutCount, &SaveData::SpinCurveLeftCount,
                            &SaveData::SpinCurveRightCount};
// Grouped only for the reset; the screen reads them one by one.
constexpr std::array kOutcomes{&SaveData::ServeCount,          &SaveData::ServiceAceCount, &SaveData::ServeReturnCount,
                               &SaveData::ServeReturnAceCount, &SaveData::OutHitCount,     &SaveData::CrossHitCount};
constexpr int kRallySlots = 10;
constexpr int kMedalColors = 3;

// A double holds every int exactly, and the sum of several large counters cannot overflow as an
// int could.
double Sum(Counters counters) {
  double sum = 0;
  for (const Pref<int>* counter : counters) sum += counter->Get();
  return sum;
}

/// To two decimals, without trailing zeros: "33.33 %", "50 %".
void ParcentMathf(double a, double b, const PlayDataManager::Rate& rate) {
  // Without any data the share is 0, where the division would give no valid number.
  const double share = b > 0 ? a / b : 0;
  // For 1 of 3, 3333.33 is rounded to 3333 and divided to 33.33.
  rate.text->SetText(fmt::format("{} %", std::nearbyint(share * 10000) / 100));
  // The bar stops at full, while the text may go above 100 %.
  rate.bar->fillAmount = Clamp01(static_cast<float>(share));
}

/// A whole count and its unit, which is another word for one.
std::string Counted(double count, TextKey unit, TextKey unitOfOne) {
  // Cut before the unit is chosen, so that number and unit agree: 1.8 becomes 1 with the unit for
  // one, where formatting alone would round it to 2.
  const double whole = std::trunc(count);
  return fmt::format("{:.0f} {}", whole, whole == 1 ? unitOfOne() : unit());
}

}  // namespace

void PlayDataManager::Start() {
  OldMainManager::NewSceneBackAction(Title);
  SoundManager::PlayMenuBgm();
  Initialize();
}

void PlayDataManager::DataResetDialogOn() const { OldMainManager::DialogActive(true, dataResetDialog); }

void PlayDataManager::DataResetDialogOff() const { OldMainManager::DialogActive(false, dataResetDialog); }

// Rackets and medals are left as they are; only play time, counters and rally averages are
// cleared.
void PlayDataManager::DataReset() const {
  OldMainManager::Instance->AllPlayTime = 0;
  for (const Counters counters : {Counters(kBattles), Counters(kWins), Counters(kShots), Counters(kOutcomes)}) {
    for (const Pref<int>* counter : counters) *counter = 0;
  }
  SaveData::RallyAverageNumber = 0;
  for (int slot = 0; slot < kRallySlots; ++slot) SaveData::RallyAverageRecord(slot, 0);
  Initialize();
}

void PlayDataManager::Title() { SceneChange::FadeCanvasGroup(SceneName::Title); }

void PlayDataManager::Initialize() const {
  BattleCountCheck();
  RacketCountCheck();
  MedalCountCheck();
  SpinCheck();
  RallyCountCheck();
  ParcentMathf(SaveData::ServiceAceCount, SaveData::ServeCount, serviceAceParcentDataText);
  ParcentMathf(SaveData::ServeReturnAceCount, SaveData::ServeReturnCount, returnAceParcentDataText);
}

void PlayDataManager::PlayTimeCheck() const {
  constexpr float kLongest = 1e9f;
  // Clamped before the cast, since converting a float beyond the range of int is undefined. The
  // upper limit of 1e9 fits in 32 bits.
  const int seconds = static_cast<int>(std::clamp(OldMainManager::Instance->AllPlayTime, 0.f, kLongest));
  // 3725 seconds show as 01:02:05. Hours are not wrapped into days and may take more than two
  // digits.
  playTimeDataText->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void PlayDataManager::BattleCountCheck() const {
  battleCountDataText->SetText(Counted(Sum(kBattles), Text::MatchesUnit, Text::MatchesUnitOne));
  winCountDataText->SetText(Counted(Sum(kWins), Text::MatchesUnit, Text::MatchesUnitOne));
  ParcentMathf(Sum(kWins), Sum(kBattles), winPercentDataText);
}

void PlayDataManager::RacketCountCheck() const {
  const auto owned = std::ranges::count_if(MstData::RacketMsts, [](const RacketModelData& racket) {
    return SaveData::RacketOpenLoad(racket.racketID) == 1;
  });
  racketCountDataText->SetText(fmt::format("{}/{}", owned, MstData::RacketMsts.size()));
}

void PlayDataManager::MedalCountCheck() const {
  // The total counts one medal of each colour for every opponent.
  mdalCountDataText->SetText(fmt::format("{}/{}", SaveData::MedalTotal(), kMedalColors * MstData::EnemyMsts.size()));
}

void PlayDataManager::SpinCheck() const {
  const double hitCount = Sum(kShots);
  const int drive = SaveData::SpinDriveCount, cut = SaveData::SpinCutCount;
  const int left = SaveData::SpinCurveLeftCount, right = SaveData::SpinCurveRightCount;
  ParcentMathf(drive, hitCount, driveParcentDataText);
  ParcentMathf(cut, hitCount, cutParcentDataText);
  ParcentMathf(left, hitCount, curveLeftParcentDataText);
  ParcentMathf(right, hitCount, curveRightParcentDataText);
  Log::Info("打った数 : {}、ドライブ : {}、カット : {}、左カーブ : {}、右カーブ : {}", hitCount, drive, cut, left,
            right);
  // These two are shares of the same hits but not parts of the four-way split above, so they do
  // not add up with it.
  ParcentMathf(SaveData::OutHitCount, hitCount, outParcentDataText);
  ParcentMathf(SaveData::CrossHitCount, hitCount, crossParcentDataText);
}

void PlayDataManager::RallyCountCheck() const {
  double sum = 0;
  int matches = 0;
  std::string slots;
  for (int slot = 0; slot < kRallySlots; ++slot) {
    const float average = SaveData::RallyAverageLoad(slot);
    slots += fmt::format("{} : ", average);
    // Empty slots must not pull the average down: with 4, 6 and eight zeros the result is 5, not
    // 1.
    if (average <= 0) continue;
    sum += average;
    ++matches;
  }
  RallyCountDataText->SetText(Counted(matches > 0 ? sum / matches : 0, Text::RallyUnit, Text::RallyUnitOne));
  Log::Info("{}で、{}番目", slots, SaveData::RallyAverageNumber.Get());
}
