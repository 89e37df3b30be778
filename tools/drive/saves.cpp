/*
 * Puts the stored game state into the shapes that a drive starts from. The finished save is the
 * base of the others: the garbage save writes it before spoiling each stored key, and the damaged
 * save commits it to a file before overwriting pages there. The writers share the one global
 * `Store` and do not clear it first, so older keys stay until they are overwritten or deleted. The
 * ad list stands apart and touches a single key.
 */
#include "drive/saves.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "drive/driver.h"
#include "engine/core/assets.h"
#include "engine/store/profile.h"
#include "engine/store/store.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr int kMedalColors = 3;
constexpr int kRallyAverages = 10;

constexpr int kLargest = std::numeric_limits<int>::max();
// The lowest int is written as `-kLargest - 1` because its positive counterpart does not fit an
// int. As 1 is listed twice, it is drawn twice as often as the others.
constexpr std::array kInts{-kLargest - 1, -1000, -2, -1, 0, 1, 1, 2, 3, 7, 39, 40, 99, 100, 199, 200, 1000, kLargest};
// 3e38 is close to the largest float, about 3.4e38, so that doubling it gives infinity; 1e-38 lies
// just below the smallest normal float.
constexpr std::array kFloats{-3e38f, -1e9f, -1.f, 0.f, 1e-38f, 0.5f, 1e9f, 3e38f};
constexpr std::array kTexts{"",
                            "0",
                            "-1",
                            "{0}{}%s%n",
                            "\xff\xfe\n",
                            "●●a●",
                            "[{\"id\": null}]",
                            "0001-01-01 00:00:00",
                            "9999-12-31 23:59:59",
                            "2026-02-30 25:61:61",
                            "99999999999999999999999999999999999999999999999999999999999999999999999999999999"};

/// The text between `opening` and the next `closing`, or nothing.
std::string_view Between(std::string_view text, std::string_view opening, char closing) {
  const std::size_t start = text.find(opening);
  if (start == text.npos) return {};
  text.remove_prefix(start + opening.size());
  // Without a `closing`, `find` gives npos and the whole rest is taken. The result points into
  // `text`, so it is valid only as long as that is.
  return text.substr(0, text.find(closing));
}

/// Gives every key that the sources declare a value of its kind. They are read so that a new key needs no entry here.
void WriteDeclaredKeys() {
  for (const auto& file : std::filesystem::recursive_directory_iterator(Assets::Root() / "../src")) {
    if (!file.is_regular_file()) continue;
    std::ifstream source(file.path());
    for (std::string statement; std::getline(source, statement, ';');) {
      // From `const Pref<int> A("Coins")` this takes `int> A("Coins"`, which begins with the type,
      // and the next line takes `Coins` from that. Splitting at semicolons keeps a declaration
      // that spans several lines in one piece.
      const std::string_view declaration = Between(statement, "const Pref<", ')');
      const std::string_view key = Between(declaration, "\"", '"');
      if (key.empty()) continue;
      if (declaration.starts_with("std::string")) {
        Store::SetText(key, "");
      } else if (declaration.starts_with("float")) {
        Store::SetFloat(key, 0);
      } else {
        Store::SetInt(key, 0);
      }
    }
  }
  if (!SaveData::UserName.IsStored()) throw DriveError("the sources' declarations of stored values were not found");
}

void WriteGarbage(const std::string& key, const Store::Value& like, RandomSource& random) {
  // Of the rolls 0 to 9, 0 and 1 delete the key, 2 writes a value of a random kind, which may be
  // the right one, and 3 to 9 write a value of the key's own kind.
  const int roll = random.Range(0, 10);
  if (roll < 2) return Store::Delete(key);
  const auto any = [&](const auto& values) { return values[random.Range(0, static_cast<int>(values.size()))]; };
  // The order here must be that of the alternatives in `Store::Value`, because `like.index()`
  // picks from it.
  const std::array<Store::Value, 3> kinds{any(kInts), any(kFloats), any(kTexts)};
  const Store::Value value = roll == 2 ? any(kinds) : kinds[like.index()];
  if (const auto* number = std::get_if<int>(&value)) Store::SetInt(key, *number);
  if (const auto* number = std::get_if<float>(&value)) Store::SetFloat(key, *number);
  if (const auto* text = std::get_if<std::string>(&value)) Store::SetText(key, *text);
}

/// Overwrites every fifth page of the file, from the fourth on, as a failing disk might: pages that hold rows.
void DamagePages(const std::filesystem::path& file) {
  // Opening for both reading and writing keeps the contents; `out` alone would empty the file.
  std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
  std::array<unsigned char, 2> size{};
  // SQLite keeps its page size at offset 16, high byte first: 0x10 0x00 is 4096.
  bytes.seekg(16);
  bytes.read(reinterpret_cast<char*>(size.data()), size.size());
  const std::streamoff pageSize = size[0] << 8 | size[1], pages = std::filesystem::file_size(file) / pageSize;
  if (pageSize < 512 || pages < 5) throw DriveError("the save is too small to damage");
  const std::string noise(pageSize, '\x5a');
  // Pages count from 1, so page 4 starts at three page sizes. A file of ten 4096-byte pages loses
  // pages 4 and 9, at offsets 12288 and 32768, while page 1 with the file's header survives.
  for (std::streamoff page = 4; page <= pages; page += 5) {
    bytes.seekp((page - 1) * pageSize);
    bytes.write(noise.data(), pageSize);
  }
}

}  // namespace

void WriteFinishedSave() {
  for (const Pref<int>* seen : {&SaveData::TutorialPlay, &SaveData::UserDataSet, &SaveData::FirstWorldTour,
                                &SaveData::FirstStageSelect, &SaveData::FirstFreeBattle, &SaveData::FirstTraining}) {
    *seen = 1;
  }
  SaveData::CoinCount = 12345;
  SaveData::PointCount = 6789;
  SaveData::PlayerRankingNumber = MstData::kEnemyCount;
  SaveData::MaxClearStage = MstData::kStageCount;
  // Stages, levels and rackets count from 1, but colors and slots from 0.
  for (int stage = 1; stage <= MstData::kStageCount; ++stage) SaveData::StageClearRecord(stage, 1);
  for (int level = 1; level <= MstData::kEnemyCount; ++level) SaveData::LevelSelectClearRecord(level, kMedalColors);
  for (int color = 0; color < kMedalColors; ++color) SaveData::MedalCountSaveRecord(color, MstData::kEnemyCount);
  for (int slot = 0; slot < kRallyAverages; ++slot) SaveData::RallyAverageRecord(slot, 6);
  for (int racket = 1; racket <= MstData::kRacketCount; ++racket) {
    SaveData::RacketOpenRecord(racket, 1);
    SaveData::RacketLevelRecord(racket, RacketData::maxLevel);
  }
}

void WriteGarbageSave(RandomSource& random) {
  WriteDeclaredKeys();
  WriteFinishedSave();
  // Only keys that exist get spoiled, and the stored value tells their kind, so both volumes are
  // first stored as floats.
  for (const char* key : {SoundManager::Volume::BgmKey, SoundManager::Volume::SeKey}) Store::SetFloat(key, 1);
  // The loop walks a copy, because `WriteGarbage` sets and deletes keys of the store meanwhile.
  for (const auto& [key, value] : Store::Values(Store::All())) WriteGarbage(key, value, random);
}

std::string AdListOfEveryAd() {
  nlohmann::json rows = nlohmann::json::array();
  for (int spot = 1; spot <= 3; ++spot) {
    rows.push_back({{"id", spot}, {"spot", spot}, {"type", 0}, {"active", true}, {"percent", 100}});
  }
  return rows.dump();
}

void WriteAdListOfEveryAd() { Store::SetText("AdManager.LastData", R"({"adList": )" + AdListOfEveryAd() + "}"); }

void WriteDamagedSave() {
  WriteFinishedSave();
  // The rows must be in the file before its pages are damaged, and the store must be closed by
  // then, so that it neither holds old pages nor writes over the noise.
  if (!Store::Commit()) throw DriveError("the save cannot be written");
  const std::filesystem::path file = Profile::StorePath();
  Store::Close();
  DamagePages(file);
  Store::Open(file);
}
