#pragma once

#include <string>

namespace QL {

/// Posts what the player typed about the game, with the user id and the application's version.
class FeedBackManager {
 public:
  static void Send(int type, const std::string& comment);
};

}  // namespace QL
