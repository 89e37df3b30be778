#include "drive/course_player.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "data/save_data.h"
#include "drive/autoplay/autoplayer.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "shell/widgets/dialog_open_close.h"

namespace {

/// In seconds of game time: a look at the screen, how long a player takes to read what has just come up, and the
/// longest that one stage may take with all its tries.
constexpr double kGlance = 0.25, kReading = 1.5, kLongestStage = 1800;

/// What it taps when it can, first to last: the ways past an ad or a question, then the ways on in the course.
constexpr std::string_view kPlayOn[] = {"CloseInterstitial", "TutorialSkip",        "No",        "RateNeutral",
                                        "DialogPositive1",   "ContinueCancel",      "Close",     "NextLevelButton",
                                        "SceneReset",        "TrainingResetButton", "EndAction", "BattleStartButton",
                                        "StageSelectButton"};

/// Whatever is on screen, in full-screen ads and dialogs, each counted when it comes.
class Meetings {
 public:
  void Look() {
    std::set<std::string> now;
    for (const std::string_view ad : {"HouseCard", "HouseVideo"}) {
      if (FindVisible(ad)) now.insert(std::string(ad));
    }
    int dialogs = 0;
    Note(Scenes::Root(), now, dialogs);
    mostAtOnce = std::max(mostAtOnce, dialogs);
    for (const std::string& name : now) {
      if (!shown.contains(name)) ++counts[name];
    }
    shown = std::move(now);
  }

  std::string Describe(int stages) const {
    std::string dialogs;
    for (const auto& [name, count] : counts) {
      if (name != "HouseCard" && name != "HouseVideo") dialogs += fmt::format(" {} {}", name, count);
    }
    return fmt::format("stages 1 to {}: interstitials {}, videos {}, most dialogs at once {}, dialogs:{}\n", stages,
                       Count("HouseCard"), Count("HouseVideo"), mostAtOnce, dialogs);
  }

 private:
  int Count(const std::string& name) const {
    const auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
  }

  static void Note(const Node& node, std::set<std::string>& now, int& dialogs) {
    if (!node.IsActive()) return;
    if (node.Find<DialogOpenClose>() && DialogOpenClose::IsOpen(node)) {
      now.insert(Scenes::ActiveName() + "/" + node.name);
      ++dialogs;
    }
    for (const auto& child : node.Children()) Note(*child, now, dialogs);
  }

  std::map<std::string, int> counts;
  std::set<std::string> shown;
  int mostAtOnce = 0;
};

/// Taps the first control of the list that takes a touch. A name that ends the list's entry, such as "Close", stands
/// for every control whose name begins with it.
bool PlayOn(Driver& driver, const std::vector<Node*>& controls) {
  for (const std::string_view wanted : kPlayOn) {
    for (const Node* control : controls) {
      const bool matches = wanted == "Close" ? control->name.starts_with(wanted) : control->name == wanted;
      if (!matches) continue;
      if (const auto point = ReachablePoint(*control)) {
        driver.Tap(*point);
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void PlayCourse(Driver& driver, int last) {
  if (!Autoplayer::On(true)) throw DriveError("autoplay is off");
  Meetings meetings;
  int cleared = SaveData::MaxClearStage;
  double stageStart = Time::UnscaledNow(), readFrom = 0;
  std::vector<Node*> lastControls;
  // Past the last stage's exit, since that is where an interstitial may come, to the next stage's start.
  while (SaveData::MaxClearStage < last || !FindVisible("EndAction")) {
    if (SaveData::MaxClearStage != cleared) {
      cleared = SaveData::MaxClearStage;
      stageStart = Time::UnscaledNow();
    }
    if (Time::UnscaledNow() - stageStart > kLongestStage) {
      throw DriveError(fmt::format("stage {} took too long; the screen says: {}", cleared + 1,
                                   fmt::join(Ui::VisibleTexts(), " | ")));
    }
    meetings.Look();
    // What the screen offers is read before anything is tapped, and read again when it changes.
    auto controls = ReachableControls();
    if (controls != lastControls) {
      lastControls = std::move(controls);
      readFrom = Time::UnscaledNow();
    } else if (Time::UnscaledNow() - readFrom >= kReading && PlayOn(driver, lastControls)) {
      lastControls.clear();
    }
    driver.Wait(kGlance);
  }
  *driver.answers << meetings.Describe(last);
}
