/*
 * Gives UI tests a canvas to build on and finger gestures made of single input events. The
 * gestures all end in Send, which queues one event and runs one frame, so a gesture takes as many
 * frames as it has events.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "support/frames.h"

/// An empty canvas in a window with bars at its sides, and fingers that go through the real input queue.
class UiTest : public testing::Test {
 protected:
  UiTest() { Screen::Resize(600, 800); }
  // Runs after the test body, so a test that provokes faults must have set expectedFaults by then.
  ~UiTest() override { EXPECT_EQ(Faults::Count(), expectedFaults); }

  static Node& AddCanvas(int sortOrder) { return Scenes::Root().AddChild("Canvas").Add<Canvas>(sortOrder).GetNode(); }

  static Node& AddNode(Node& parent, Vec2 size = {}, Vec2 position = {}) {
    Node& node = parent.AddChild();
    node.size = size;
    node.localPosition = Vec3(position, 0);
    return node;
  }

  static void Send(InputEvent event) {
    // Tests give points in canvas units, and the queue gets them in the screen's.
    event.position = Screen::FromCanvas(event.position);
    Input::Queue(event);
    RunFrames(1);
  }
  static void Down(Vec2 point, int finger = 0) { Send({InputEvent::Kind::Down, finger, point}); }
  static void Move(Vec2 point, int finger = 0) { Send({InputEvent::Kind::Move, finger, point}); }
  static void Up(Vec2 point, int finger = 0) { Send({InputEvent::Kind::Up, finger, point}); }
  static void Tap(Vec2 point) {
    Down(point);
    Up(point);
  }
  /// Leaves the finger down.
  static void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Down(from);
    // Counting from 1 to `frames` makes the last move end exactly on `to`.
    for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / frames));
  }

  Node& canvas = AddCanvas(0);
  int expectedFaults = 0;
};
