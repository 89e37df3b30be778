/*
 * Builds the plates that announce calls and serves during a match. Each is a ribbon on a hidden
 * node with one Animator state, whose length comes from the match code, so that picture and play
 * keep the same time. Showing and hiding the plates is left to their users.
 */
#include "scenes/match/calls.h"

#include "engine/anim/animator.h"
#include "engine/anim/curve.h"
#include "engine/ui/canvas.h"
#include "match/flow/judge.h"
#include "match/flow/match_controller_base.h"
#include "scenes/kit/elements.h"
#include "text/match.h"

using namespace Theme;

namespace {

/// A plate that is stamped onto the picture, and fades as its time runs out.
Node& AddCall(Node& judge, std::string name, Caption text, Color color, float width = 220) {
  // AddRibbon returns the label, but the whole plate must move and fade, so its parent is taken.
  Node& call = *AddRibbon(judge, std::move(text), {width, 76}, color).GetNode().Parent();
  call.name = std::move(name);
  call.SetLocalEuler({0, 0, 4});
  call.Add<Animator>().State("Call", Judge::kCallTime, [&call, &group = call.Add<CanvasGroup>()](float t) {
    // The plate lands from 2.2 times its size, dips to 0.94, settles at 1 and creeps up to 1.04.
    // From 0.86 of the time it swells again while the alpha falls to 0.
    static const Curve scale{{0, 2.2f}, {0.12f, 0.94f, Ease::In}, {0.22f, 1, Ease::Out}, {0.86f, 1.04f}, {1, 1.25f}};
    static const Curve alpha{{0, 0}, {0.1f, 1}, {0.86f, 1}, {1, 0}};
    call.localScale = Vec3(scale(t));
    group.alpha = alpha(t);
  });
  call.Hide();
  return call;
}

}  // namespace

Judge& BuildJudge(Node& parent, float height) {
  Node& node = AddNode(parent, "Judge", {}, {0, height});
  auto& judge = node.Add<Judge>();
  // All the calls share one spot, and the longer texts get wider plates.
  judge.outUI = AddCall(node, "outUI", Text::CallOut, kRed);
  judge.netUI = AddCall(node, "netUI", Text::CallNet, kRed);
  judge.twoBoundsUI = AddCall(node, "twoBoundsUI", Text::CallTwoBounces, kViolet, 330);
  judge.letUI = AddCall(node, "letUI", Text::CallLet, kGreen);
  judge.deuse = AddCall(node, "deuse", Text::Deuce, kOrange, 280);
  return judge;
}

Node& BuildServeBanner(Node& parent, std::string name, Caption text, Color color, float height) {
  Node& banner = AddNode(parent, std::move(name), {}, {0, height});
  Box& streak = AddBox(banner, {380, 10}, kWhite.WithAlpha(0.85f), 3);
  streak.skew = 0.16f;
  // The plate's lower edge is at -26, so the streak, drawn behind it, shows along that edge.
  streak.offset = {0, -27};
  Label& label = AddRibbon(banner, std::move(text), {330, 52}, color);
  Node& plate = *label.GetNode().Parent();

  banner.Add<Animator>().State("Sweep", MatchControllerBase::serveChengeAnimTime, [&plate, &streak](float t) {
    // The plate comes in from the left, drifts slowly from -8 to 8 so that it can be read, and
    // leaves to the right. The streak takes the negated path and crosses it the other way.
    static const Curve path{{0, -430}, {0.1f, -8, Ease::OutCubic}, {0.84f, 8}, {0.94f, 430, Ease::InCubic}};
    plate.localPosition.x = path(t);
    streak.GetNode().localPosition.x = -path(t);
  });
  banner.Hide();
  return banner;
}
