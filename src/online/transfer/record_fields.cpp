/*
 * Builds the table that ties each JSON key of the transfer record to a pair of functions, one
 * reading the stored value and one writing a received value. `Number` and `Text` wrap a single
 * `Pref`, while `List` packs a family of indexed values into one comma-separated string. Received
 * values are checked on the way in: a single value out of bounds becomes the default of its
 * `Pref`, and a list element out of bounds becomes zero. Nothing is checked on the way out.
 */
#include "online/transfer/record_fields.h"

#include <fmt/format.h>

#include <charconv>

#include "data/mst_data.h"
#include "data/save_data.h"
#include "engine/core/strings.h"
#include "online/request/server_id.h"

namespace QL {
namespace {

/// What a received number may be. Many stored values have a narrower range of their own, which holds as well.
template <class T>
struct Bounds {
  // Both ends are included.
  T min, max;

  // A NaN fails both comparisons, so it counts as out of bounds.
  bool Hold(T value) const { return value >= min && value <= max; }
};

// Holds 0 and 1 only; a received 2 is refused, not read as true.
constexpr Bounds<int> kFlag{0, 1};
// For an int only a negative number fails this.
constexpr Bounds<int> kCount{0, std::numeric_limits<int>::max()};
// Holds for every int, for fields where a negative value may be meant.
constexpr Bounds<int> kAnyInt{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
/// Small enough to be rounded to an int.
constexpr Bounds<float> kAmount{0, 2e9f};
constexpr Bounds<float> kGrip{-1, 1};
/// In bytes: far beyond any name, id or date.
constexpr std::size_t kLongestText = 256;

// `T`, taken from the bounds, is the kind that travels in the record, and `Stored` is the kind
// that the `Pref` keeps; the casts join the two. Both functions hold `pref` by reference, so it
// has to live as long as the table.
template <class Stored, class T>
RecordField Number(std::string_view key, const Pref<Stored>& pref, Bounds<T> bounds) {
  const auto write = [&pref, bounds](const Store::Value& value) {
    // Throws if the value is of another kind, so the caller must match kinds first.
    const T number = std::get<T>(value);
    // Falls back without clamping: under `kFlag` a 1 is stored, but a 7 gives the default of
    // `pref` and not 1. The test runs on `T`, before the cast could change the number.
    pref = bounds.Hold(number) ? static_cast<Stored>(number) : pref.Default();
  };
  // Casts back to `T`, so that `read` gives the kind that `write` expects.
  return {key, [&pref] { return static_cast<T>(pref.Get()); }, write};
}

// The limit counts bytes, not characters: with the usual limit 256 bytes pass, and 257 give the
// default. A long text is not cut, which could split a UTF-8 character.
RecordField Text(std::string_view key, const Pref<std::string>& pref, std::size_t longest = kLongestText) {
  const auto write = [&pref, longest](const Store::Value& value) {
    const auto& text = std::get<std::string>(value);
    pref = text.size() <= longest ? text : pref.Default();
  };
  return {key, [&pref] { return pref.Get(); }, write};
}

/// The indices that a list's positions stand for.
struct Family {
  // How many positions `List` writes out. `indexAt` must give an index for each position below it,
  // because `read` uses the result without a test.
  int count;
  /// Empty for a position that belongs to nothing.
  std::optional<int> (*indexAt)(int position);
};

std::optional<int> FromZero(int position) { return position; }
// Position 0 stands for index 1, position 1 for index 2.
std::optional<int> FromOne(int position) { return position + 1; }
// Positions follow the order of `RacketMsts`, not the racket IDs. Reordering that table would
// therefore give the positions in records already sent another meaning.
std::optional<int> RacketIdAt(int position) {
  // A received list can be longer than the table. Without this test the extra positions would read
  // past its end.
  if (position >= MstData::kRacketCount) return std::nullopt;
  return MstData::RacketMsts[position].racketID;
}

constexpr Family kRackets{MstData::kRacketCount, RacketIdAt};
/// Stages are counted from 1, so the first position is never set and the last stage is missing.
constexpr Family kStages{MstData::kStageCount, FromZero};
// Covers the indices from 1 up to and including `kEnemyCount`.
constexpr Family kLevels{MstData::kEnemyCount, FromOne};
constexpr Family kMedals{3, FromZero};
constexpr Family kRallies{10, FromZero};

// The comma follows each element, the last one too, so 1, 0, 1 becomes "1,0,1,".
std::string Element(int value) { return fmt::format("{},", value); }
// Writes up to seven significant digits: a third becomes "0.3333333," and two billion "2e+09,", an
// exponent form that `ParseElement` reads back.
std::string Element(float value) { return fmt::format("{:.7g},", value); }

// Accepts a piece only if the number fills it to the end. "12" gives 12, while "12x", an empty
// piece and a number too large for `T` give nothing.
template <class T>
std::optional<T> ParseElement(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// `load` and `record` are plain function pointers, and the lambdas copy them with `family` and
// `bounds`, so nothing here refers to the parameters after the return.
template <class T>
RecordField List(std::string_view key, Family family, T (*load)(int), void (*record)(int, T), Bounds<T> bounds) {
  const auto read = [=] {
    std::string text;
    for (int position = 0; position < family.count; ++position) text += Element(load(*family.indexAt(position)));
    return text;
  };
  // Under `kFlag` and `kStages`, "1,x,7,1" records 1 at index 0, nothing at index 1, 0 at index 2
  // and 1 at index 3.
  const auto write = [=](const Store::Value& text) {
    int position = 0;
    for (const std::string_view piece : Split(std::get<std::string>(text), ",")) {
      // The position moves on even when the piece turns out unreadable, so one bad element does
      // not shift those after it.
      const std::optional<int> index = family.indexAt(position++);
      const std::optional<T> value = ParseElement<T>(Trim(piece));
      // Tests whether the two values are present, so an index or an element of 0 still counts. A
      // number out of bounds is recorded as zero, since a list has no `Pref` here whose default
      // could be used. An empty piece, such as a trailing comma may leave, records nothing.
      if (index && value) record(*index, bounds.Hold(*value) ? *value : T{});
    }
  };
  return {key, read, write};
}

}  // namespace

// Built on the first call and shared from then on. The keys are the names in the record and need
// not match the members: "Coin" is `CoinCount`. A renamed key would no longer match records
// written under the old one. Each field keeps only a view of its key, so keys have to be string
// literals or live as long. A new field needs bounds that hold every value the game itself stores,
// or a transfer would reset it.
const std::vector<RecordField>& RecordFields() {
  static const std::vector<RecordField> fields = {
      // Kept whole: a record whose id cannot be is refused (`UserSaveData::IsWhole`).
      Text("GenerateId", SaveData::GenerateId, kLongestServerId),
      Text("UpdateContentsVer", SaveData::UpdateContentsVer),
      Number("LanguageKey", SaveData::LanguageKey, kAnyInt),
      Number("RankingNumber", SaveData::PlayerRankingNumber, kCount),
      Number("WorldModeSelect", SaveData::WorldModeSelect, kCount),
      List<int>("RacketOpen", kRackets, SaveData::RacketOpenLoad, SaveData::RacketOpenRecord, kFlag),
      List<int>("RacketLevel", kRackets, SaveData::RacketLevelLoad, SaveData::RacketLevelRecord, kCount),
      Number("RacketSelect", SaveData::PlayerSelectRacket, kCount),
      Number("StageMaxClear", SaveData::MaxClearStage, kCount),
      List<int>("StageClear", kStages, SaveData::StageClearLoad, SaveData::StageClearRecord, kFlag),
      List<int>("FreeBattleClear", kLevels, SaveData::LevelSelectClearLoad, SaveData::LevelSelectClearRecord, kCount),
      List<int>("FreeBattleMedal", kMedals, SaveData::MedalCountSaveLoad, SaveData::MedalCountSaveRecord, kCount),
      Number("FreeBattleDifficulty", SaveData::CPUBattleSelectDifficulty, kCount),
      Number("FreeBattleScore", SaveData::CPUBattleSelectPoins, kCount),
      Number("FreeBattleLastEnemy", SaveData::LastCPUBattleEnemy, kCount),
      Number("Coin", SaveData::CoinCount, kCount),
      Number("Life", SaveData::LifeCount, kCount),
      Number("LifeCounter", SaveData::LifeCounter, kAmount),
      Text("LifeMoveTime", SaveData::LifeMoveTime),
      Number("AllPlayTime", SaveData::AllPlayTime, kAmount),
      Number("FirstWorldTour", SaveData::FirstWorldTour, kCount),
      Number("FirstTraining", SaveData::FirstTraining, kCount),
      Number("FirstStageSelect", SaveData::FirstStageSelect, kCount),
      Number("FirstFreeBattle", SaveData::FirstFreeBattle, kCount),
      Number("RankingPlayCount", SaveData::RankingPlayCount, kCount),
      Number("TrainingPlayCount", SaveData::TrainingPlayCount, kCount),
      Number("ChallengePlayCount", SaveData::ChallengePlayCount, kCount),
      Number("StagePlayCount", SaveData::StagePlayCount, kCount),
      Number("OffLineBattleCount", SaveData::OffLineBattleCount, kCount),
      Number("LogInCount", SaveData::LogInCount, kCount),
      Number("GachaPlayCount", SaveData::GachaPlayCount, kCount),
      Number("VideoLifeCount", SaveData::VideoLifeCount, kCount),
      Number("TutorialPlay", SaveData::TutorialPlay, kFlag),
      Number("TutorialPlayNumber", SaveData::TutorialPlayNumber, kAnyInt),
      Number("WorldTourMove", SaveData::WorldTourMove, kFlag),
      Number("UseRacket", SaveData::UseRacket, kCount),
      Number("CountrySelect", SaveData::CountrySelect, kCount),
      Number("CountrySelectCheck", SaveData::CountrySelectCheck, kFlag),
      Text("UserName", SaveData::UserName),
      Number("RacketGripPosX", SaveData::RacketGripPosX, kGrip),
      Number("RacketGripPosY", SaveData::RacketGripPosY, kGrip),
      Number("UserDataSet", SaveData::UserDataSet, kFlag),
      Number("WorldTourBattleCountRecord", SaveData::WorldTourBattleCountRecord, kCount),
      Number("StageBattleCountRecord", SaveData::StageBattleCountRecord, kCount),
      Number("GimmickBattleCountRecord", SaveData::GimmickBattleCountRecord, kCount),
      Number("TrainingBattleCountRecord", SaveData::TrainingBattleCountRecord, kCount),
      Number("FreeBattleCountRecord", SaveData::FreeBattleCountRecord, kCount),
      Number("WorldTourWinCountRecord", SaveData::WorldTourWinCountRecord, kCount),
      Number("StageWinCountRecord", SaveData::StageWinCountRecord, kCount),
      Number("GimmickWinCountRecord", SaveData::GimmickWinCountRecord, kCount),
      Number("TrainingWinCountRecord", SaveData::TrainingWinCountRecord, kCount),
      Number("FreeWinCountRecord", SaveData::FreeWinCountRecord, kCount),
      Number("SpinDriveCount", SaveData::SpinDriveCount, kCount),
      Number("SpinCutCount", SaveData::SpinCutCount, kCount),
      Number("SpinCurveRightCount", SaveData::SpinCurveRightCount, kCount),
      Number("SpinCurveLeftCount", SaveData::SpinCurveLeftCount, kCount),
      Number("OutHitCount", SaveData::OutHitCount, kCount),
      Number("CrossHitCount", SaveData::CrossHitCount, kCount),
      Number("ServeCount", SaveData::ServeCount, kCount),
      Number("ServiceAceCount", SaveData::ServiceAceCount, kCount),
      Number("ServeReturnCount", SaveData::ServeReturnCount, kCount),
      Number("ServeReturnAceCount", SaveData::ServeReturnAceCount, kCount),
      Number("RallyAverageNumber", SaveData::RallyAverageNumber, kCount),
      List<float>("RallyAverage", kRallies, SaveData::RallyAverageLoad, SaveData::RallyAverageRecord, kAmount),
      Number("AppRateFlg", SaveData::AppRateFlg, kCount),
      Number("AppRateCount", SaveData::AppRateCount, kCount),
      Number("FirstAppRateFlg", SaveData::FirstAppRateFlg, kCount),
      Number("SecondAppRateFlg", SaveData::SecondAppRateFlg, kCount),
      Number("SecondAppRateCount", SaveData::SecondAppRateCount, kCount),
      Number("TitleAppRateCount", SaveData::TitleAppRateCount, kCount),
      Number("ConfigBGM", SaveData::ConfigBGM, kFlag),
      Number("ConfigSE", SaveData::ConfigSE, kFlag),
      Number("Notification1", SaveData::Notification1, kFlag),
      Number("Notification2", SaveData::Notification2, kFlag),
      Number("LoginBonusGetCheck", SaveData::LoginBonusGetCheck, kCount),
      Text("LoginBonusGetDate", SaveData::LoginBonusGetDate),
      Number("ContinuousLogin", SaveData::ContinuousLogin, kCount),
      Number("TotalLogin", SaveData::TotalLogin, kCount),
      Number("FirstLoginAction", SaveData::FirstLoginAction, kCount),
      Number("ContinuousLoginSub", SaveData::ContinuousLoginSub, kCount),
  };
  return fields;
}

}  // namespace QL
