#pragma once

#include "scenes/kit/dialog.h"
#include "scenes/kit/page.h"

class OpponentPreview;
class RowHighlight;
class RowRecycler;

/// A centring list along the bottom of `body`, with just enough empty slots to fill it.
RowRecycler& AddRecyclingList(Node& body, float height, float rowPitch, float centreFromTop);

/// What the stage list and the world ranking share: the opponent panel above a centring list, whose slots are empty.
/// The page must have its footer already.
struct OpponentList {
  OpponentList(Page& page, float rowPitch, float centreFromTop);

  /// Puts the buttons that open the help and the profile in the corners beside the globe.
  void AddCornerButtons(const Dialog& help, const Dialog& profile);

  OpponentPreview& preview;
  RowRecycler& rows;
};

/// The card in a slot of that list. A tap brings it to the centre, where it slides out and lights up.
struct RowCard {
  RowCard(RowRecycler& rows, int slot, Flow flow);

  /// Has a label turn dark as the card lights up.
  void Ink(Label& label) const;
  /// The colours of its plain face, of its edge, and of its edge while it is selected.
  void Tint(Color face, Color edge, Color accent) const;

  /// A row for the content.
  Node& content;
  RowHighlight& highlight;
};

/// A gold badge that tells of a racket to be won.
Node& AddRacketBadge(Node& parent, float size);
