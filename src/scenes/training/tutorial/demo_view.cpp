/*
 * Builds the tutorial's demo from two trees: a hidden node that holds the demo racket and its
 * camera, and a canvas layer with the window, the caption and the buttons. The camera draws only
 * into the rectangle of the window, and a wide border dims what lies around it. Inside the window
 * a component projects the racket through that same camera each frame, so the drawn finger keeps
 * to the racket. DemoController gets links to both trees. BuildDemo needs a controller that
 * already has its main camera, player and ball.
 */
#include "scenes/training/tutorial/demo_view.h"

#include <deque>

#include "engine/anim/animator.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/page.h"
#include "scenes/match/court.h"
#include "scenes/match/court_values.h"
#include "scenes/training/tutorial/demo_motions.h"
#include "shell/widgets/blur.h"
#include "training/rackets/demo_player_racket.h"
#include "training/training_game_controller.h"
#include "training/tutorial/demo_controller.h"
#include "training/tutorial/lessons.h"

using namespace Theme;

namespace {

constexpr Vec2 kWindowSize(380, 460), kWindowCentre(0, 68);
constexpr float kFrameWidth = 7, kShadeWidth = 240;

/// Draws the finger that would steer the racket as the demo moves it, and the trace of its swipe.
class FingerMark : public Component {
 public:
  FingerMark(const Node& racket, const Camera& camera) : racket(racket), camera(camera) {}

  void OnAttach() override {
    for (int i = 0; i < kTraceFrames; ++i) {
      trace.push_back(&AddBox(GetNode(), {}, Lerp(kGold, kOrange, Age(i)), kTraceWidth).GetNode());
    }
    finger = &AddNode(GetNode(), "Finger");
    AddBox(*finger, Vec2(34), kGold.WithAlpha(0.5f), 17).borderWidth = 2;
    Place(AddImage(*finger, Icon("finger"), Vec2(72), kNight.WithAlpha(0.55f)), kFromTip + Vec2(2, -3));
    Place(AddImage(*finger, Icon("finger"), Vec2(72)), kFromTip);
  }

  // Without this, a new showing would begin with a trace from the spot where the last one ended.
  void OnEnable() override { points.clear(); }

  void LateUpdate() override {
    // The finger marks the spot at touch height, so only the racket's x and z count and its own
    // height is ignored.
    const Vec3 under(racket.Position().x, CourtValues::kTouchHeight, racket.Position().z);
    // The mark is a child of the window, so canvas positions are made relative to the window's
    // centre: the canvas point (0, 68) becomes (0, 0).
    points.push_front(Screen::ToCanvas(camera.WorldToScreenPoint(under)) - kWindowCentre);
    // Forty spans need 41 points. Right after a clear, the one new point fills the whole list and
    // all spans have no length; later the resize drops the oldest point.
    points.resize(kTraceFrames + 1, points.back());
    finger->localPosition = Vec3(points.front(), 0);
    // Spans get thinner with age: at i = 20 the age is 0.5 and the width 6.5.
    for (int i = 0; i < kTraceFrames; ++i) Span(*trace[i], points[i], points[i + 1], kTraceWidth * (1 - Age(i)));
  }

 private:
  static constexpr int kTraceFrames = 40;
  static constexpr float kTraceWidth = 13;
  /// From the fingertip to the middle of the drawing.
  static constexpr Vec2 kFromTip{4.5f, -29};

  static float Age(int frame) { return static_cast<float>(frame) / kTraceFrames; }

  static void Span(Node& line, Vec2 from, Vec2 to, float width) {
    line.localPosition = Vec3((from + to) / 2.f, 0);
    // The added width makes neighbouring spans overlap at their joints, and leaves a square of
    // `width` when both points are the same.
    line.size = {glm::distance(from, to) + width, width};
    line.SetLocalEuler({0, 0, std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg});
  }

  const Node& racket;
  const Camera& camera;
  Node* finger = nullptr;
  std::vector<Node*> trace;
  std::deque<Vec2> points;
};

DemoPlayerRacket& AddDemoRacket(Node& demo, TrainingGameController& controller) {
  auto& racket = demo.AddChild("DemoPlayerRacket").Add<DemoPlayerRacket>();
  EquipPlayerRacket(racket, *controller.mainCamera, {.controller = controller});
  racket.ball = controller.ball;
  racket.playerAnimator = AnimateDemoRacket(racket);
  return racket;
}

Camera& AddDemoCamera(Node& demo) {
  Node& stand = demo.AddChild("CameraStand");
  stand.localPosition = {0, 0.2f, -0.7f};
  Node& eye = stand.AddChild("DemoCamera");
  eye.SetLocalEuler({33, 0, 0});

  constexpr Vec2 kCanvas(Screen::kCanvasWidth, Screen::kCanvasHeight);
  // The canvas has its origin in the middle, the viewport counts fractions from a corner. On a
  // canvas 800 high, for example, the window's height is 460 / 800 = 0.575 and its lower edge 0.5
  // + 0.085 - 0.2875 = 0.2975.
  const Vec2 size = kWindowSize / kCanvas, corner = 0.5f + kWindowCentre / kCanvas - size / 2.f;
  auto& camera = eye.Add<Camera>(52.f);
  camera.viewport = {corner.x, corner.y, size.x, size.y};
  camera.order = 1;
  return camera;
}

void AddWindow(Node& layer, DemoController& demo, const Camera& camera) {
  Node& window = AddNode(layer, "DemoWindow", kWindowSize, kWindowCentre);
  window.Add<Clip>();
  window.Add<FingerMark>(demo.demoPlayerRacket->GetNode(), camera);

  // A border as wide as the screen dims all but the window.
  Box& shade = Place(AddBox(layer, kWindowSize + 2 * kShadeWidth, kNight.WithAlpha(0), 0), kWindowCentre);
  shade.borderWidth = kShadeWidth;
  shade.borderColor = kNight.WithAlpha(0.6f);

  Box& frame = Place(AddBox(layer, kWindowSize + 1.5f * kFrameWidth, kMist.WithAlpha(0), 16), kWindowCentre);
  // The frame is 10.5 larger than the window but its border takes 14 off, so it covers the
  // window's edge by 1.75 on each side.
  frame.borderWidth = kFrameWidth;
  frame.borderColor = kMist;
  const Action replay = [&demo] { demo.NextDemoPlay(); };
  Pin(IconButton(frame.GetNode(), "NextDemoPlay", Icon("retry"), replay).Root(), {.left = 16, .bottom = 16});

  Label& name = AddRibbon(frame.GetNode(), {}, {240, 50}, kBlue);
  // The label sits inside the ribbon, so it is the parent that has to be pinned.
  Pin(*name.GetNode().Parent(), {.top = -22});
  EachFrame(window, [&name] { name.SetText(kLessons.at(TrainingGameController::TutorialNumber).name()); });
}

void AddCaption(Node& layer, DemoController& demo) {
  Node& card = AddNode(layer, "Caption", {392, 76}, {0, -218});
  DressAsCard(card, kRadius);
  Label& caption = AddLabel(card, {}, 20, kInk);
  caption.wrap = true;
  Fill(caption.GetNode(), {16, 6});
  demo.demoText = caption;
}

}  // namespace

DemoController& BuildDemo(Node& root, Node& canvas, TrainingGameController& controller) {
  Node& node = root.AddChild("tutorialDemoObje");
  node.Hide();
  DemoPlayerRacket& racket = AddDemoRacket(node, controller);
  const Camera& camera = AddDemoCamera(node);

  auto& demo = node.Add<DemoController>();
  demo.trainingGameController = controller;
  demo.playerRacket = controller.player;
  // AddWindow reads this link to find the racket's node, so it must be set first.
  demo.demoPlayerRacket = racket;
  demo.demoCamera = camera.GetNode();
  // The blur goes on the main camera only; the demo's own camera has none.
  demo.cameraBlur = controller.mainCamera->mainCamera->GetNode().Add<Blur>();

  // A tap on the layer itself does the same as the button below.
  const Action dismiss = [&demo] { demo.Disable(); };
  Node& layer = AddTouchFilter(canvas, "playDemoUis");
  layer.Add<Button>(dismiss);
  demo.playDemoUis = layer;
  AddWindow(layer, demo, camera);
  AddCaption(layer, demo);
  PushButton goOn(layer, "Disable", {}, Tone::Primary, dismiss);
  Pulse(goOn.Sized({300, 62}).At({0, -305}).Root());
  demo.nextTutorialText = goOn.Title();
  return demo;
}
