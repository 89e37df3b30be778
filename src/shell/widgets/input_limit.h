#pragma once

#include "engine/scene/component.h"

class TextField;

/// Checks that a field holds a text of a usable length.
class InputLimit : public Component {
 public:
  /// In UTF-16 code units, as the server counts.
  static constexpr int MinNum = 4;
  static constexpr int MaxNum = 8;

  explicit InputLimit(Ref<TextField> inputField) : inputField(inputField) {}

  void Check();
  /// The result of the last check.
  bool GetOK() const { return ok; }

  Ref<TextField> inputField;

 private:
  bool ok = false;
};
