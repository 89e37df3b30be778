#include <gmock/gmock.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

#include "app/notices.h"
#include "app/options.h"
#include "engine/core/assets.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "shell/text/localization.h"
#include "support/damaged_texts.h"
#include "support/odd_game.h"
#include "support/process.h"
#include "support/temp_folder.h"
#include "text/every_text.h"

// Texts files changed by a translator's or a tool's slips, seeded. Each that the game refuses must be refused with its
// line and what is wrong there, in the profile's log and in the words of a window that shows them whole, and the first
// few go through the real game too. `BRIMTIDE_FUZZ_ROUNDS` runs more rounds and prints the counts.

namespace {

int Rounds(int usual) {
  const char* asked = std::getenv("BRIMTIDE_FUZZ_ROUNDS");
  return asked ? std::atoi(asked) : usual;
}

/// What was added to the end of a file since it was `read` bytes long.
std::string Added(const std::filesystem::path& file, std::uintmax_t& read) {
  std::ifstream in(file, std::ios::binary);
  const std::string all(std::istreambuf_iterator<char>(in), {});
  // A log that grew past its limit starts again.
  const std::string added = all.size() < read ? all : all.substr(read);
  read = all.size();
  return added;
}

/// Whether the picture has nothing but the backdrop at its edges, so that no text runs off its card.
bool EdgesAreBare(const Bitmap& picture, Pixel backdrop) {
  for (int x = 0; x < picture.Width(); ++x) {
    if (picture.At(x, 1) != backdrop || picture.At(x, picture.Height() - 2) != backdrop) return false;
  }
  for (int y = 0; y < picture.Height(); ++y) {
    if (picture.At(1, y) != backdrop || picture.At(picture.Width() - 2, y) != backdrop) return false;
  }
  return true;
}

TEST(TextsFuzz, EachRefusedFileIsToldWithItsLineInTheProfilesLogAndInAWindowThatShowsItWhole) {
  const std::string shipped = Assets::Read("text/localization.txt");
  const TempFolder folder;
  Log::AlsoToFile(folder / "log.txt");
  std::uintmax_t logRead = 0;
  std::mt19937 random(27);
  const int rounds = Rounds(300);
  const size_t realRuns = std::getenv("BRIMTIDE_FUZZ_ROUNDS") ? 50 : 6;
  int refused = 0, told = 0, shownWhole = 0, taken = 0, crashed = 0;
  float tallest = 0;
  std::vector<std::pair<std::string, std::string>> forTheRealGame;
  for (int round = 0; round < rounds; ++round) {
    const std::string table = DamageTexts(shipped, random);
    std::string refusal;
    try {
      Localization::Parse(table, "localization.txt", Text::kEveryText);
      ++taken;
      continue;
    } catch (const FatalError& error) {
      refusal = error.what();
      ++refused;
    } catch (const std::exception& error) {
      ++crashed;
      ADD_FAILURE() << error.what();
      continue;
    }

    // As the game ends with it.
    std::optional<Notice> notice;
    CLI::App commandLine("", "brimtide");
    const char* arguments[] = {"brimtide"};
    RunProgram(
        commandLine, 1, const_cast<char**>(arguments), [&] { throw FatalError(refusal); },
        [&](const std::exception& error) { notice = CannotRunNotice(error.what()); });
    const std::string logged = Added(folder / "log.txt", logRead);
    const bool hasLine = testing::Matches(testing::MatchesRegex("localization\\.txt line [0-9]+: [^\n]+"))(refusal);
    if (hasLine && logged.find("brimtide: " + refusal + "\n") != std::string::npos && notice &&
        notice->Said().body == refusal) {
      ++told;
    } else {
      ADD_FAILURE() << refusal << "\nlogged: " << logged;
      continue;
    }
    tallest = std::max(tallest, notice->Size().y);
    if (notice->SmallestFontSize() >= 14 && EdgesAreBare(notice->Draw(1), Pixel::From(Color::Hex(0x0a1430)))) {
      ++shownWhole;
    } else {
      ADD_FAILURE() << "not shown whole: " << refusal;
    }
    if (forTheRealGame.size() < realRuns) forTheRealGame.emplace_back(table, refusal);
  }

  int realRefused = 0;
  for (size_t run = 0; run < forTheRealGame.size(); ++run) {
    const auto& [table, refusal] = forTheRealGame[run];
    const std::filesystem::path copy = folder / std::to_string(run), profile = copy / "profile";
    const std::string game = GameWithOddAsset(copy, "text/localization.txt",
                                              [&](const std::filesystem::path& path) { std::ofstream(path) << table; });
    Process play({game, "--profile", profile}, copy / "out.txt",
                 {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    const std::optional<int> status = play.Wait();
    std::uintmax_t fromStart = 0;
    const std::string logged = Added(profile / "log.txt", fromStart);
    EXPECT_EQ(status, 1) << refusal << play.Output();
    EXPECT_THAT(play.Output(), testing::HasSubstr(refusal));
    EXPECT_THAT(logged, testing::HasSubstr(refusal));
    realRefused += status == 1 && logged.find(refusal) != std::string::npos;
  }

  if (std::getenv("BRIMTIDE_FUZZ_ROUNDS")) {
    std::cout << fmt::format(
        "texts files: {} changed, {} taken, {} refused: {} with the line in the log and the window, {} shown whole "
        "(the tallest window {} units), {} crashed; the real game refused {} of {} with the line in its log\n",
        rounds, taken, refused, told, shownWhole, tallest, crashed, realRefused, forTheRealGame.size());
  }
  EXPECT_GT(refused, rounds / 4);
  EXPECT_EQ(told, refused);
  EXPECT_EQ(shownWhole, refused);
  EXPECT_EQ(realRefused, static_cast<int>(forTheRealGame.size()));
}

}  // namespace
