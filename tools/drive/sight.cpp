/*
 * Answers what is on the screen and where a touch would land, by asking `Ui` afresh at each call
 * and keeping no state. `ReachablePoint` tries a few points of a node against the hit test in
 * `Reaches`, and `ReachableControls` applies it to every visible node.
 */
#include "drive/sight.h"

#include "engine/core/strings.h"
#include "engine/device/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

namespace {

bool Reaches(const Node& node, Vec2 screenPoint) {
  const auto hits = Ui::HitsAt(screenPoint);
  if (hits.empty()) return false;
  const Control* own = node.Find<Control>();
  // A list is reached through its rows too.
  if (node.Find<ScrollView>()) return own->IsUsable() && hits.front()->IsWithin(node);
  const Control* touched = Ui::ControlAt(screenPoint);
  if (own) return touched == own;
  // A node without a control, such as a label on a button, also counts as reached when the touch
  // goes to the nearest control above it.
  return hits.front()->IsWithin(node) || (touched && touched == node.FindAbove<Control>());
}

}  // namespace

Node* FindVisible(std::string_view name) {
  const std::size_t colon = name.rfind(':');
  const auto index = colon == name.npos ? std::nullopt : ParseInt(name.substr(colon + 1));
  // Only a number after the last colon is an index: "a:b:2" means the third "a:b", while "a:b"
  // stays a plain name.
  if (index) name = name.substr(0, colon);

  auto nodes = Ui::VisibleNodes();
  std::erase_if(nodes, [&](const Node* node) { return node->name != name; });
  // Without an index the last match is taken; with no match that gives -1, and so null.
  const auto wanted = index.value_or(static_cast<int>(nodes.size()) - 1);
  return wanted >= 0 && wanted < std::ssize(nodes) ? nodes[wanted] : nullptr;
}

std::optional<Vec2> ReachablePoint(const Node& node) {
  // The centre first; the others are for a node that is partly clipped.
  for (const Vec2& share : {Vec2(0, 0), Vec2(0, 0.35f), Vec2(0, -0.35f), Vec2(0.35f, 0), Vec2(-0.35f, 0)}) {
    // Shares count from the centre: a node of 200 by 100 is probed up to 70 sideways and 35 up or
    // down.
    const Vec2 point = Screen::FromCanvas(Vec2(node.ToWorld(Vec3(node.size * share, 0))));
    if (Screen::Stage().Contains(point) && Reaches(node, point)) return point;
  }
  return std::nullopt;
}

std::vector<Node*> ReachableControls() {
  auto nodes = Ui::VisibleNodes();
  std::erase_if(nodes, [](const Node* node) { return !node->Find<Control>() || !ReachablePoint(*node); });
  return nodes;
}

bool IsTextVisible(std::string_view text) {
  // Part of a shown text is enough, in the same case.
  return std::ranges::any_of(Ui::VisibleTexts(),
                             [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}
