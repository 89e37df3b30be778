#include "drive/autoplay/autoplayer.h"

#include "drive/autoplay/drill_tactics.h"
#include "engine/scene/scenes.h"
#include "match/ball/ball_base.h"
#include "match/flow/game_controller_base.h"
#include "match/racket/player_racket.h"

namespace {

/// Fingers that no script uses.
constexpr int kFirstFinger = 200;
constexpr Vec2 kHome(0, -1.95f);
/// The ball is hit this far in front of the racket.
constexpr float kRacketFront = 0.2f;
/// How far the racket travels, at least, before it meets the ball.
constexpr float kRunUp = 0.25f;
/// A racket that is to drop or cut the ball settles this many frames before it.
constexpr int kSettleFrames = 7;

Ref<Node> engaged;

int FramesToMeet(Vec2 step) {
  return step.y > 0 ? std::min(static_cast<int>(std::ceil(kRunUp / step.y)), kSettleFrames) : kSettleFrames;
}

}  // namespace

void Autoplayer::Engage(std::optional<Skill> skill, std::uint64_t seed) {
  if (engaged) {
    engaged->Hide();
    std::exchange(engaged, {})->Destroy();
  }
  if (!skill) return;
  engaged = Scenes::PersistentRoot().AddChild("Autoplayers");
  for (const bool isPlayer1 : {true, false})
    engaged->AddChild().Add<Autoplayer>(*skill, isPlayer1, 2 * seed + isPlayer1);
}

Autoplayer* Autoplayer::On(bool isPlayer1) {
  return engaged ? engaged->Children()[isPlayer1 ? 0 : 1]->Find<Autoplayer>() : nullptr;
}

void Autoplayer::Update() {
  if (!racket || !racket->IsRunning()) {
    Rest();
    FindRackets();
  }
  if (!RallyIsOn()) return Rest();

  if (!playing.IsRunning()) {
    hand.emplace(racket, kFirstFinger + isPlayer1);
    watcher.emplace(skill.reactionFrames);
    playing = StartRoutine(Play());
  }
  watcher->Watch(Ball(), !racket->ball->noHit);
}

void Autoplayer::FindRackets() {
  racket = nullptr;
  opponent = nullptr;
  // A search in every frame of every menu would slow a script down.
  if (Time::Frame() % 15 != 0) return;
  for (RacketBase* each : Scenes::Root().FindAllBelow<RacketBase>()) {
    if (!each->IsRunning()) continue;
    auto* steered = dynamic_cast<PlayerRacket*>(each);
    if (steered && steered->isPlayer1 == isPlayer1) {
      if (!racket) racket = steered;
    } else {
      opponent = each->GetNode();
    }
  }
}

bool Autoplayer::RallyIsOn() const {
  // The last ball of a drill counts even when its time has run out.
  if (!racket || (GameControllerBase::gameEnd && !GameControllerBase::Training)) return false;
  const GameControllerBase& controller = *racket->gameControllerBase;
  return !controller.pause && !controller.serveInterval && !racket->ball->rallyEnd;
}

void Autoplayer::Rest() {
  playing.Stop();
  hand.reset();
  swinging.reset();
}

Vec3 Autoplayer::Ball() const { return racket->Mirrored(racket->ball->Position()); }

bool Autoplayer::HasHit() const { return racket->ball->play && racket->ball->hitIsPlayer1 == isPlayer1; }

Routine Autoplayer::Play() {
  const GameControllerBase& controller = *racket->gameControllerBase;
  if (skill.servesOnly) {
    // It never touches the screen again in this rally.
    while (!controller.serve && controller.ServerIsPlayer() == isPlayer1) co_await SwipeServe(*skill.servesOnly);
    for (;;) co_await NextFrame();
  }
  while (!controller.serve && controller.ServerIsPlayer() == isPlayer1) co_await Serve();
  for (;;) co_await Return();
}

/// The serve of a player who does nothing else: a finger down low on the screen, two taps to toss, and a swipe
/// straight up the screen, which goes on past the ball and ends with the finger lifted where the racket then rests.
Routine Autoplayer::SwipeServe(Skill::ServeOnly serve) {
  constexpr float kFrom = -240;
  const float x = serve.x;
  const int frames = static_cast<int>(random.Range(9.f, 18.f));
  hand->Press({x, kFrom});
  if (isPlayer1) co_await Toss([this, x] { hand->Press({x, kFrom}); });
  for (int frame = 1; frame <= frames; ++frame) {
    co_await NextFrame();
    hand->Press({x, Lerp(kFrom, serve.endY, static_cast<float>(frame) / frames)});
  }
  co_await NextFrame();
  hand->Lift();
  co_await Seconds(0.5f);
}

Routine Autoplayer::Serve() {
  const TableSight table(isPlayer1);
  const Vec2 stance(table.Safest(random.Range(-1.f, 1.f) * skill.aimWidth * 0.7f, TableSight::kServeBounce), kHome.y);
  const float strength = random.Range(0.3f, 2.2f);
  const float aimX = table.Safest(random.Range(-1.f, 1.f) * skill.aimWidth * 0.8f, TableSight::kDeep);
  for (int frame = 0; frame < skill.reactionFrames + 10; ++frame) {
    hand->Reach(stance, skill.fingerSpeed);
    co_await NextFrame();
  }

  const Vec2 step = SwipeStep(strength, (aimX - stance.x) / 0.8f);
  if (isPlayer1 && random.Range(0, 3) == 0) co_await Toss([this, stance] { hand->Reach(stance, skill.fingerSpeed); });
  co_await Swing(step);
}

/// Taps twice where `putDown` puts the finger, and waits for the ball to come down again.
Routine Autoplayer::Toss(std::function<void()> putDown) {
  constexpr float kTapSeconds = 0.07f, kServeHeight = 1.15f;
  // Long enough for the touch that took the stance not to count as a tap.
  co_await Seconds(0.4f);
  for (int tap = 0; tap < 2; ++tap) {
    hand->Lift();
    co_await Seconds(kTapSeconds);
    putDown();
    co_await Seconds(kTapSeconds);
  }
  co_await Seconds(0.3f);
  while (Ball().y > kServeHeight) co_await NextFrame();
}

Routine Autoplayer::Return() {
  std::optional<Vec2> step;
  for (;; co_await NextFrame()) {
    const std::vector<BallWatcher::Moment> stretch = watcher->Forecast();
    if (stretch.empty() || HasHit()) {
      step.reset();
      hand->Reach(kHome, skill.fingerSpeed / 2);
      continue;
    }
    if (!step) {
      const float opponentX = opponent ? racket->Mirrored(opponent->Position()).x : 0;
      intent =
          ChooseIntent({stretch, watcher->Speed(), hand->Spot().x, opponentX, TableSight(isPlayer1)}, skill, random);
      AdaptToDrill(intent, *racket, stretch, skill.aimError * Noise(random));
    }

    const auto [ball, frames] = MeetingFor(intent.kind, stretch);
    step = StrokeStep(intent, ball);
    const int lead = FramesToMeet(*step);
    if (frames + intent.timingError <= lead) break;
    const Vec2 contact(ball.x + intent.placeError, ball.z - kRacketFront);
    hand->Reach(contact - *step * static_cast<float>(lead), skill.fingerSpeed);
  }
  swinging = intent.kind;
  co_await Swing(*step);
  swinging.reset();
  if (HasHit()) co_await FollowThrough(*step);
}

/// Moves on until the ball is hit, or for as long as anyone would try.
Routine Autoplayer::Swing(Vec2 step) {
  const int frames = step.y > 0 ? static_cast<int>(std::ceil(3 * kRunUp / step.y)) : 3 * kSettleFrames;
  for (int frame = 0; frame < frames + kSettleFrames && !HasHit(); ++frame) {
    if (frame < frames && step != Vec2(0)) hand->Swipe(step);
    co_await NextFrame();
  }
}

Routine Autoplayer::FollowThrough(Vec2 step) {
  constexpr int kFrames = 8;
  constexpr float kHook = 0.08f;
  const Vec2 hook(std::copysign(kHook, intent.aimX), 0);
  for (int frame = 0; frame < kFrames; ++frame) {
    hand->Swipe(intent.kind == StrokeKind::Curve ? hook : (step *= 0.5f));
    co_await NextFrame();
  }
  // A hook is held, since the ball bends by where the racket is.
  if (intent.kind == StrokeKind::Curve) co_await Seconds(0.4f);
}
