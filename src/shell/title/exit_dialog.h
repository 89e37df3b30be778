#pragma once

#include <string>

#include "engine/scene/component.h"

class Label;

/// Asks whether to quit, and may offer one of the server's links, drawn anew each time that it opens.
class ExitDialog : public Component {
 public:
  Ref<Node> urlButton;
  Ref<Label> buttonText;

  void UrlButtonOpen() const;
  void GameEscape() const;

  void OnEnable() override;

 private:
  std::string ServerButtonUrlString;
};
