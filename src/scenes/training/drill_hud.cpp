/*
 * Builds what the player sees during a drill and keeps it current with callbacks that run each
 * frame. Labels for the score, time and hint are handed to the controller, while the callbacks
 * read the controller and its checker to set bars, colours and scales. Those objects are captured
 * by reference, so they must outlive the nodes, and trainingCheck must be set before BuildDrillHud
 * runs. The countdown hangs on the canvas, outside the layer that hides with the play.
 */
#include "scenes/training/drill_hud.h"

#include "engine/anim/animator.h"
#include "engine/anim/curve.h"
#include "match/panels/start_panel.h"
#include "scenes/kit/motion.h"
#include "scenes/match/play_dialogs.h"
#include "shell/sound/play_sound.h"
#include "shell/widgets/anim_end_in_active.h"
#include "text/training.h"
#include "training/drills/training_check.h"
#include "training/training_game_controller.h"

using namespace Theme;

namespace {

constexpr Color kPlate = kNight.WithAlpha(0.92f);
/// The clock turns red for the last seconds.
constexpr float kHurryTime = 5;

/// Makes a label jump and flash whenever its text changes.
void JumpOnChange(Label& label) {
  Node& node = label.GetNode();
  auto& jump = node.Add<Animator>();
  jump.State("Rest");
  // The resting colour is copied now, so give the label its final colour before calling this. The
  // jump starts gold at 1.5 times the size and ends at that colour and size 1.
  jump.State("Jump", 0.45f, [&label, rest = label.color](float t) {
    label.GetNode().localScale = Vec3(Eased(1.5f, 1.f, t, Ease::OutBack));
    label.color = Lerp(kGold, rest, Ease::In(t));
  });
  // The lambda is mutable because it keeps the last text between frames. Going from "3" to "4"
  // plays the jump; the first text after an empty one does not, so a label does not jump when it
  // is first filled.
  EachFrame(node, [&label, &jump, shown = std::string()]() mutable {
    const std::string before = std::exchange(shown, label.GetText());
    if (!before.empty() && before != shown) jump.Play("Jump");
  });
}

/// An icon and a large number above a bar.
struct Gauge {
  Gauge(Node& parent, std::string_view icon, Color color)
      : root(AddNode(parent, "Gauge", {172, 62})),
        value(Resize(Place(AddLabel(root, {}, 32), {18, 8}), {112, 42})),
        bar(AddBar(root, {148, 8}, color, kSlate)) {
    root.Add<Box>(kPlate, 14);
    Place(AddImage(root, Icon(icon), Vec2(28), color), {-59, 7});
    bar.GetNode().Parent()->localPosition.y = -19;
  }

  // Members are initialised in the order of declaration, and value and bar are added to root, so
  // root must stay first.
  Node& root;
  Label& value;
  Box& bar;
};

void AddScore(Node& row, TrainingGameController& drill) {
  const Gauge score(row, "target", kGold);
  drill.clearCheckText = score.value;
  JumpOnChange(score.value);
  score.bar.fillAmount = 0;
  // Binds the bar itself, not the Gauge, which is a local that ends with this function.
  EachFrame(score.root, [&bar = score.bar, &check = *drill.trainingCheck] {
    // One bar serves all drills by taking the larger of the two counts.
    const auto best = static_cast<float>(std::max(check.scoreCount, check.rallyCount));
    // Each frame closes a fifth of the gap: towards 0.5 the bar goes 0, 0.1, 0.18 and so on. The
    // clamp holds it at full when the count passes the goal.
    bar.fillAmount = Lerp(bar.fillAmount, Clamp01(best / static_cast<float>(TrainingGameController::ClearCount)), 0.2f);
  });
}

void AddClock(Node& row, TrainingGameController& drill) {
  const Gauge clock(row, "clock", kSky);
  drill.timeText = clock.value;
  EachFrame(clock.root, [&bar = clock.bar, &label = clock.value, &drill] {
    const bool hurry = drill.time < kHurryTime;
    bar.fillAmount = drill.time / TrainingGameController::MaxTime;
    label.color = hurry ? kCoral : kWhite;
    // In the last seconds the label swells at each new second and settles within it: at 4.9 left
    // the fraction 0.9 cubed gives a scale of about 1.15, at 4.1 almost 1.
    label.GetNode().localScale = Vec3(1 + (hurry ? 0.2f * Ease::InCubic(glm::fract(drill.time)) : 0));
  });
}

void AddHint(Node& hud, TrainingGameController& drill) {
  Node& plate = AddRow(hud, 32, {.padding = {14, 0}, .fit = true});
  plate.Add<Box>(kPlate, 16);
  drill.trainingHintText = AddWord(Pin(plate, {.top = 82}), {}, 17, kWhite, 390);
}

Label& AddLoudLabel(Node& parent, float fontSize, Color color) {
  Label& label = Resize(AddLabel(parent, {}, fontSize, color), {400, fontSize * 1.4f});
  label.italic = true;
  // The outline grows with the font: size 110 gets a distance of 5.
  label.outline = {.color = kNight, .distance = fontSize / 22, .copies = 14};
  return label;
}

/// The hits of the rally that is running, beside the table's far end.
void AddRallyCounter(Node& hud, const TrainingCheck& check) {
  // The layer is hidden at a count of 0, so no zero is shown between rallies.
  Node& counter = AddLayerWhile(hud, "rallyCounter", [&check] { return check.rallyCount > 0; });
  Label& hits = Place(AddLoudLabel(counter, 54, kWhite), {-172, 130});
  EachFrame(counter, [&hits, &check] { hits.SetText(std::to_string(check.rallyCount)); });
  JumpOnChange(hits);
}

Node& AddCountdown(Node& hud) {
  constexpr int kBeats = static_cast<int>(TrainingGameController::kCountdownTime);
  Node& count = AddNode(hud, "startCount", {}, {0, 10});
  Label& label = AddLoudLabel(count, 110, kWhite);
  count.Add<PlaySound>(SoundName::Se::ME_TrainingStart);
  count.Add<Animator>().State("Count", kBeats, [&label](float t) {
    static const Curve scale{{0, 0}, {0.2f, 1, Ease::OutBack}, {0.85f, 1.08f}, {1, 0, Ease::In}};
    // With four beats, for example, t = 0 shows 3, t = 0.25 shows 2 and t = 0.75 leaves 0, which
    // shows the go text. The inner minimum keeps t = 1 in the last beat.
    const int left = kBeats - 1 - std::min(static_cast<int>(t * kBeats), kBeats - 1);
    label.SetText(left > 0 ? std::to_string(left) : Text::DrillGo());
    label.color = left > 0 ? kWhite : kGold;
    // The curve runs once per beat, from 0 up and back to 0, so the text changes while the label
    // has no size.
    label.GetNode().localScale = Vec3(scale(glm::fract(t * kBeats)));
  });
  count.Add<AnimEndInActive>(count.Get<Animator>());
  // Starts hidden; the controller gets the node as startCount.
  count.Hide();
  return count;
}

}  // namespace

void BuildDrillHud(Node& canvas, TrainingGameController& drill) {
  // The condition reads stageContensCheck, which BuildDrillDialogs sets, so that must have run
  // before the condition is first tested.
  Node& hud = AddLayerWhile(canvas, "hud",
                            [&drill] { return !drill.trainingEnd && !drill.stageContensCheck->GetNode().IsActive(); });
  Node& gauges = Pin(AddRow(hud, 62, {.gap = 8, .fit = true}), {.left = 12, .top = 12});
  AddScore(gauges, drill);
  AddClock(gauges, drill);
  AddHint(hud, drill);
  if (drill.menu == TrainingGameController::TrainingMenu::Rally) AddRallyCounter(hud, *drill.trainingCheck);
  AddPauseButton(hud, drill);
  drill.startCount = AddCountdown(canvas);
}
