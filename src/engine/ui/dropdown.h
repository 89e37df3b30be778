#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

class Label;

/// Picks one of a few texts from a list that opens over everything else on its canvas.
class Dropdown : public Control {
 public:
  int Selected() const { return selected; }
  /// Keeps the index among the options and calls `onChanged` when it changes.
  void Select(int index);
  /// Empty when there are no options.
  std::string SelectedText() const;

  bool IsOpen() const { return static_cast<bool>(popup); }
  void Close();
  /// The one whose list is open, if any.
  static Dropdown* Opened();

  std::vector<std::string> options;
  Event<int> onChanged;
  /// Shows the selected option.
  Ref<Label> caption;
  /// Give the looks to the opened list, and to each of its rows: a node named "Option" with a Button.
  std::function<void(Node& list)> dressList;
  std::function<void(Node& row, const std::string& text, bool selected)> dressOption;

  void Arrange() override;

 protected:
  void OnClick() override;
  void OnDisable() override { Close(); }

 private:
  void AddRow(Node& list, int index);

  int selected = 0;
  Ref<Node> popup;
};
