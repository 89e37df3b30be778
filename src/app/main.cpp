#include <CLI/CLI.hpp>
#include <random>

#include "app/game.h"
#include "app/options.h"
#include "engine/core/random.h"
#include "engine/host.h"
#include "engine/net/http.h"
#include "engine/store/profile.h"

int main(int argc, char** argv) {
  CLI::App commandLine("Brimtide: table tennis by touch. The mouse is a finger and Escape is the back key.",
                       "brimtide");
  Options options;
  options.AddTo(commandLine);

  return RunProgram(commandLine, argc, argv, [&] {
    OpenProfile(options.profile.empty() ? Profile::DefaultFolder() : std::filesystem::path(options.profile));
    Http::SetServer(options.server);
    Http::SetOffline(options.offline);
    Random::Seed(std::random_device()());
    RunInWindow(DefineGame(), {.title = "Brimtide", .icon = "art/app_icon.svg", .size = options.size});
  });
}
