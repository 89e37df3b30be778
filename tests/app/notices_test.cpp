#include "app/notices.h"

#include <fcntl.h>
#include <gmock/gmock.h>

#include <sys/file.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <fstream>

#include "app/options.h"
#include "data/save_data.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/store/profile.h"
#include "engine/store/store.h"
#include "support/damaged_save.h"
#include "support/temp_folder.h"

namespace {

/// A save in `folder` with the player's choice of language, if any, held by a game that runs on it.
class RunningCopy {
 public:
  // The save is committed and the store closed before the lock is taken, so that the file is
  // complete and this process holds just the lock. A missing `choice` leaves the language key
  // unwritten, which is a different case from a stored -1.
  RunningCopy(const std::filesystem::path& folder, std::optional<int> choice) {
    std::filesystem::create_directories(folder);
    Store::Open(Profile::StorePathIn(folder));
    SaveData::UserName = "Aiko";
    if (choice) SaveData::LanguageKey = *choice;
    Store::Commit();
    Store::Close();
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // `flock` belongs to the open folder description, so another `open` of the same folder
    // conflicts with it even inside this process. That lets one test play both copies.
    flock(lock, LOCK_EX | LOCK_NB);
  }
  // A copy would close the same descriptor twice, and the first close would drop the lock.
  RunningCopy(const RunningCopy&) = delete;
  ~RunningCopy() { close(lock); }

 private:
  int lock = -1;
};

TEST(Notices, ASecondCopySpeaksTheLanguageChosenInTheRunningCopysSaveOrElseTheDevicesAndLeavesThatSaveAsItIs) {
  const struct {
    std::optional<int> choice;
    const char* locale;
    const char* title;
    FontFace face;
  } cases[] = {
      {0, "en_US", "ゲームは起動中です", FontFace::Japanese},
      {0, "zh_CN", "ゲームは起動中です", FontFace::Japanese},
      {2, "ja_JP", "游戏已在运行", FontFace::Chinese},
      {1, "zh_CN", "The game is already running", FontFace::Japanese},
      {-1, "zh_CN", "游戏已在运行", FontFace::Chinese},
      {std::nullopt, "ja_JP", "ゲームは起動中です", FontFace::Japanese},
      {std::nullopt, "fr_FR", "The game is already running", FontFace::Japanese},
  };
  for (const auto& [choice, locale, title, face] : cases) {
    SCOPED_TRACE(locale);
    const TempFolder folder;
    const RunningCopy running(folder / "profile", choice);
    // Shows that the lock works before anything is concluded from it; the same check after the
    // notice shows that reading the language did not release it.
    ASSERT_THROW(Profile::Open(folder / "profile"), Profile::InUse);
    const std::string bytes = BytesOf(Profile::StorePathIn(folder / "profile"));
    Device::SetLocale(locale);
    const Notice notice = GameAlreadyRunningNotice(folder / "profile");
    EXPECT_EQ(notice.Said().title, title);
    EXPECT_EQ(notice.Face(), face);
    EXPECT_THAT(notice.Said().body, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(BytesOf(Profile::StorePathIn(folder / "profile")), bytes);
    EXPECT_THROW(Profile::Open(folder / "profile"), Profile::InUse);
  }

  // A save that cannot be read, or none at all, leaves the device's language.
  Device::SetLocale("zh_CN");
  // No lock is held here, and the save is four pages of one repeated byte, so the title must come
  // from the locale set above.
  const TempFolder folder;
  std::filesystem::create_directories(folder / "profile");
  std::ofstream(Profile::StorePathIn(folder / "profile")) << std::string(4 * kPageSize, '\x07');
  EXPECT_EQ(GameAlreadyRunningNotice(folder / "profile").Said().title, "游戏已在运行");
  EXPECT_EQ(GameAlreadyRunningNotice(folder / "nowhere").Face(), FontFace::Chinese);
  // Asking about a profile that does not exist must not create its folder.
  EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));
  Store::Close();
}

TEST(Notices, WhatEndsTheGameIsInTheProfilesLogAndIsToldInTheChosenLanguageWithNoTextOfTheTextsFile) {
  const TempFolder folder;
  Log::AlsoToFile(folder / "log.txt");
  Device::SetLocale("en_US");
  // The choice differs from the `en_US` locale, so a Japanese title below can come only from the
  // chosen language.
  SaveData::LanguageKey = 0;
  const std::string refusal =
      "assets/text/localization.txt line 65: the English text of 1043 lacks {0}, which the game fills";
  std::optional<Notice> told;
  CLI::App commandLine("", "brimtide");
  const char* arguments[] = {"brimtide"};
  const int status = RunProgram(
      commandLine, 1, const_cast<char**>(arguments), [&] { throw FatalError(refusal); },
      [&](const std::exception& error) { told = CannotRunNotice(error.what()); });
  EXPECT_EQ(status, 1);
  std::ifstream log(folder / "log.txt");
  EXPECT_THAT(std::string(std::istreambuf_iterator<char>(log), {}), testing::HasSubstr("brimtide: " + refusal));
  // Stops the test if the second callback was not run, since the lines below dereference `told`.
  ASSERT_TRUE(told);
  EXPECT_EQ(told->Said().title, "ゲームを実行できません");
  EXPECT_EQ(told->Said().body, refusal);
  SaveData::LanguageKey = 2;
  EXPECT_EQ(CannotRunNotice(refusal).Face(), FontFace::Chinese);
  Store::Close();
}

}  // namespace
