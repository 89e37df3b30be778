#pragma once

#include <filesystem>

#include "engine/device/window.h"
#include "engine/runtime.h"

/// Locks the profile folder, and opens the log and the store in it.
void OpenProfile(const std::filesystem::path& folder);

/// Plays the game in a window, with sound, until it is closed or asks to quit.
void RunInWindow(const GameDefinition& game, const Window::Options& options);
