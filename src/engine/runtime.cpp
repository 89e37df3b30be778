/*
 * Drives the game through a few static entry points that a host calls. `RunFrame` fixes the order
 * in which the clock, input, component phases, routines and drawing follow one another. It leaves
 * destruction and scene changes to the end, when no phase is still walking the objects that they
 * free.
 */
#include "engine/runtime.h"

#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/scene/routines.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/ui/ui.h"

void Runtime::Boot(const GameDefinition& game, int firstScene) {
  Scenes::SetList(game.scenes);
  for (const Action& hook : game.beforeFirstScene) Guarded(hook);
  Scenes::Load(firstScene);
  // `Load` only notes the request, and no frame has ended yet to carry it out.
  Scenes::LoadPending();
  for (const Action& hook : game.afterFirstScene) Guarded(hook);
}

void Runtime::RunFrame(const Action& draw) {
  World& world = World::Get();
  // Goes up first, since a routine's wait is never due in the frame in which it began.
  ++Time::frame;
  Time::frameScale = IsCovered() ? 0 : Time::scale;
  Time::scaledFrames += Time::frameScale;

  Http::Poll();
  Input::BeginFrame();
  GiveBackKeyToCover();
  Ui::Dispatch();

  world.RunStarts();
  RunFixedSteps();
  world.Run(Phase::Update);
  Routines::ResumeDue();
  world.Run(Phase::Animate);
  world.Run(Phase::LateUpdate);

  world.RunStarts();  // What was first shown during this frame is never drawn unstarted.
  if (draw) draw();

  Routines::ResumeEndOfFrame();
  world.DestroyDoomed();
  Scenes::LoadPending();
  Store::EndFrame();
}

void Runtime::GiveBackKeyToCover() {
  if (!IsCovered() || !Input::BackPressed()) return;
  Input::ConsumeBack();
  Guarded(Action(coverBack));  // A copy, since it may uncover the game.
}

void Runtime::RunFixedSteps() {
  if (IsCovered()) return;
  // At a scale of 0.5 a step falls in every second frame, at 2 each frame takes two; a remainder
  // carries over.
  for (fixedStepsOwed += Time::scale; fixedStepsOwed >= 1; fixedStepsOwed -= 1) {
    World::Get().Run(Phase::FixedUpdate);
    Physics::Step();
  }
}

void Runtime::SetPaused(bool now) {
  if (std::exchange(paused, now) == now) return;
  if (paused) Input::CancelTouches();
  World::Get().Broadcast([](Component& component) { component.OnApplicationPause(paused); });
  if (paused) Store::Commit();
}

void Runtime::Shutdown() {
  World::Get().Broadcast([](Component& component) { component.OnApplicationQuit(); });
  Store::Commit(Store::kQuitWait);
}
