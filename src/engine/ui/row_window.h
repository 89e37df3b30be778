#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/layout.h"

class ScrollView;

/// Lays out a list of equal rows, of any length, on the content of a vertical scroll view with only as many row nodes
/// as the view can show at once: as the list moves, a row that leaves the view is given the place, and the item, of
/// one that comes into it. The content is as long as all the rows would be, so the view drags, coasts, comes to rest
/// and shows its bar as over a column of them all.
class RowWindow : public Layout {
 public:
  /// Builds one row under the content. Its length is set by the window.
  using Builder = std::function<Node&(Node& content)>;
  /// Shows an item in a row that the builder made.
  using Filler = std::function<void(Node& row, std::size_t item)>;

  /// Each row is `rowPitch` long, `gap` included.
  RowWindow(ScrollView& view, float rowPitch, float gap);

  Builder build;
  Filler fill;

  /// The list now holds this many items, any of which may have changed: each row in sight is filled again.
  void Reset(std::size_t count);
  std::size_t Count() const { return count; }
  /// The rows built so far, in sight or not.
  std::size_t Built() const { return rows.size(); }

  void Arrange() override;
  bool SizesNode() const override { return true; }

 private:
  struct Row {
    Ref<Node> node;
    std::optional<std::size_t> item;
  };

  /// Gives each item that lies in the view a row, and each row its place.
  void Follow();

  Ref<ScrollView> view;
  const float rowPitch, gap;
  std::size_t count = 0;
  std::vector<Row> rows;
};
