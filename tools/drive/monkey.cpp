#include "drive/monkey.h"

#include <fmt/format.h>

#include <map>

#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui.h"
#include "match/flow/game_controller_base.h"
#include "shell/navigation/scene_change.h"
#include "shell/widgets/dialog_open_close.h"

namespace {

using Kind = InputEvent::Kind;

// In seconds of game time.
constexpr double kLongestRest = 240;
constexpr double kLongestWayHome = 180;

constexpr const char* kTexts[] = {
    "abcd1234",     "a",        "卓球の達人",   "  ",
    "{0}%s<b>&\"'", "\xff\xfe", "🏓🏓🏓", "a very long text that no field was ever meant to hold, at all"};

Vec2 AnyPoint(RandomSource& random) {
  return Screen::Stage().Min() + Screen::Stage().Size() * Vec2{random.Value(), random.Value()};
}

/// Most of the screen is no control, so the monkey aims more often than not, and rather at what it has tried less.
Vec2 AnyControl(RandomSource& random) {
  const auto controls = ReachableControls();
  if (controls.empty()) return AnyPoint(random);
  static std::map<std::string, int> tries;
  const auto any = [&] { return controls[random.Range(0, static_cast<int>(controls.size()))]; };
  const Node* chosen = std::ranges::min({any(), any(), any()}, {}, [](const Node* node) { return tries[node->name]; });
  ++tries[chosen->name];
  return *ReachablePoint(*chosen);
}

/// Once the account is deleted the game only offers to quit, which would waste the rest of the run.
bool OffersDeletion() { return FindVisible("OnClickDeleteButton") != nullptr; }

void TapTwoAtOnce(Driver& driver) {
  constexpr int kSecondFinger = 101;
  const Vec2 first = AnyControl(driver.random), second = AnyControl(driver.random);
  driver.Touch(Kind::Down, second, kSecondFinger);
  driver.Touch(Kind::Down, first);
  driver.Touch(Kind::Up, second, kSecondFinger);
  driver.Touch(Kind::Up, first);
}

void Act(Driver& driver) {
  if (OffersDeletion()) return driver.Back();
  RandomSource& random = driver.random;
  const int roll = random.Range(0, 100);
  if (TextField::Focused() && roll < 70) {
    Input::Queue({.kind = Kind::Text, .text = kTexts[random.Range(0, static_cast<int>(std::size(kTexts)))]});
  } else if (roll < 45) {
    const Vec2 point = AnyControl(random);
    for (int taps = random.Range(0, 5) == 0 ? 2 : 1; taps > 0; --taps) driver.Tap(point);
  } else if (roll < 50) {
    TapTwoAtOnce(driver);
  } else if (roll < 62) {
    driver.Tap(AnyPoint(random));
  } else if (roll < 92) {
    const Vec2 from = AnyPoint(random), to = AnyPoint(random);
    driver.Drag(from, to, random.Range(0.05f, 0.5f));
  } else if (roll < 99) {
    Input::Queue({Kind::Back});
  } else {
    driver.Suspend(std::pow(10.f, random.Range(0.f, 5.3f)));  // From a second to two days.
  }
}

bool IsPlayOn() {
  const auto* play = Scenes::Root().FindBelow<GameControllerBase>();
  return play && !play->pause && !GameControllerBase::gameEnd && Time::scale > 0;
}

/// Mostly a moment. The longer rests let timers run out, and matches reach their end before the monkey leaves them.
void Rest(Driver& driver, double end) {
  RandomSource& random = driver.random;
  driver.Wait(random.Range(0, 40) == 0 ? random.Range(2.f, 8.f) : random.Range(0.02f, 0.4f));
  if (!IsPlayOn() || random.Range(0, 25) != 0) return;
  end = std::min(end, Time::UnscaledNow() + kLongestRest);
  while (IsPlayOn() && Time::UnscaledNow() < end) driver.Wait(0.5);
}

/// For the scene and each of its dialogs, whether it has been on screen.
using Coverage = std::map<std::string, bool>;

void NoteDialogs(const Node& node, Coverage& coverage) {
  if (node.Find<DialogOpenClose>()) coverage[Scenes::ActiveName() + "/" + node.name] |= node.IsActive();
  for (const auto& child : node.Children()) NoteDialogs(*child, coverage);
}

bool IsHome() {
  const Node* menu = FindVisible("StageSelectButton");
  return Scenes::ActiveName() == NameOf(SceneName::Title) && !SceneLoader::IsActive() && menu && ReachablePoint(*menu);
}

/// What a player who wants out does: a button that says so, the back key, or failing those whatever is offered.
void TryToLeave(Driver& driver) {
  if (OffersDeletion()) return driver.Back();
  const auto controls = ReachableControls();
  const auto exit =
      std::ranges::find_if(controls, [](const Node* node) { return node->name.ends_with("TitleButton"); });
  if (exit != controls.end()) return driver.Tap(*ReachablePoint(**exit));
  driver.random.Range(0, 3) == 0 ? driver.Tap(AnyControl(driver.random)) : driver.Back();
}

}  // namespace

void RunMonkey(Driver& driver, double seconds) {
  Coverage coverage;
  driver.ignoresQuit = true;
  for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
    Act(driver);
    Rest(driver, end);
    coverage[Scenes::ActiveName()] = true;
    NoteDialogs(Scenes::Root(), coverage);
  }
  driver.ignoresQuit = false;
  for (const auto& [name, seen] : coverage) *driver.answers << (seen ? "reached " : "missed ") << name << '\n';
}

void GoHome(Driver& driver) {
  driver.ignoresQuit = true;
  for (const double end = Time::UnscaledNow() + kLongestWayHome; !IsHome(); driver.Wait(0.6)) {
    if (Time::UnscaledNow() > end) {
      throw DriveError(fmt::format("stuck in the scene {}, which says: {}", Scenes::ActiveName(),
                                   fmt::join(Ui::VisibleTexts(), " | ")));
    }
    TryToLeave(driver);
  }
  driver.ignoresQuit = false;
}
