/*
 * Boots scenes, runs frames and compares the order in which hooks, routines and handlers report.
 * Probes and routines write to one shared list, which Heard returns and empties; tests often call
 * it to drop the notes of the setup. Refs, fault counts and a shared pointer's use count show what
 * the list cannot: whether objects are gone, exceptions were caught and routines were freed.
 */
#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "support/frames.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;
std::vector<std::string> Heard() { return std::exchange(heard, {}); }

/// Notes each hook that it gets.
class Probe : public Component {
 public:
  explicit Probe(std::string id) : id(std::move(id)) {}
  Action onUpdate = [] {};

  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const std::string& what) { heard.push_back(id + " " + what); }

 private:
  void Update() override {
    // Comes before the note, so a handler that throws leaves no "update" line.
    onUpdate();
    Note("update");
  }
  void LateUpdate() override { Note("late"); }
  std::string id;
};

// A plain component takes part in no phase, so the hosts below only carry routines.
static_assert(PhasesOf<Component>() == 0);

Probe& AddProbe(const std::string& id, Node& parent = Scenes::Root()) { return parent.AddChild(id).Add<Probe>(id); }
Component& AddHost() { return Scenes::Root().AddChild().Add<Component>(); }

// The parameters are taken by value because the routine's frame outlives the call; a reference to
// a temporary would dangle after the first wait.
Routine NoteAfter(Wait wait, std::string note) {
  co_await wait;
  heard.push_back(note);
}

TEST(Scene, IsBuiltWholeThenRunsEachPhaseInCreationOrder) {
  const auto build = [](Node& root) {
    // This node is older than the one of "a", but its probe is added later. The hooks follow the
    // order of the components, not of the nodes.
    Node& first = root.AddChild();
    AddProbe("a");
    first.Add<Probe>("b");
    AddProbe("hidden").GetNode().Hide();
    heard.emplace_back("built");
  };
  Runtime::Boot({.scenes = {{"Only", build}}});
  // No hook runs until the build function has returned, and the hidden probe gets none.
  EXPECT_THAT(Heard(), ElementsAre("built", "a awake", "a enable", "b awake", "b enable"));

  Component& host = AddHost();
  // Started first but finished last, since it waits until the frame has been drawn.
  host.StartRoutine(NoteAfter(EndOfFrame(), "end of frame"));
  host.StartRoutine(NoteAfter(Seconds(0), "routine"));
  Runtime::RunFrame([] { heard.emplace_back("draw"); });
  EXPECT_THAT(Heard(), ElementsAre("a start", "b start", "a fixed", "b fixed", "a update", "b update", "routine",
                                   "a late", "b late", "draw", "end of frame"));
}

TEST(Scene, AnObjectDestroyedInsideItsOwnCallbackLivesToTheEndOfTheFrame) {
  Ref<Probe> probe = AddProbe("a");
  Ref<Node> child = probe->GetNode().AddChild();
  probe->onUpdate = [&] {
    // Four requests, some repeated and one for a child of a node that is going anyway, must still
    // give one disable and one destroy, after the late phase of the same frame.
    probe->Remove();
    probe->GetNode().Destroy();
    probe->GetNode().Destroy();
    child->Destroy();
  };
  const auto late = probe->WhileAlive([] { heard.emplace_back("late reply"); });
  Heard();
  RunFrames(2);
  // The wrapped callback outlives the probe and then does nothing.
  late();
  EXPECT_THAT(Heard(), ElementsAre("a start", "a fixed", "a update", "a late", "a disable", "a destroy"));
  EXPECT_FALSE(probe);
  EXPECT_FALSE(child);
  EXPECT_THROW(*probe, std::logic_error);
}

TEST(Scene, AnExceptionInOneCallbackLeavesTheOthersRunning) {
  AddProbe("a").onUpdate = [] { throw std::runtime_error("expected"); };
  AddProbe("b");
  RunFrames(1);
  // Only "b" is looked for, among the notes that the failing probe makes in its other phases.
  EXPECT_THAT(Heard(), testing::Contains("b update"));
  EXPECT_EQ(Faults::Count(), 1);
}

TEST(Scene, ALoadWaitsForTheEndOfTheFrameAndSparesWhatPersists) {
  Runtime::Boot({.scenes = {{"First", [](Node&) {}}, {"Second", [](Node& root) { AddProbe("new", root); }}}});
  Ref<Probe> kept = AddProbe("kept"), lost = AddProbe("lost");
  kept->GetNode().Persist();
  // Tied to an object that the load destroys, so it must be gone before the handlers are called.
  Scenes::loaded.Add(*lost, [](const std::string&) { heard.emplace_back("stale handler"); });
  Scenes::loaded.Add(*kept, [](const std::string& name) { heard.push_back(name); });
  Scenes::Load("Second");
  // An unknown name must not replace the load that is already asked for.
  Scenes::Load("Nowhere");
  EXPECT_EQ(Scenes::ActiveName(), "First");
  // Emptying the list while drawing leaves only what comes after it, which shows that the load
  // waits for the picture.
  Runtime::RunFrame([] { Heard(); });
  EXPECT_THAT(Heard(), ElementsAre("lost disable", "lost destroy", "new awake", "new enable", "Second"));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
}

TEST(Scene, APoseSurvivesAChangeOfParent) {
  Node& turned = Scenes::Root().AddChild();
  turned.SetLocalEuler({30, 200, 350});
  turned.localScale = Vec3(2);
  EXPECT_LT(glm::distance(turned.LocalEuler(), Vec3(30, 200, 350)), 1e-2);
  EXPECT_LT((turned.Rotation() * Vec3(0, 0, 1)).y, 0) << "positive pitch looks down";

  Node& node = Scenes::Root().AddChild();
  node.localPosition = {1, 2, 3};
  node.SetParent(turned, true);
  // The node keeps its place and unit size in the world: local (1, 0, 0) ends one unit beyond (1,
  // 2, 3), although the new parent is turned and scaled by 2.
  EXPECT_LT(glm::distance(Vec3(node.WorldMatrix() * Vec4(1, 0, 0, 1)), Vec3(2, 2, 3)), 1e-4);
}

Routine HideOwnNode(Ref<Node> node, std::shared_ptr<int> local) {
  co_await NextFrame();
  // Hiding stops the node's routines, this one included, and showing it again does not revive
  // them. The frame must still last until the next wait, because the code below reads a parameter
  // that lives in it.
  node->Hide();
  node->Show();
  heard.push_back(std::to_string(*local));
  co_await NextFrame();
  heard.emplace_back("resumed");
}

TEST(Routine, ThatHidesItsOwnNodeRunsToItsNextWaitAndNoFurther) {
  Component& host = AddHost();
  const auto local = std::make_shared<int>(7);
  const RoutineHandle handle = host.StartRoutine(HideOwnNode(host.GetNode(), local));
  RunFrames(3);
  EXPECT_THAT(Heard(), ElementsAre("7"));
  EXPECT_FALSE(handle.IsRunning());
  // The routine held the second reference, so a count of 1 shows that its frame has gone.
  EXPECT_EQ(local.use_count(), 1) << "its frame is freed";
}

TEST(Routine, WaitsLastWholeFramesAndOnlyGameTimeIsHeldByAPause) {
  const struct {
    float seconds;
    int frames;
  } cases[] = {{0, 1}, {0.1f, 6}, {0.2f, 12}, {2.5f, 150}};
  // At 60 frames a second 0.1 is six frames, and a wait of 0 still takes one. 0.1f lies slightly
  // above a tenth, so a careless comparison could wait for a seventh.
  for (auto [seconds, frames] : cases) {
    AddHost().StartRoutine(NoteAfter(Seconds(seconds), "done"));
    RunFrames(frames - 1);
    EXPECT_THAT(Heard(), IsEmpty()) << seconds;
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("done")) << seconds;
  }

  Time::scale = 0;
  AddHost().StartRoutine(NoteAfter(Seconds(0.1f), "scaled"));
  AddHost().StartRoutine(NoteAfter(RealSeconds(0.1f), "real"));
  RunSeconds(1);
  EXPECT_THAT(Heard(), ElementsAre("real"));
}

Routine Fail() {
  co_await NextFrame();
  throw std::runtime_error("expected");
}

Routine Outer() {
  heard.emplace_back("begun");
  co_await NoteAfter(NextFrame(), "inner");
  co_await Fail();
  heard.emplace_back("past the failure");
}

TEST(Routine, RunsOthersInsideItAndEndsWithTheirException) {
  AddHost().StartRoutine(Outer());
  // Starting a routine runs it at once up to its first wait.
  EXPECT_THAT(Heard(), ElementsAre("begun"));
  RunFrames(5);
  EXPECT_THAT(Heard(), ElementsAre("inner"));
  // The exception passes from the inner routine through the outer one and is counted once, not
  // once for each.
  EXPECT_EQ(Faults::Count(), 1);
}

}  // namespace
