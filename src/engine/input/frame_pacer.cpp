/*
 * Turns the uneven time between pictures into whole game frames and spreads the input of each
 * interval over them. `now` counts frames as a fraction; every whole number it passes yields one
 * frame. Events wait in `timeline`, across calls if need be, until a frame reaches their end.
 */
#include "engine/input/frame_pacer.h"

#include <set>

#include "engine/core/time.h"

namespace {

using Kind = InputEvent::Kind;

/// A display at or very near 60 Hz gets one frame for every picture instead of a stutter now and then.
double InFrames(double seconds) {
  constexpr double kJitter = 0.05;
  // Time beyond the maximum is dropped, so a long stall is not caught up.
  const double frames = std::clamp(seconds * Time::kFramesPerSecond, 0.0, double{FramePacer::kMaxFramesPerPicture});
  return std::abs(frames - 1) < kJitter ? 1 : frames;
}

}  // namespace

std::vector<FramePacer::FrameEvents> FramePacer::Advance(double seconds, const std::vector<InputEvent>& events) {
  const double before = now;
  now += InFrames(seconds);
  Schedule(events, before, now);

  std::vector<FrameEvents> frames;
  // Going from 3.4 to 5.4 yields frames 4 and 5.
  for (auto frame = static_cast<std::int64_t>(before) + 1; frame <= static_cast<std::int64_t>(now); ++frame) {
    frames.push_back(TakeFrame(static_cast<double>(frame)));
  }
  return frames;
}

double FramePacer::SecondsToNextFrame() const { return (std::floor(now) + 1 - now) / Time::kFramesPerSecond; }

void FramePacer::Schedule(const std::vector<InputEvent>& events, double start, double end) {
  // A finger comes down at the start of the interval, travels through it and lifts at its end.
  std::map<int, std::size_t> openMoves;
  std::set<int> lifted;
  for (const InputEvent& event : events) {
    const double earliest = lifted.contains(event.finger) ? end : start;
    if (event.kind == Kind::Move) {
      const auto [move, isFirst] = openMoves.try_emplace(event.finger, timeline.size());
      // All moves of a finger in one interval share an entry: it keeps the first starting point,
      // and later moves only change its destination.
      if (isFirst) timeline.push_back({event, earliest, end, lastPositions[event.finger]});
      timeline[move->second].event.position = lastPositions[event.finger] = event.position;
    } else if (event.kind == Kind::Up) {
      timeline.push_back({event, end, end});
      openMoves.erase(event.finger);
      // A new press after a lift is placed at the interval's end, so it cannot come before that
      // lift.
      lifted.insert(event.finger);
    } else {
      timeline.push_back({event, earliest, earliest});
      if (event.kind == Kind::Down) lastPositions[event.finger] = event.position;
    }
  }
}

FramePacer::FrameEvents FramePacer::TakeFrame(double time) {
  FrameEvents events;
  for (const Timed& timed : timeline) {
    if (timed.end <= time) {
      events.push_back(timed.event);
    } else if (timed.start < time) {
      // A move from 3.4 to 5.4 is 0.3 done at frame 4 and 0.8 at frame 5; frame 6 delivers its
      // destination and removes it.
      const auto travelled = static_cast<float>((time - timed.start) / (timed.end - timed.start));
      events.push_back(timed.event);
      events.back().position = Lerp(timed.from, timed.event.position, travelled);
    }
  }
  std::erase_if(timeline, [&](const Timed& timed) { return timed.end <= time; });
  return events;
}
