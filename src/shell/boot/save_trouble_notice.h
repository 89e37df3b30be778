#pragma once

#include "engine/scene/node.h"
#include "engine/store/store.h"

class Label;

/// Says on every screen, while the save cannot be written, that progress is not being saved and why, and goes as soon
/// as a commit succeeds. It lives for the whole run.
class SaveTroubleNotice : public Component {
 public:
  Ref<Node> strip;
  Ref<Label> reasonText;

  void Update() override;

 private:
  Store::Trouble shown = Store::Trouble::None;
};
