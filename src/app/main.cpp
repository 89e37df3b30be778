/*
 * Starts the game from the command line. RunProgram parses the options and runs the first lambda,
 * which opens the profile, loads the texts, sets up network and random numbers and opens the
 * window; what that throws goes to the second lambda, which tells the player.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/game.h"
#include "app/notices.h"
#include "app/options.h"
#include "engine/core/random.h"
#include "engine/host.h"
#include "engine/net/http.h"
#include "engine/store/profile.h"
#include "shell/text/localization.h"

int main(int argc, char** argv) {
  CLI::App commandLine("Brimtide: table tennis by touch. The mouse is a finger and Escape is the back key.",
                       "brimtide");
  // Parsing writes into these fields through references, so the object has to outlive it.
  Options options;
  options.AddTo(commandLine);

  // Shared by both lambdas: the first sets it, the second reads it.
  std::filesystem::path folder;
  return RunProgram(
      commandLine, argc, argv,
      [&] {
        folder = options.profile.empty() ? Profile::DefaultFolder() : std::filesystem::path(options.profile);
        OpenProfile(folder);
        // Before the window opens, so that a texts file that is refused is told in a notice alone.
        Localization::Load();
        Http::SetServer(options.server);
        Http::SetOffline(options.offline);
        Random::Seed(std::random_device()());
        RunInWindow(DefineGame(), {.title = "Brimtide", .icon = "art/app_icon.svg", .size = options.size});
      },
      [&](const std::exception& error) { TellWhyTheGameEnds(error, folder); });
}
