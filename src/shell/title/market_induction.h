#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

class Label;

/// The prompt to update the application, which the server can raise or force. It opens at most once per run.
/// It sits on a node that stays shown, to notice the server's answer whenever that comes.
class MarketInduction : public Component {
 public:
  Ref<Node> dialogObject, closeButton;
  Ref<Label> titleSubText;

  /// Takes the server's word; it waits here until a title is there to act on it. A flag left out stays as it was.
  static void DataSet(std::string serverAppVer, std::string serverAppMessage, std::string serverAppMessageEN,
                      std::string serverAppMessageCH, std::optional<int> serverAppShow,
                      std::optional<int> serverAppForce);

  void YesButton() const;
  void NoButton() const;

  void Update() override;

 private:
  static inline std::string ServerAppVer, ServerAppMessage, ServerAppMessageEN, ServerAppMessageCH;
  static inline int ServerAppShow = 0, ServerAppForce = 0;
  static inline bool ShowStart = false;  // New data waits to be checked.
  static inline bool ShowFlg = false;    // The prompt has opened in this run.
};
