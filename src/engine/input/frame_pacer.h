#pragma once

#include <map>
#include <vector>

#include "engine/input/input_event.h"

/// Turns pictures that come at any rate into frames of exactly 1/60 s. Each finger's travel between two pictures is
/// spread evenly over the time between them, so that a swipe has the same speed per frame on every machine.
class FramePacer {
 public:
  static constexpr int kMaxFramesPerPicture = 5;
  using FrameEvents = std::vector<InputEvent>;

  /// Takes what happened in the `seconds` since the last call; gives the input of each frame that is now due.
  std::vector<FrameEvents> Advance(double seconds, const std::vector<InputEvent>& events);

  double SecondsToNextFrame() const;

 private:
  /// An event, due at `end`. A move travels from `from` between `start` and `end`. Times count in frames.
  struct Timed {
    InputEvent event;
    double start, end;
    Vec2 from;
  };

  void Schedule(const std::vector<InputEvent>& events, double start, double end);
  FrameEvents TakeFrame(double time);

  double now = 0;
  std::vector<Timed> timeline;
  std::map<int, Vec2> lastPositions;
};
