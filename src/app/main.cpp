#include <CLI/CLI.hpp>
#include <random>

#include "app/game.h"
#include "app/options.h"
#include "engine/core/random.h"
#include "engine/host.h"
#include "engine/net/http.h"
#include "engine/store/profile.h"
#include "shell/text/language.h"
#include "shell/text/localization.h"
#include "text/saving.h"

namespace {

/// Locks and opens the profile; a second copy of the game on it tells the player so in a window before it ends.
void OpenOnce(const std::filesystem::path& folder) {
  try {
    OpenProfile(folder);
  } catch (const Profile::InUse&) {
    Language::SetLanguage();  // With no store open, the device's.
    Window::ShowError(Text::GameAlreadyRunningTitle(), Text::GameAlreadyRunning());
    throw;
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App commandLine("Brimtide: table tennis by touch. The mouse is a finger and Escape is the back key.",
                       "brimtide");
  Options options;
  options.AddTo(commandLine);

  return RunProgram(commandLine, argc, argv, [&] {
    OpenOnce(options.profile.empty() ? Profile::DefaultFolder() : std::filesystem::path(options.profile));
    Http::SetServer(options.server);
    Http::SetOffline(options.offline);
    Random::Seed(std::random_device()());
    RunInWindow(DefineGame(), {.title = "Brimtide", .icon = "art/app_icon.svg", .size = options.size});
  });
}
