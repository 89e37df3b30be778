/*
 * Builds the notices shown when the game cannot start or go on, and picks the one that suits an
 * error. Each builder sets the current language first and then gathers words, typeface and colours
 * for it.
 */
#include "app/notices.h"

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/store/profile.h"
#include "engine/store/store.h"
#include "scenes/kit/theme.h"
#include "shell/text/language.h"
#include "text/common.h"
#include "text/saving.h"

namespace {

Notice::Look Look() {
  return {.backdrop = Theme::kNight,
          .card = Theme::kMist,
          .ink = Theme::kInk,
          .button = Theme::kOrange,
          .buttonLip = Theme::kOrange.Shaded(0.64f),
          .buttonInk = Theme::kWhite};
}

}  // namespace

Notice GameAlreadyRunningNotice(const std::filesystem::path& folder) {
  // Peeking at the other copy's store comes first, as the overload called next asks for the chosen
  // language.
  Store::Peek(Profile::StorePathIn(folder));
  return GameAlreadyRunningNotice();
}

Notice GameAlreadyRunningNotice() {
  Language::NowLanguage = Language::Chosen();
  return {{Text::GameAlreadyRunningTitle(), Text::GameAlreadyRunning(), Text::Ok()},
          Language::Face(Language::NowLanguage),
          Look()};
}

Notice CannotRunNotice(const std::string& why) {
  Language::NowLanguage = Language::Chosen();
  return {{Language::Pick("ゲームを実行できません", "The game cannot run", "游戏无法运行"), why,
           Language::Pick("OK", "OK", "确定")},
          Language::Face(Language::NowLanguage),
          Look()};
}

void TellWhyTheGameEnds(const std::exception& error, const std::filesystem::path& folder) {
  // Only a profile in use has a notice of its own; other errors are shown in their own words.
  if (dynamic_cast<const Profile::InUse*>(&error)) {
    try {
      return GameAlreadyRunningNotice(folder).Show();
    } catch (const FatalError& broken) {
      // The texts file, which the notice's words come from.
      Log::Error("{}", broken.what());
      // The reason the texts failed then replaces the news that the game is already running.
      return CannotRunNotice(broken.what()).Show();
    }
  }
  CannotRunNotice(error.what()).Show();
}
