#pragma once

#include <string>

#include "shell/text/localization.h"

/// The server words the review prompts in Japanese only; everyone else, and an empty text, gets ours.
inline std::string ReviewWording(const std::string& fromServer, TextKey ours) {
  return Language::NowLanguage == Language::Japanese && !fromServer.empty() ? fromServer : ours();
}
