#pragma once

#include <exception>
#include <filesystem>
#include <string>

#include "engine/device/notice.h"

/// What a second copy of the game on the profile in `folder` tells the player, in the language chosen in the save of
/// the copy that holds it, looked at without disturbing that copy, or else in the device's language.
Notice GameAlreadyRunningNotice(const std::filesystem::path& folder);
/// The same in the language chosen in the store that is open.
Notice GameAlreadyRunningNotice();

/// Why the game cannot run, in the words of `why`, under a title in the language chosen in the open store, or else in
/// the device's language. It needs no text of the texts file, which may be what is wrong.
Notice CannotRunNotice(const std::string& why);

/// Shows, before the game ends, the notice that goes with `error`, which ended it. The profile is in `folder`.
void TellWhyTheGameEnds(const std::exception& error, const std::filesystem::path& folder);
