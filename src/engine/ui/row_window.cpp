/*
 * Keeps a pool of row nodes and binds them to the items in the view's current range. Reset and
 * Arrange both end in Follow, which releases rows that left the range, fills rows for items that
 * entered it, then sorts and places them. Reset drops the bindings first, so that Follow fills the
 * visible items again.
 */
#include "engine/ui/row_window.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/scroll_view.h"

RowWindow::RowWindow(ScrollView& view, float rowPitch, float gap) : view(view), rowPitch(rowPitch), gap(gap) {}

void RowWindow::Reset(std::size_t newCount) {
  count = newCount;
  for (Row& row : rows) row.item.reset();
  Follow();
}

void RowWindow::Arrange() { Follow(); }

void RowWindow::Follow() {
  Node& content = GetNode();
  const float items = static_cast<float>(count);
  content.size.y = std::max(items * rowPitch - gap, 0.f);
  // The content's length is already set here, so it holds even before `build` and `fill` are
  // given.
  if (!view || !build || !fill || rowPitch <= 0) return;

  // The items that the view shows, also while it is pulled past an end.
  const float top = view->Offset();
  const float length = view->GetNode().size.y;
  const auto clampToList = [&](float place) { return static_cast<std::size_t>(std::clamp(place, 0.f, items)); };
  const std::size_t first = clampToList(std::floor(top / rowPitch));
  // With a pitch of 50, an offset of 120 and a length of 200, `first` is 2 and `end` is 7.
  const std::size_t end = clampToList(std::ceil((top + length) / rowPitch));

  for (Row& row : rows) {
    if (row.item && (*row.item < first || *row.item >= end)) row.item.reset();
  }
  for (std::size_t item = first; item < end; ++item) {
    if (std::ranges::any_of(rows, [item](const Row& row) { return row.item == item; })) continue;
    auto spare = std::ranges::find_if(rows, [](const Row& row) { return !row.item && row.node; });
    if (spare == rows.end()) spare = rows.insert(rows.end(), {build(content), std::nullopt});
    spare->item = item;
    fill(*spare->node, item);
  }
  // Rows whose node is gone must leave before the loop below dereferences them.
  std::erase_if(rows, [](const Row& row) { return !row.node; });

  // In the order of their items, so that the rows are met from the top down as in a column.
  const auto place = [](const Row& row) { return row.item.value_or(SIZE_MAX); };
  // Spare rows count as SIZE_MAX, so they come last.
  std::ranges::sort(rows, {}, place);
  const float rowLength = rowPitch - gap;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Node& node = *rows[i].node;
    if (node.SiblingIndex() != static_cast<int>(i)) node.SetSiblingIndex(static_cast<int>(i));
    if (node.IsActiveSelf() != rows[i].item.has_value()) node.SetActive(rows[i].item.has_value());
    if (!rows[i].item) continue;
    node.size = {content.size.x, rowLength};
    const float fromTop = static_cast<float>(*rows[i].item) * rowPitch + rowLength / 2;
    node.localPosition.x = 0;
    node.localPosition.y = content.size.y / 2 - fromTop;
  }
}
