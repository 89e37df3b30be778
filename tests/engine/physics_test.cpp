/*
 * Builds small scenes of balls, boards and zones, runs them for whole frames and compares the
 * contacts, speeds and poses that come out. Nodes made by AddNode carry a Listener, whose
 * callbacks write to one shared list, so a contact between two of them gives a line from either
 * side. Heard hands that list over and empties it, so a check sees only what came since the last
 * one.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "support/frames.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;
std::vector<std::string> Heard() { return std::exchange(heard, {}); }

/// Notes each contact of its node.
class Listener : public Component {
 public:
  Action onContact = [] {};

  void OnCollisionEnter(Collider& other) override { Note("hits", other); }
  void OnCollisionExit(Collider& other) override { Note("leaves", other); }
  void OnTriggerEnter(Collider& other) override { Note("meets", other); }
  void OnTriggerExit(Collider& other) override { Note("passes", other); }

 private:
  void Note(const std::string& what, const Collider& other) {
    heard.push_back(GetNode().tag + " " + what + " " + other.Tag());
    // Runs after the line is written, so a handler that switches off or destroys its own node
    // cannot lose the note.
    onContact();
  }
};

Node& AddNode(const std::string& tag, Vec3 position) {
  Node& node = Scenes::Root().AddChild();
  node.tag = tag;
  node.localPosition = position;
  node.Add<Listener>();
  return node;
}

// Gravity is off so that a ball keeps its speed; the tests about resting turn it on. The radius of
// 0.02 is also the height of the centre when the ball lies on a board.
RigidBody& AddBall(Vec3 position, Vec3 velocity = {}) {
  Node& node = AddNode("ball", position);
  node.Add<SphereCollider>(0.02f);
  RigidBody& body = node.Add<RigidBody>(0.0032f);
  body.useGravity = false;
  body.SetVelocity(velocity);
  return body;
}

/// A thin board whose top is at height 0.
BoxCollider& AddBoard(float x = 0, float z = 0, float side = 2) {
  BoxCollider& board = AddNode("board", {x, -0.015f, z}).Add<BoxCollider>(Vec3(side, 0.03f, side));
  board.bounce = 0.8f;
  return board;
}

BoxCollider& AddZone(Vec3 position, Vec3 size) {
  BoxCollider& zone = AddNode("zone", position).Add<BoxCollider>(size);
  zone.isTrigger = true;
  return zone;
}

TEST(Physics, ABallBouncesOnceAndAlikeAtAnySpeedAlsoOnTheSeamsOfTiles) {
  // Four tiles of side 1 meet at the origin, with seams along x = 0 and z = 0.
  for (const float x : {-0.5f, 0.5f}) {
    for (const float z : {-0.5f, 0.5f}) AddBoard(x, z, 1);
  }
  RigidBody& ball = AddBall({});
  RandomSource random;
  for (int shot = 0; shot < 1500; ++shot) {
    const Vec3 heading(random.Range(-1.f, 1.f), random.Range(-1.f, -0.4f), random.Range(-1.f, 1.f));
    const Vec3 velocity = glm::normalize(heading) * random.Range(1.f, 15.f);
    // The centre at the moment of touching: one radius up and within 0.03 of the corner of the
    // four tiles, so a shot may touch several at once.
    const Vec3 landing(random.Range(-0.03f, 0.03f), 0.02f, random.Range(-0.03f, 0.03f));
    // Backs up by 0.01 to 0.03 seconds of flight. At 60 steps a second that is 0.6 to 1.8 steps,
    // so the impact falls at varying points within a step.
    ball.GetNode().localPosition = landing - velocity * random.Range(0.01f, 0.03f);
    ball.SetVelocity(velocity);
    RunFrames(4);

    // Only the vertical part is turned round and damped: (3, -5, 0) must leave as (3, 4, 0).
    ASSERT_LT(glm::distance(ball.Velocity(), velocity * Vec3(1, -0.8f, 1)), 0.01f) << "shot " << shot;
    ASSERT_THAT(Heard(), ElementsAre("ball hits board", "board hits ball", "ball leaves board", "board leaves ball"))
        << "shot " << shot;
  }
}

TEST(Physics, ABallAtRestKeepsOneContactUntilItsBoardIsSwitchedOff) {
  BoxCollider& board = AddBoard();
  RigidBody& ball = AddBall({0, 0.0205f, 0});
  ball.useGravity = true;
  RunSeconds(1);
  EXPECT_THAT(Heard(), ElementsAre("ball hits board", "board hits ball"));
  EXPECT_NEAR(ball.GetNode().Position().y, 0.02f, 0.002f);

  board.SetEnabled(false);
  RunSeconds(1);
  // Switching a collider off ends its contacts without any exit call.
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_LT(ball.GetNode().Position().y, -4);
}

TEST(Physics, ASurfaceIsTouchedWhenFirstMetWhateverElseHoldsTheBallAndOnePieceOfAGapIs) {
  // A wall stands on the board, and the ball comes down leaning on it.
  AddBoard(0, 0, 1);
  AddNode("wall", {0, 0.1f, 0.005f}).Add<BoxCollider>(Vec3(1, 0.2f, 0.01f)).bounce = 0.1f;
  // Starts 0.0001 short of the wall and 0.0005 above the board, so the wall is met first and must
  // not hide the later meeting with the board.
  RigidBody& leaning = AddBall({0, 0.0205f, -0.0201f}, {0, 0, 0.02f});
  leaning.useGravity = true;
  RunSeconds(1);
  EXPECT_THAT(Heard(), ElementsAre("ball hits wall", "wall hits ball", "ball hits board", "board hits ball"));
  leaning.GetNode().Destroy();
  RunFrames(1);
  // Drops whatever was noted up to the removal, so that the second half starts with an empty list.
  Heard();

  // Two boards a little less than the ball's width apart hold it by their edges.
  AddBoard(-0.519f, -1, 1);
  // The inner edges lie at x = -0.019 and 0.019, a gap of 0.038 for a ball 0.04 wide. Its centre
  // can sink to the root of 0.02² - 0.019², about 0.006, which is still above zero.
  AddBoard(0.519f, -1, 1);
  RigidBody& held = AddBall({0, 0.03f, -1});
  held.useGravity = true;
  RunSeconds(1);
  EXPECT_THAT(Heard(), ElementsAre("ball hits board", "board hits ball"));
  EXPECT_GT(held.GetNode().Position().y, 0);
}

TEST(Physics, ForcesGatherActForOneWholeStepAndMustBeFinite) {
  RigidBody& ball = AddBall({});
  ball.AddForce({0.0032f, 0, 0});
  ball.AddForce({0.0064f, 0, 0});
  ball.AddForce({NAN, 0, 0});
  ball.SetVelocity({0, INFINITY, 0});

  Time::scale = 0;
  RunFrames(3);
  // No step passes while the scale is 0, so the gathered forces wait for the next one. The
  // infinite velocity was ignored.
  EXPECT_EQ(ball.Velocity(), Vec3(0));

  Time::scale = 1;
  RunFrames(3);
  // Force 0.0096 on mass 0.0032 gives an acceleration of 3, for one step. The 3 is not the number
  // of frames: a force that stayed for all three would give 9 * kStep.
  EXPECT_LT(glm::distance(ball.Velocity(), Vec3(3 * Time::kStep, 0, 0)), 1e-5f);
}

TEST(Physics, ContactsWithinOneStepArriveInTheOrderInWhichTheyHappened) {
  AddBoard();
  AddZone({0, 0.1f, 0}, {1, 0.01f, 1});
  // At speed 10 a step covers 0.167. The centre meets the zone at height 0.125, leaves it at 0.075
  // and hits the board at 0.02; the rebound ends near 0.057, too low to meet the zone again.
  AddBall({0, 0.14f, 0}, {0, -10, 0});
  RunFrames(1);
  EXPECT_THAT(Heard(), ElementsAre("ball meets zone", "zone meets ball", "ball passes zone", "zone passes ball",
                                   "ball hits board", "board hits ball", "ball leaves board", "board leaves ball"));
}

TEST(Physics, ATriggerFollowsItsParentsPoseAndScale) {
  Node& arm = Scenes::Root().AddChild();
  AddZone({0, 0, 1}, Vec3(0.1f)).GetNode().SetParent(arm);
  AddBall({2.1f, 0, 0});
  arm.SetLocalEuler({0, 90, 0});
  RunFrames(1);
  EXPECT_THAT(Heard(), IsEmpty());

  // The turn put the zone at x = 1. The scale moves it to 2 and doubles its side to 0.2, so it
  // reaches 2.1; with an unscaled side it would end at 2.05, short of the ball's edge at 2.08.
  arm.localScale = Vec3(2);
  RunFrames(2);
  EXPECT_THAT(Heard(), ElementsAre("ball meets zone", "zone meets ball"));
}

TEST(Physics, AZoneThatSwitchesItselfOffHearsOnlyItsFirstVisitor) {
  BoxCollider& zone = AddZone({}, Vec3(1));
  zone.GetNode().Get<Listener>().onContact = [&] {
    zone.SetEnabled(false);
    zone.GetNode().Destroy();
  };
  AddBall({}).isKinematic = true;
  // This ball starts inside the zone too, but the zone is switched off during the first ball's
  // contact, which must silence this one and the exits.
  AddBall({0.2f, 0, 0});
  RunFrames(3);
  EXPECT_THAT(Heard(), ElementsAre("ball meets zone", "zone meets ball"));
}

TEST(Physics, ABoxFallsOnlyWhileItHasABodyAndComesToRestOnABoard) {
  AddBoard().bounce = 0.3f;
  Node& piece = AddNode("piece", {0, 1, 0});
  piece.Add<BoxCollider>(Vec3(0.1f));
  RigidBody& first = piece.Add<RigidBody>(0.0001f);
  RunSeconds(0.2f);
  first.Remove();
  RunFrames(1);
  const float height = piece.Position().y;
  EXPECT_LT(height, 0.85f);
  RunSeconds(1);
  // Compared exactly, since without a body nothing may move the piece at all.
  EXPECT_EQ(piece.Position().y, height);

  piece.Add<RigidBody>(0.0001f);
  RunSeconds(3);
  EXPECT_NEAR(piece.Position().y, 0.06f, 0.03f);
}

TEST(Physics, ARayFindsTheNearestColliderOfItsLayers) {
  AddBoard().GetNode().layer = 3;
  AddZone({0, 1, 0}, {2, 0.2f, 2}).GetNode().layer = 4;
  const Ray down{{0.5f, 5, 0}, {0, -1, 0}};
  EXPECT_NEAR(Physics::Raycast(down, 1 << 3).value().y, 0, 1e-5f);
  // A mask has one bit for each layer. With bit 4 added, the zone's top at 1 + 0.1 stops the ray
  // before the board does, although the zone is a trigger; a mask of 1 asks for layer 0 alone.
  EXPECT_NEAR(Physics::Raycast(down, 1 << 3 | 1 << 4).value().y, 1.1f, 1e-5f);
  EXPECT_FALSE(Physics::Raycast(down, 1));
  EXPECT_FALSE(Physics::Raycast({{0.5f, 5, 0}, {0, 1, 0}}, 1 << 3));
}

}  // namespace
