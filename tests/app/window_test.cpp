/*
 * Runs the built game as a separate process and judges it from outside: by its windows, exit
 * status, output, log and save. The fixture starts a private X server, learns its display number
 * and passes that to the game and to the X tools that send keys and clicks. Where a test needs a
 * prepared profile or the place of a button, a `Driver` first plays the game inside the test
 * process and is gone before the real game opens the same profile. Waiting is done by polling,
 * because the processes start at their own pace. The last test needs no X server and checks
 * launches that must fail.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/core/assets.h"
#include "engine/core/strings.h"
#include "engine/store/store.h"
#include "engine/store/store_file.h"
#include "engine/ui/text/utf8.h"
#include "support/odd_game.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;

/// The real game in a real window, on an X server of its own.
class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    // Past its warnings, the server's last line is the number of the display that it took.
    ASSERT_TRUE(Eventually([&] {
      const std::string said = server.Output();
      // The number is followed by a newline, so the last piece of the split is empty and the
      // number is the one before it: "7\n" gives "7" and "", and index 2 - 2 = 0 is read. With
      // fewer than two pieces the line is not finished yet, and the poll goes on.
      const auto lines = Split(said, "\n");
      const auto number = lines.size() < 2 ? std::nullopt : ParseInt(lines[lines.size() - 2]);
      display = fmt::format("DISPLAY=:{}", number.value_or(0));
      return number.has_value();
    })) << server.Output();
  }

  /// Plays `script` on the profile, and gives the place of `control` afterwards in a window of that size.
  glm::ivec2 Prepare(const std::string& script, const std::string& control, glm::ivec2 size) {
    // The driver lives only for this call, so the profile is free again when the real game is
    // started on it.
    Driver driver({{.profile = folder / "profile", .size = size}});
    driver.Run(script);
    const Vec2 point = ReachablePoint(*FindVisible(control)).value();
    // The driver counts y from the bottom and X from the top, so in a window 640 high a point at y
    // = 100 is clicked at 540.
    return {point.x, size.y - point.y};
  }

  void StartGame(const std::string& program = BuiltProgram("brimtide"), std::vector<std::string> options = {}) {
    // The program and the fixed options go in front, so that the caller's extra options end the
    // command line.
    options.insert(options.begin(), {program, "--size", "360x640", "--profile", folder / "profile"});
    game.emplace(options, folder / "game.txt",
                 std::vector<std::string>{display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none", "LC_ALL=C.UTF-8"});
    // An empty command only searches for the window, and succeeds once it is visible. The wait
    // also ends if the game does, so a failed start is reported at once by the next line, with its
    // output.
    ASSERT_TRUE(Eventually([&] { return XDo("") == 0 || game->Status(); }));
    ASSERT_FALSE(game->Status()) << game->Output();
  }

  /// Runs xdotool commands, in which %1 is the game's window.
  std::optional<int> XDo(const std::string& commands, bool inGame = true) {
    std::vector<std::string> words{"xdotool"};
    // The search result is what `%1` refers to in the commands. Without it, commands must name a
    // window by its id, as those for a notice do.
    if (inGame) words.insert(words.end(), {"search", "--onlyvisible", "--name", "Brimtide"});
    // Words are cut at single spaces, so an argument cannot contain one.
    for (const std::string_view word : Split(commands, " ")) words.emplace_back(word);
    return Process(words, folder / "xdotool.txt", {display}).Wait();
  }

  /// The id of the window named `title` that `program` shows, once it shows it.
  std::string NoticeWindow(const std::string& title, Process& program) {
    std::string id;
    EXPECT_TRUE(Eventually([&] {
      Process windows({"xwininfo", "-root", "-tree"}, folder / "windows.txt", {display});
      windows.Wait();
      const std::string tree = windows.Output();
      // The title is sought with its quotes, as the tree prints it. The id stands before it on the
      // same line, so from `0x400003 "Title"` the backward search finds the "0x" and the cut at
      // the next space gives `0x400003`.
      if (const auto at = tree.find("\"" + title + "\""); at != std::string::npos) {
        const auto start = tree.rfind("0x", at);
        id = tree.substr(start, tree.find(' ', start) - start);
      }
      // If the program ends first, the poll ends too and the id stays empty. The callers therefore
      // check that the program is still running.
      return !id.empty() || program.Status();
    })) << program.Output();
    return id;
  }

  /// Escape opens the exit dialog, and a click on its button ends the game.
  void QuitByMouse(const std::string& firstCommand, glm::ivec2 windowSize) {
    // The exit dialog is opened once in the driver, just to learn where its button lies at this
    // window size.
    const glm::ivec2 yes = Prepare("set TutorialPlaySave int 1\n boot\n back\n wait 1", "GameEscape", windowSize);
    // A fatal failure inside a helper returns only from that helper, so it has to be passed on
    // here to stop this one.
    ASSERT_NO_FATAL_FAILURE(StartGame());
    XDo(firstCommand);
    // The game may be slow to start, so the two are tried until they take.
    EXPECT_TRUE(Eventually([&] {
      XDo(fmt::format("windowfocus %1 key Escape sleep 0.7 mousemove --window %1 {} {} click 1 sleep 0.3", yes.x,
                      yes.y));
      return game->Status().has_value();
    }));
    // A status of 0 tells a proper exit from a crash, which would also have ended the wait above.
    EXPECT_EQ(game->Status(), 0) << game->Output();
  }

  // Members are destroyed in reverse order, so the game goes first, then the server, and the
  // folder that holds their output goes last.
  TempFolder folder;
  // `-displayfd 1` lets the server pick a free display and print its number to its output, where
  // `SetUp` reads it. `-noreset` keeps the server from resetting whenever its last client leaves,
  // as the short-lived X tools do.
  Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                 folder / "x.txt"};
  std::string display;
  std::optional<Process> game;
};

TEST_F(RealWindow, TakesTheBackKeyAndAClick) { QuitByMouse("", {360, 640}); }

TEST_F(RealWindow, TakesAClickAfterAResize) {
  // `--sync` waits for the new size to take effect, since the button's place was worked out for
  // 1100 by 900 and would be wrong in the old window.
  QuitByMouse("windowmove %1 0 0 windowsize --sync %1 1100 900", {1100, 900});
}

TEST_F(RealWindow, RefusesASecondGameOnItsProfileAndSavesWhenToldToStop) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  Process second({BuiltProgram("brimtide"), "--profile", folder / "profile"}, folder / "second.txt",
                 {display, "LC_ALL=C.UTF-8"});
  // It says so in a window of its own, and ends once the player has read it.
  const std::string notice = NoticeWindow("The game is already running", second);
  // Still running here means that the second copy waits for the player; the key below is what ends
  // it, with status 1.
  EXPECT_FALSE(second.Status()) << second.Output();
  XDo("windowfocus " + notice + " key Return", false);
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_THAT(second.Output(), HasSubstr("already"));

  game->Signal(SIGTERM);
  EXPECT_EQ(game->Wait(), 0) << game->Output();
  // The save is opened only after the game has ended, so what it holds was written by the stopped
  // game or before.
  Store::Open(folder / "profile/save.db");
  EXPECT_FALSE(Store::All().empty());
}

TEST_F(RealWindow, ASecondGameSpeaksTheLanguageChosenInTheRunningGameAndClosesByItsButton) {
  {
    // The inner scope ends the driver before `StartGame` needs the profile, and the commit inside
    // it puts the language on disk for both copies to read.
    Driver driver({{.profile = folder / "profile"}});
    driver.Run("set LanguageKeySave int 0\n boot\n wait 1");
    ASSERT_TRUE(Store::Commit());
  }
  ASSERT_NO_FATAL_FAILURE(StartGame());
  // The second copy runs in a Chinese locale while the save chooses Japanese, so the title looked
  // for below shows which of the two wins.
  Process second({BuiltProgram("brimtide"), "--profile", folder / "profile"}, folder / "second.txt",
                 {display, "LANG=zh_CN.UTF-8", "LC_ALL=", "LANGUAGE="});
  const std::string notice = NoticeWindow("ゲームは起動中です", second);
  EXPECT_FALSE(second.Status()) << second.Output();
  // Its button lies at the foot of the window, in the middle.
  Process info({"xwininfo", "-id", notice}, folder / "info.txt", {display});
  info.Wait();
  // Takes the text between "Height: " and the end of that line, so "Height: 400" gives 400 and the
  // click below goes to y = 340. `at(1)` throws if the window's details were not printed.
  const auto height = ParseInt(Split(Split(info.Output(), "Height: ").at(1), "\n")[0]).value();
  // The click is repeated until the program ends, because the window can be listed before it takes
  // input.
  EXPECT_TRUE(Eventually([&] {
    XDo(fmt::format("mousemove --window {} 200 {} click 1", notice, height - 60), false);
    return second.Status().has_value();
  }));
  EXPECT_EQ(second.Wait(), 1);
  game->Signal(SIGTERM);
  EXPECT_EQ(game->Wait(), 0) << game->Output();
}

TEST_F(RealWindow, ARefusedTextsFileIsInTheProfilesLogAndInAWindowThatEscapeCloses) {
  const std::string texts = Assets::Read("text/localization.txt");
  const auto dropPlaceholder = [&](const std::filesystem::path& path) {
    std::ofstream(path) << ReplaceAll(texts, "| Lv. {0} |", "| Lv. |");
  };
  // This local hides the fixture's `game`, which stays empty here. `XDo` is thus called with the
  // notice's id and without the search for the game's window.
  Process game(
      {GameWithOddAsset(folder / "texts", "text/localization.txt", dropPlaceholder), "--profile", folder / "profile"},
      folder / "game.txt", {display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none", "LC_ALL=C.UTF-8"});
  const std::string notice = NoticeWindow("The game cannot run", game);
  EXPECT_FALSE(game.Status()) << game.Output();
  // The log is read while the notice is still open, so the refusal must have been written before
  // the player closes it.
  std::ifstream log(folder / "profile/log.txt");
  EXPECT_THAT(std::string(std::istreambuf_iterator<char>(log), {}),
              testing::ContainsRegex("localization.txt line [0-9]+: the English text of 1043 lacks \\{0\\}"));
  XDo("windowfocus " + notice + " key Escape", false);
  EXPECT_EQ(game.Wait(), 1);
}

TEST_F(RealWindow, StartsOfflineFromATextsFileSavedWithAByteOrderMark) {
  const auto addMark = [](const std::filesystem::path& path) {
    std::ofstream(path) << "\xEF\xBB\xBF" << Assets::Read("text/localization.txt");
  };
  // The game's window appearing is the proof that the marked file was accepted, as a refused one
  // would bring up a notice instead.
  ASSERT_NO_FATAL_FAILURE(
      StartGame(GameWithOddAsset(folder / "marked", "text/localization.txt", addMark), {"--offline"}));
  game->Signal(SIGTERM);
  EXPECT_EQ(game->Wait(), 0) << game->Output();
}

TEST_F(RealWindow, PlaysOnPastALimitOnFileSizeAndLosesNothingSaved) {
  {
    Driver driver({{.profile = folder / "profile"}});
    driver.Run("save finished\n boot\n wait 1");
    ASSERT_TRUE(Store::Commit());
  }
  const std::filesystem::path file = folder / "profile/save.db";
  // The values and the file size are taken before the limited run, as the measure for the
  // comparison at the end.
  const Store::Values saved = StoreFile(file).ReadAll();
  const auto size = std::filesystem::file_size(file);
  // Too small for the journal of any commit. The game must ignore the signal of its own accord, as it would from a
  // shell that never did, rather than have it ignored by this test, which has run the game itself.
  std::signal(SIGXFSZ, SIG_DFL);
  // `prlimit` sets the limit and then becomes the game, so the status and signals used below are
  // the game's own.
  game.emplace(std::vector<std::string>{"prlimit", "--fsize=4096", BuiltProgram("brimtide"), "--size", "360x640",
                                        "--profile", folder / "profile"},
               folder / "game.txt",
               std::vector<std::string>{display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none", "LC_ALL=C.UTF-8"});
  EXPECT_TRUE(Eventually([&] { return game->Output().find("failed and will be tried again") != std::string::npos; }))
      << game->Output();
  // A few tries more, every five seconds.
  std::this_thread::sleep_for(std::chrono::seconds(12));
  // The limit must not end the game, neither by the signal nor by the failed commits; the stop
  // below must still give status 0.
  EXPECT_FALSE(game->Status()) << game->Output();

  game->Signal(SIGTERM);
  EXPECT_EQ(game->Wait(), 0) << game->Output();
  EXPECT_EQ(std::filesystem::file_size(file), size);
  EXPECT_EQ(StoreFile(file).ReadAll(), saved);
}

TEST(Launch, WhatCannotWorkEndsWithOneClearLine) {
  const TempFolder folder;
  const std::string game = BuiltProgram("brimtide"), profile = "--profile=" + (folder / "profile").string();
  std::filesystem::create_directories(folder / "bare/assets");
  // The program is copied next to an empty `assets` folder, which brings about the "is missing"
  // case.
  std::filesystem::copy_file(game, folder / "bare/brimtide");
  const auto makeFolder = [](const std::filesystem::path& path) { std::filesystem::create_directory(path); };
  const auto makePipe = [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
  // A translator's slip: the English level label lost its placeholder.
  const std::string texts = Assets::Read("text/localization.txt");
  const auto slipLine = std::count(texts.begin(), texts.begin() + texts.find("| Lv. {0} |"), '\n') + 1;
  const auto dropPlaceholder = [&](const std::filesystem::path& path) {
    std::ofstream(path) << ReplaceAll(texts, "| Lv. {0} |", "| Lv. |");
  };
  // Saved by an editor in UTF-16, and cut inside the last character.
  const auto saveAsUtf16 = [&](const std::filesystem::path& path) {
    std::ofstream file(path);
    file << "\xFF\xFE";
    // The low byte goes first, as the mark FF FE announces, so "A" is written as 41 00.
    for (const char32_t character : Utf8::Decode(texts))
      file << static_cast<char>(character & 0xFF) << static_cast<char>(character >> 8);
  };
  // Leaves off the final newline and the last byte of the character before it, which must take
  // more than one byte for the cut to fall inside it.
  const auto cut = [&](const std::filesystem::path& path) { std::ofstream(path) << texts.substr(0, texts.size() - 2); };
  // The file ends with a newline, so the number of newlines is also the number of its last line;
  // three finished lines give 3.
  const auto lastLine = std::ranges::count(texts, '\n');

  const struct {
    std::vector<std::string> command;
    std::string videoDriver, reason;
  } cases[] = {
      {{game, "--bogus"}, "offscreen", "--bogus"},
      {{game, "--size", "big"}, "offscreen", "540x960"},
      {{game, profile}, "dummy", "OpenGL ES 3"},
      {{folder / "bare/brimtide", profile}, "offscreen", "is missing"},
      {{GameWithOddAsset(folder / "folder", "art/app_icon.svg", makeFolder), profile}, "offscreen", "not a file"},
      {{GameWithOddAsset(folder / "pipe", "art/app_icon.svg", makePipe), profile}, "offscreen", "not a file"},
      {{GameWithOddAsset(folder / "texts", "text/localization.txt", dropPlaceholder), profile},
       "offscreen",
       fmt::format("localization.txt line {}: the English text of 1043 lacks {{0}}", slipLine)},
      {{GameWithOddAsset(folder / "utf16", "text/localization.txt", saveAsUtf16), profile},
       "offscreen",
       "localization.txt line 1: is not UTF-8 (it looks like UTF-16)"},
      {{GameWithOddAsset(folder / "cut", "text/localization.txt", cut), profile},
       "offscreen",
       fmt::format("localization.txt line {}: is not UTF-8 (a character is cut short", lastLine)},
      {{game, "--offline", "--server", "http://127.0.0.1:9"}, "offscreen", "excludes --offline"},
  };
  for (const auto& [command, videoDriver, reason] : cases) {
    // The cases share one profile, so a log left by an earlier case could otherwise answer for
    // this one.
    std::filesystem::remove(folder / "profile/log.txt");
    Process run(command, folder / "out.txt", {"SDL_VIDEODRIVER=" + videoDriver, "SDL_AUDIODRIVER=dummy"});
    const std::optional<int> status = run.Wait();
    EXPECT_THAT(status, testing::AnyOf(1, 2)) << reason;
    EXPECT_THAT(run.Output(), HasSubstr(reason));
    // Exactly one newline means one line of output, with no usage text or stack of messages around
    // the reason.
    EXPECT_EQ(std::ranges::count(run.Output(), '\n'), 1) << run.Output();
    // Once the profile is open, what went wrong is in its log; a command line that fails opens none.
    std::ifstream log(folder / "profile/log.txt");
    const std::string logged(std::istreambuf_iterator<char>(log), {});
    // Both sides are truth values: status 1 requires the reason in the log, and status 2 requires
    // that it is not there.
    EXPECT_EQ(logged.find(reason) != std::string::npos, status == 1) << reason << ": " << logged;
  }
}

}  // namespace
