/*
 * Runs one line of text as a command to the game: the first word picks a function from
 * `kCommands`, which takes its own arguments from the same `Words` and acts through the driver,
 * the store or the game's static state. Whatever goes wrong, from a bad word to a wait that ran
 * out, leaves as a `DriveError`. Commands that have something to tell write it to
 * `driver.answers`.
 */
#include "drive/commands.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>

#include "app/notices.h"
#include "drive/autoplay/autoplayer.h"
#include "drive/autoplay/balance.h"
#include "drive/autoplay/drill_balance.h"
#include "drive/autoplay/serve_run.h"
#include "drive/autoplay/stage_balance.h"
#include "drive/course_player.h"
#include "drive/driver.h"
#include "drive/measure.h"
#include "drive/monkey.h"
#include "drive/saves.h"
#include "drive/sight.h"
#include "drive/soak/kills.h"
#include "drive/soak/tours.h"
#include "engine/core/strings.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/store/store.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui.h"
#include "match/flow/play_game_controller.h"
#include "match/flow/progress.h"
#include "match/two_player/off_line_game_controller.h"
#include "shell/navigation/scene_change.h"

namespace {

using Kind = InputEvent::Kind;

/// The words of a command, read from left to right.
class Words {
 public:
  // `rest` is a view into the line, so the line must outlive this object.
  explicit Words(std::string_view line) : rest(Trim(line)) {}

  // A '#' starts a comment only where a word could start: "wait 5 # note" ends after the 5, while
  // "a#b" is one word. `Rest` does not ask, so a value may hold a '#'.
  bool AtEnd() const { return rest.empty() || rest.front() == '#'; }
  /// A value: the rest of the line, whatever it holds.
  std::string Rest() { return std::string(std::exchange(rest, {})); }

  std::string Next() {
    if (AtEnd()) throw DriveError("too few words");
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
    // Leaves `rest` at the start of the next word, which `AtEnd` relies on to see a '#'.
    rest = Trim(rest.substr(word.size()));
    return std::string(word);
  }

  template <class Number = double>
  Number NextNumber() {
    const std::string word = Next();
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // `from_chars` is content with a leading number, so the end is checked too: "12x" is refused,
    // and so is "1.5" where an int is wanted.
    if (error != std::errc() || end != word.data() + word.size())
      throw DriveError(fmt::format("'{}' is not a number", word));
    return number;
  }

  // The braces matter: they evaluate from left to right, so that x is read before y. Arguments in
  // parentheses would have no fixed order.
  Vec2 NextPoint() { return {NextNumber<float>(), NextNumber<float>()}; }

  template <class Value>
  Value NextOf(const std::map<std::string, Value>& choices) {
    const std::string word = Next();
    const auto choice = choices.find(word);
    if (choice == choices.end()) throw DriveError(fmt::format("'{}' is not understood here", word));
    // Returned by value, since callers pass choices that live only for the call.
    return choice->second;
  }

 private:
  std::string_view rest;
};

/// A notice that the game shows before it can play: one for a second copy on the profile, or one that says what keeps
/// the game from running, in the words that follow.
void SaveNotice(Driver&, Words& words) {
  const bool running = words.NextOf<bool>({{"running", true}, {"cannot-run", false}});
  // The file comes before the text, because the text takes all that is left of the line.
  const std::string file = words.Next();
  const Notice notice = running ? GameAlreadyRunningNotice() : CannotRunNotice(words.Rest());
  notice.Draw(1).SavePng(file);
}

// A key that is not stored reads as "null", so "expect KEY null" checks that it is absent.
std::string Stored(const std::string& key) {
  const auto found = Store::All().find(key);
  if (found == Store::All().end()) return "null";
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

/// Waits, as a player would, until the node can be touched and has stopped flying in.
Vec2 AwaitReachable(Driver& driver, const std::string& name) {
  std::optional<Vec2> point;
  const auto isSteady = [&] {
    const Node* node = FindVisible(name);
    // Keeps the new point and compares it with the one from the test before, so at least two tests
    // in a row must find the node, less than one canvas unit apart. If it vanishes in between,
    // `point` is emptied and the count starts over.
    const auto before = std::exchange(point, node ? ReachablePoint(*node) : std::nullopt);
    return point && before && glm::distance(*point, *before) < Screen::PixelsPerUnit();
  };
  try {
    driver.Until(isSteady, 10, "it stayed hidden");
  } catch (const DriveError&) {
    // A node that is in sight but never passed the test gets a message of its own; if it is out of
    // sight or the game has quit, the driver's own error goes on unchanged.
    if (!driver.hasQuit && FindVisible(name)) throw DriveError("it stayed covered or disabled");
    throw;
  }
  return *point;
}

// Text takes the rest of the line, spaces included, while a number must be a single word.
void Set(Driver&, Words& words) {
  const std::string key = words.Next(), type = words.Next();
  if (type == "int") return Store::SetInt(key, words.NextNumber<int>());
  if (type == "float") return Store::SetFloat(key, words.NextNumber<float>());
  if (type == "text") return Store::SetText(key, words.Rest());
  throw DriveError("the type is int, float or text");
}

void PrepareSave(Driver& driver, Words& words) {
  const std::string kind = words.Next();
  if (kind == "finished") return WriteFinishedSave();
  if (kind == "garbage") return WriteGarbageSave(driver.random);
  if (kind == "every-ad") return WriteAdListOfEveryAd();
  if (kind == "damaged") return WriteDamagedSave();
  // "new" is accepted but writes nothing.
  if (kind != "new") throw DriveError("the save is new, finished, garbage, damaged or every-ad");
}

/// Lets every commit of the store fail for a reason, as a full or locked disk would, or work again.
void Saving(Driver&, Words& words) {
  const std::string outcome = words.Next();
  if (outcome == "works") return Store::Simulate(Store::Trouble::None);
  if (outcome != "fails") throw DriveError("saving works or fails");
  // The reason is a must: "saving fails" alone ends in "too few words" and leaves the store as it
  // was.
  const std::map<std::string, Store::Trouble> reasons{{"full", Store::Trouble::DiskFull},
                                                      {"denied", Store::Trouble::NoPermission},
                                                      {"broken", Store::Trouble::Unwritable},
                                                      {"unreadable", Store::Trouble::Unreadable}};
  Store::Simulate(words.NextOf(reasons));
}

void Open(Driver& driver, Words& words) {
  const std::string scene = words.Next();
  SceneChange::FadeCanvasGroup(scene);
  driver.AwaitScene();
  // Whether the name was right shows only after the change: if another scene is active then, there
  // was none of that name.
  if (Scenes::ActiveName() != scene) throw DriveError("there is no such scene");
}

void Stage(Driver& driver, Words& words) {
  // Stages count from 1 here, one more than their `stageID`.
  StageCourse::Start(words.NextNumber<int>());
  driver.AwaitScene();
}

// Reads "until shown NAME", with "within SECONDS" after it if the 60 seconds do not suit. "scene"
// also waits for the loader to finish, and "hidden" holds at once for a node that does not exist.
void WaitUntil(Driver& driver, Words& words) {
  using Test = bool (*)(const std::string&);
  const Test test = words.NextOf<Test>({
      {"scene", [](const std::string& name) { return Scenes::ActiveName() == name && !SceneLoader::IsActive(); }},
      {"shown", [](const std::string& name) { return FindVisible(name) != nullptr; }},
      {"hidden", [](const std::string& name) { return FindVisible(name) == nullptr; }},
  });
  const std::string name = words.Next();
  double seconds = 60;
  if (!words.AtEnd()) {
    if (words.Next() != "within") throw DriveError("expected 'within SECONDS'");
    seconds = words.NextNumber();
  }
  driver.Until([&] { return test(name); }, seconds, "it did not happen");
}

void Swipe(Driver& driver, Words& words) {
  // Both points are read into variables first, since the order in which a call's arguments are
  // evaluated is not fixed. The line gives x and y of the start, x and y of the end, then the
  // duration.
  const Vec2 from = words.NextPoint();
  const Vec2 to = words.NextPoint();
  driver.Drag(Screen::FromCanvas(from), Screen::FromCanvas(to), words.NextNumber());
}

void Drag(Driver& driver, Words& words) {
  const Vec2 from = AwaitReachable(driver, words.Next());
  // The second point is an offset from where the node was found, not a place on the canvas, so it
  // is only scaled to pixels and does not go through `FromCanvas`.
  driver.Drag(from, from + words.NextPoint() * Screen::PixelsPerUnit(), 0.3);
}

// Sends a single event, so a gesture takes several lines, and the finger numbers let two gestures
// interleave.
void RawTouch(Driver& driver, Words& words) {
  const int finger = words.NextNumber<int>();
  const Kind kind = words.NextOf<Kind>({{"down", Kind::Down}, {"move", Kind::Move}, {"up", Kind::Up}});
  driver.Touch(kind, Screen::FromCanvas(words.NextPoint()), finger);
}

void Type(Driver& driver, Words& words) {
  driver.Tap(AwaitReachable(driver, words.Next()));
  const Ref<TextField> field = TextField::Focused();
  if (!field) throw DriveError("it is not a text field");
  // The caret may stand anywhere in the old text, so each side gets enough keys for all of it:
  // with five letters and the caret after the second, five Backspaces cover the two before it and
  // five Deletes the three behind.
  for (std::size_t i = field->GetText().size(); i > 0; --i) {
    for (const EditKey key : {EditKey::Backspace, EditKey::Delete}) Input::Queue({.kind = Kind::Key, .key = key});
  }
  Input::Queue({.kind = Kind::Text, .text = words.Rest()});
  // The queued keys and text need a frame to arrive before the field loses focus. That frame may
  // also remove the field, so the reference is tested again.
  driver.Frame();
  if (field) field->Blur();
  driver.Frame();
}

void Autoplay(Driver& driver, Words& words) {
  std::string name = words.Next();
  while (!words.AtEnd()) name += " " + words.Next();
  // The words were joined by single spaces, as `Named` expects them. "off" is no skill, so it
  // gives nullopt as well, and that is what `Engage` gets to stop the autoplayer.
  const std::optional<Skill> skill = Skill::Named(name);
  if (!skill && name != "off")
    throw DriveError(
        "expected novice, good or expert, and perhaps a stroke; serve-only, a canvas x and perhaps the swipe's end; or "
        "off");
  Autoplayer::Engage(skill, driver.random.Next());
}

/// Chooses the table for the next match, as a menu would.
void Table(Driver&, Words& words) {
  // The two controllers each hold a number of their own, so both are set. 0 is the plain table and
  // turns `GimmickGame` off.
  PlayGameController::GimmickNumber = OffLineGameController::GimmickNumber = words.NextNumber<int>();
  PlayGameController::GimmickGame = PlayGameController::GimmickNumber != 0;
}

void Balance(Driver& driver, Words& words) {
  const int opponent = words.NextNumber<int>(), points = words.NextNumber<int>();
  *driver.answers << Describe(PlayForBalance(driver, opponent, points)) << std::endl;
}

void BalanceDrills(Driver& driver, Words& words) {
  const int first = words.NextNumber<int>(), last = words.NextNumber<int>(), tries = words.NextNumber<int>();
  PlayCourseDrills(driver, first, last, tries, *driver.answers);
}

void BalanceUntouched(Driver& driver, Words& words) {
  const int first = words.NextNumber<int>(), last = words.NextNumber<int>(), tries = words.NextNumber<int>();
  PlayUntouchedDrills(driver, first, last, tries, *driver.answers);
}

// `tries` is a limit here: a stage is left at its first win. One that was never won fails the
// command, but only after each stage has had its line.
void BalanceStages(Driver& driver, Words& words) {
  const int first = words.NextNumber<int>(), last = words.NextNumber<int>(), tries = words.NextNumber<int>();
  PlayCourseMatches(driver, first, last, tries, *driver.answers);
}

// Here `tries` is the exact number of matches for each stage, won or not, and a gimmick stage is
// played as many times again on the plain table.
void ServeStages(Driver& driver, Words& words) {
  const int first = words.NextNumber<int>(), last = words.NextNumber<int>(), tries = words.NextNumber<int>();
  PlayStagesForServes(driver, first, last, tries, *driver.answers);
}

void PlayStages(Driver& driver, Words& words) {
  const int first = words.NextNumber<int>(), last = words.NextNumber<int>();
  TourStages(driver, first, last);
}

void Expect(Driver&, Words& words) {
  const std::string stored = Stored(words.Next());
  // Compares text with text, so the expected value is written as the store's value is formatted,
  // and may contain spaces.
  if (stored != words.Rest()) throw DriveError(fmt::format("it is {}", stored));
}

void ExpectText(Driver&, Words& words) {
  if (!IsTextVisible(words.Rest()))
    throw DriveError(fmt::format("the screen says: {}", fmt::join(Ui::VisibleTexts(), " | ")));
}

void DescribeScreen(Driver& driver, Words&) {
  std::vector<std::string> controls;
  for (const Node* node : ReachableControls()) controls.push_back(node->name);
  // An ordered object keeps the keys as listed, and the indent of -1 keeps the answer on one line.
  // Bytes that are not valid UTF-8 are replaced, where the default would throw.
  const nlohmann::ordered_json screen{
      {"scene", Scenes::ActiveName()}, {"texts", Ui::VisibleTexts()}, {"controls", controls}};
  *driver.answers << screen.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

using Command = void (*)(Driver&, Words&);

// A command must take all the words that it allows, since `RunCommand` refuses what is left over.
// File names and texts that may hold spaces are read with `Rest`, and so have to come last.
const std::map<std::string, Command> kCommands = {
    {"set", Set},
    {"save", PrepareSave},
    {"saving", Saving},
    {"boot", [](Driver& driver, Words& words) { driver.Boot(words.AtEnd() ? "Title" : words.Next()); }},
    {"open", Open},
    {"stage", Stage},
    {"wait", [](Driver& driver, Words& words) { driver.Wait(words.NextNumber()); }},
    {"until", WaitUntil},
    {"tap", [](Driver& driver, Words& words) { driver.Tap(AwaitReachable(driver, words.Next())); }},
    {"drag", Drag},
    {"swipe", Swipe},
    {"touch", RawTouch},
    {"type", Type},
    {"back", [](Driver& driver, Words&) { driver.Back(); }},
    {"suspend", [](Driver& driver, Words& words) { driver.Suspend(words.NextNumber()); }},
    {"autoplay", Autoplay},
    {"table", Table},
    {"balance", Balance},
    {"balance-drills", BalanceDrills},
    {"balance-untouched", BalanceUntouched},
    {"balance-stages", BalanceStages},
    {"serve-stages", ServeStages},
    {"monkey", [](Driver& driver, Words& words) { RunMonkey(driver, words.NextNumber()); }},
    {"go-home", [](Driver& driver, Words&) { GoHome(driver); }},
    {"tour-scenes", [](Driver& driver, Words& words) { TourScenes(driver, words.NextNumber<int>()); }},
    {"tour-stages", PlayStages},
    {"play-course", [](Driver& driver, Words& words) { PlayCourse(driver, words.NextNumber<int>()); }},
    {"kills", [](Driver& driver, Words& words) { RunKills(driver, words.NextNumber<int>()); }},
    {"draw-every", [](Driver& driver, Words& words) { driver.secondsPerPicture = words.NextNumber(); }},
    {"get", [](Driver& driver, Words& words) { *driver.answers << Stored(words.Next()) << std::endl; }},
    {"expect", Expect},
    {"expect-text", ExpectText},
    {"ui", DescribeScreen},
    {"shot", [](Driver&, Words& words) { Renderer::Capture().SavePng(words.Rest()); }},
    {"notice", SaveNotice},
    {"measure",
     [](Driver& driver, Words& words) { *driver.answers << Measure(driver, words.NextNumber<int>()) << std::endl; }},
};

}  // namespace

void RunCommand(Driver& driver, std::string_view line) {
  Words words(line);
  // Blank lines and lines that are only a comment do nothing.
  if (words.AtEnd()) return;
  words.NextOf(kCommands)(driver, words);
  // Only known once the command has run: "wait 1 2" waits for a second and then fails.
  if (!words.AtEnd()) throw DriveError("too many words");
}
