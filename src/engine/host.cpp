#include "engine/host.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "engine/input/frame_pacer.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/store/profile.h"
#include "engine/store/store.h"

namespace {

using Steady = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// Runs the frames that are due and draws in the last of them.
void RunFrames(const std::vector<FramePacer::FrameEvents>& frames, const Action& draw) {
  for (const auto& events : frames) {
    for (const InputEvent& event : events) Input::Queue(event);
    Runtime::RunFrame(&events == &frames.back() ? draw : Action());
  }
}

void Loop(Window& window) {
  std::string drawnScene, shownScene;
  const Action draw = [&] {
    Guarded(Renderer::Draw);
    drawnScene = Scenes::ActiveName();
  };
  FramePacer pacer;
  for (auto before = Steady::now(); !Runtime::TakeQuitRequest();) {
    const Window::News news = window.Poll();
    if (news.quit) return;
    if (news.lostFocus) Store::Commit();
    const auto now = Steady::now();
    const Duration elapsed = now - std::exchange(before, now);

    Runtime::SetPaused(window.IsMinimised());
    if (Runtime::IsPaused()) {
      std::this_thread::sleep_for(Duration(0.05));
    } else if (const auto frames = pacer.Advance(elapsed.count(), news.input); frames.empty()) {
      std::this_thread::sleep_for(Duration(pacer.SecondsToNextFrame()));
    } else {
      RunFrames(frames, draw);
      window.Present();
      if (std::exchange(shownScene, drawnScene) != drawnScene) Log::Info("{} is on screen", shownScene);
    }
  }
}

}  // namespace

void OpenProfile(const std::filesystem::path& folder) {
  // A write past a limit on file size then fails as on a full disk, which the store tells the player of and tries
  // again, rather than ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  Profile::Open(folder);
  Log::AlsoToFile(Profile::LogPath());
  Store::Open(Profile::StorePath());
}

void RunInWindow(const GameDefinition& game, const Window::Options& options) {
  Window window(options);
  const Speaker speaker;
  try {
    Runtime::Boot(game);
    Loop(window);
  } catch (...) {
    Store::Commit(Store::kQuitWait);
    throw;
  }
  Runtime::Shutdown();
}
