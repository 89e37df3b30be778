/*
 * Applies the settings that the server sends as numbered rows. GeneralGet asks for the list,
 * ApplyAll goes through the reply, and Apply uses a row's id to decide which settings its generic
 * numbers and texts stand for. The values land in static settings of ServerSave and the dialogs. A
 * number that is absent or out of range leaves its setting alone, so what was there before serves
 * as the default.
 */
#include "online/settings/general_controller.h"

#include "data/server_save.h"
#include "engine/core/log.h"
#include "engine/device/date_time.h"
#include "online/clients/general.h"
#include "online/request/amount.h"
#include "shell/review/second_rate_dialog.h"
#include "shell/title/market_induction.h"
#include "shell/title/title_manager.h"

using QL::GeneralDto;

namespace {

// The values are the row ids that the server sends, counted up from UpdatePrompt = 1 to
// UpdateNotes = 12. A new name in the middle would shift those after it and send their rows to the
// wrong settings.
enum class RowId {
  UpdatePrompt = 1,
  MatchReview,
  SecondReview,
  ExitLink,
  TitleReview,
  Lives,
  Prices,
  TitleWording,
  AdNetworks,
  GachaAndCoins,
  Videos,
  UpdateNotes,
};

/// A setting that the row leaves out stays as it was.
template <class Setting>
void Take(Setting& setting, std::optional<int> value) {
  if (value) setting = *value;
}

// Both bounds are included. With least 1, a value of 1 or 9,999,999 is stored, while 0 or
// 10,000,000 is logged and the old setting stays. An absent value is passed over without a log
// entry.
template <class Setting>
void SetIfSensible(int least, Setting& setting, std::optional<int> value) {
  if (!value) return;
  if (QL::IsSensibleAmount(*value, least)) {
    setting = *value;
  } else {
    Log::Warn("Ignoring a server setting of {}, which is not from {} to {}", *value, least, QL::kLargestAmount);
  }
}

/// A price, a count or a percentage.
template <class Setting>
void SetAmount(Setting& setting, std::optional<int> value) {
  SetIfSensible(0, setting, value);
}

void Apply(const GeneralDto& row) {
  // An id outside the enum matches no case, so a row of a kind that the game does not know is
  // passed over silently.
  switch (static_cast<RowId>(row.id)) {
    case RowId::UpdatePrompt:
      // The numbers are handed on as the row has them, absent ones included.
      MarketInduction::DataSet(row.string1, row.string2, row.string3, row.string4, row.int1, row.int2);
      break;
    case RowId::MatchReview:
      // A switch goes through Take, which stores whatever number is present; the range check is
      // for the count below.
      Take(ServerSave::RateDialogUse, row.int1);
      SetAmount(ServerSave::RateDialogShowCount, row.int2);
      // Texts are assigned without a condition, so the row's wording replaces the old one even
      // where its numbers were refused.
      ServerSave::RateDialogTitleJP = row.string1;
      ServerSave::RateDialogMessageJP = row.string2;
      ServerSave::RateDialogRateButtonJP = row.string3;
      break;
    case RowId::SecondReview:
      Take(SecondRateDialog::ServerSecondRateUseFlg, row.int1);
      SetAmount(SecondRateDialog::ServerSecondRateCountMax, row.int2);
      SecondRateDialog::secondRateMeesageString = row.string1;
      SecondRateDialog::secondRateButtonYString = row.string2;
      SecondRateDialog::secondRateButtonNoString = row.string3;
      break;
    case RowId::ExitLink:
      Take(ServerSave::ServerUrlButtonUse2, row.int1);
      ServerSave::ServerButtonTitleString2 = row.string1;
      ServerSave::ServerButtonUrlString2 = row.string2;
      ServerSave::ServerButtonTitleStringEN2 = row.string3;
      break;
    case RowId::TitleReview:
      SetAmount(ServerSave::TitleRateDialogShowCount, row.int1);
      Take(ServerSave::TitleRateDialogActive, row.int2);
      ServerSave::RateDialogTitleJP4 = row.string1;
      ServerSave::RateDialogMessageJP4 = row.string2;
      ServerSave::RateDialogRateButtonJP4 = row.string3;
      break;
    case RowId::Lives:
      // The least value is 1 here, so a 0 is refused for the maximum and for the recovery time,
      // whereas a price may be 0.
      SetIfSensible(1, ServerSave::LifeMax, row.int1);
      SetIfSensible(1, ServerSave::LifeRecoveryTime, row.int2);
      break;
    case RowId::Prices:
      SetAmount(ServerSave::LifePurchasePrice, row.int1);
      SetAmount(ServerSave::ContinueCost, row.int2);
      break;
    case RowId::TitleWording:
      Take(ServerSave::TitleButtonSetNumber, row.int1);
      ServerSave::StageNameJPN = row.string1;
      ServerSave::StageNameEng = row.string2;
      ServerSave::WorldTourNameJPN = row.string3;
      ServerSave::WorldTourNameEng = row.string4;
      break;
    case RowId::AdNetworks:
      SetAmount(ServerSave::IronSourceParcent, row.int1);
      SetAmount(ServerSave::IronSourceParcentWorldTourParcent, row.int2);
      SetAmount(ServerSave::IronSourceParcentStageParcent, row.int3);
      SetAmount(ServerSave::IronSourceParcentReward, row.int4);
      // These two calls are not handed the row's values, so they come after the four percentages
      // have been stored. They run even if the row brought none of them.
      ServerSave::IronSourceParcentJudge();
      ServerSave::IronSourceParcentRewardJudge();
      break;
    case RowId::GachaAndCoins:
      SetAmount(ServerSave::GachaPrice, row.int1);
      SetAmount(ServerSave::CoinEmergencePercent, row.int2);
      break;
    case RowId::Videos:
      SetAmount(ServerSave::VideoCoinHitParcent, row.int1);
      SetAmount(ServerSave::LifeVideoMax, row.int2);
      SetAmount(ServerSave::ContinueVideoParcent, row.int3);
      break;
    case RowId::UpdateNotes:
      // Without its flag the notes are not said to be open.
      TitleManager::UpdateDialogOpenCheck(row.int1.value_or(0), row.string1, row.string2, row.string3, row.string4);
      break;
  }
}

void ApplyAll(const QL::GeneralJson& reply) {
  // The date serves the log alone; one that cannot be read does not hold back the settings.
  if (const auto now = DateTime::Parse(reply.serverDateTime)) Log::Info("ログイン: {}", now->ToString());
  if (reply.generalList.empty()) return;
  // Rows are applied in the order of the reply, so of two with the same id the later one wins
  // wherever it brings a value. A malformed row is left out by itself and the rest still apply.
  for (const GeneralDto& row : reply.generalList) {
    // A row without its id, or with a number that does not fit, says nothing that can be trusted.
    if (row.malformed) {
      Log::Warn("Ignoring a server setting, since {}", row.fault);
    } else {
      Apply(row);
    }
  }
  Log::Info("アプリ情報チェック");
}

}  // namespace

// ApplyAll is a free function that holds no object, so the reply can be applied after the scene
// that asked for it has gone.
void GeneralController::GeneralGet() { QL::General::GetGeneralList(ApplyAll); }
