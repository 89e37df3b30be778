/*
 * Shows how to serve: a hint bar over the match and two looping gesture pictures, which the
 * tutorial dialog uses as well. The bar is always in place and only its opacity changes, decided
 * anew in each `Animate` from the controller's state and the number of serves saved. The pictures
 * drive themselves with animators on the unscaled clock, so they do not depend on the speed of the
 * game.
 */
#include "scenes/match/serve_hint.h"

#include "data/save_data.h"
#include "engine/anim/animator.h"
#include "engine/anim/curve.h"
#include "engine/ui/canvas.h"
#include "match/ball/ball_base.h"
#include "match/flow/game_controller_base.h"
#include "scenes/kit/elements.h"
#include "text/match.h"

using namespace Theme;

namespace {

constexpr float kPictureSide = 56;
constexpr float kGestureSeconds = 1.4f;
/// From the middle of the finger's drawing to its tip.
constexpr Vec2 kFingertip(-2, 13);

/// Fades its node in while the player could serve and has not.
class ServeHint : public Component {
 public:
  ServeHint(GameControllerBase& controller, CanvasGroup& group) : controller(controller), group(group) {}

  void Animate() override {
    const bool waiting = controller->ServerIsPlayer() && !controller->serve && !controller->serveInterval &&
                         !controller->pause && !controller->ball->rallyEnd;
    // Anything that ends the wait, a pause included, sets the count back to 0, so the five seconds
    // must pass in one stretch.
    waited = waiting ? waited + Time::Delta() : 0;
    // With fewer than six serves on record the hint comes at once.
    const bool wanted = waiting && (waited > kPatience || SaveData::ServeCount < kBeginnerServes);
    // Steps of 0.12 take nine calls for a full fade.
    group.alpha = MoveTowards(group.alpha, wanted ? 1 : 0, 0.12f);
  }

 private:
  static constexpr float kPatience = 5;
  static constexpr int kBeginnerServes = 6;

  Ref<GameControllerBase> controller;
  CanvasGroup& group;
  float waited = 0;
};

Node& AddPicture(Node& parent) {
  return AlignSelf(AddBox(parent, Vec2(kPictureSide), kBlue, 14).GetNode(), Align::Center);
}

Node& AddFinger(Node& picture) { return AddImage(picture, Icon("finger"), Vec2(32)).GetNode(); }

void AddStep(Node& row, Node& (*addPicture)(Node&), Caption text) {
  addPicture(row);
  Label& label = AddLabel(row, std::move(text), 16, kWhite, Align::Left);
  label.wrap = true;
  Grow(label.GetNode());
}

}  // namespace

Node& AddDoubleTapPicture(Node& parent) {
  constexpr Vec2 kRest(2, -7);
  Node& picture = AddPicture(parent);
  // The ripple is centred on the tip of the resting finger: (2, -7) + (-2, 13) = (0, 6). It is
  // added before the finger so that it lies beneath it.
  Box& ripple = Place(AddBox(picture, Vec2(30), kGold, 15), kRest + kFingertip);
  Node& finger = AddFinger(picture);
  finger.localPosition = Vec3(kRest, 0);
  picture.Add<Animator>(Animator::Clock::Unscaled)
      .State("Tap", kGestureSeconds,
             [&ripple, &finger](float t) {
               // Two taps of 0.22 each, then rest: at t = 0.33 the second tap is half done. From
               // 0.44 on the value stays 1, where the ripple is fully faded and the finger has its
               // full size.
               const float tap = t < 0.44f ? std::fmod(t / 0.22f, 1.f) : 1;
               ripple.GetNode().localScale = Vec3(0.3f + 0.7f * Ease::Out(tap));
               ripple.color.a = 1 - Ease::In(tap);
               finger.localScale = Vec3(0.85f + 0.15f * tap);
             })
      .Loop();
  return picture;
}

Node& AddSwipePicture(Node& parent) {
  Node& picture = AddPicture(parent);
  // Stands under the path of the fingertip. It reaches from -14 to 22, while the tip travels from
  // 1 to 21, and it fades out towards the bottom, where the swipe began.
  Box& trail = Place(AddBox(picture, {7, 36}, kGold, 4), {kFingertip.x, 4});
  trail.bottomColor = kGold.WithAlpha(0);
  picture.Add<Animator>(Animator::Clock::Unscaled)
      .State("Swipe", kGestureSeconds,
             [&finger = AddFinger(picture)](float t) {
               // The finger waits until 0.45, swipes up by 20 until 0.7, holds, and is back at -12
               // at 1, so the loop closes without a jump.
               static const Curve height{
                   {0, -12}, {0.45f, -12}, {0.7f, 8, Ease::OutCubic}, {0.9f, 8}, {1, -12, Ease::InOut}};
               finger.localPosition.y = height(t);
             })
      .Loop();
  return picture;
}

void BuildServeHint(Node& canvas, GameControllerBase& controller) {
  Node& hint = AddRow(canvas, 72, {.gap = 8, .padding = 8});
  hint.name = "serveHint";
  hint.Add<Box>(kNight.WithAlpha(0.78f), 20);
  Pin(hint, {.left = 26, .right = 26, .bottom = kBannerHeight + 18});
  AddStep(hint, AddSwipePicture, Text::HintSwipe);
  AddStep(hint, AddDoubleTapPicture, Text::HintToss);
  // The group is created first, at opacity 0, so the bar is unseen until the component fades it
  // in.
  hint.Add<ServeHint>(controller, hint.Add<CanvasGroup>(0.f));
}
