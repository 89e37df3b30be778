#pragma once

#include <vector>

#include "engine/ui/geometry.h"

class Node;

/// One walk over interface trees, which arranges them and lists their shown nodes in drawing order.
/// Drawing and hit tests both read it, so they cannot disagree. It is good until the end of the frame.
class Survey {
 public:
  struct Entry {
    Node* node = nullptr;
    Affine toCanvas;
    Extent clip;
    /// The entry of the nearest clipping ancestor, or -1.
    int clipper = -1;
    float alpha = 1;
    bool blocksTouches = true;
  };

  enum class Canvases { Backdrops, Overlays, All };

  explicit Survey(Canvases which = Canvases::All);
  explicit Survey(Node& root);

  const std::vector<Entry>& Entries() const { return entries; }
  /// Every node that takes a touch at a point of the canvas, the topmost first.
  std::vector<Node*> HitsAt(Vec2 point) const;

 private:
  void Visit(Node& node, Entry entry);
  void VisitRoot(Node& root);
  void VisitChildren(const Entry& parent, bool areArranged);
  bool Covers(const Entry& entry, Vec2 point) const;

  std::vector<Entry> entries;
};
