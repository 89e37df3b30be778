#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "online/clients/present.h"

class Image;
class Label;
class ScrollView;
class Toggle;
struct TextKey;

/// One row of the present box.
class GiftIndex : public Component {
 public:
  Ref<Label> textLabel, timeLabel, getCountLabel;
  Ref<Image> icon;
  std::vector<Sprite> presentSpriteList;  ///< By item id, from 1.
  Ref<Node> getButton;
  Ref<Node> receivedLook;

  void Set(const QL::PresentDto& shown, bool received);
  /// Credits the present at once, then tells the server.
  void OnClick();
  bool CanBeReceived() const;

 private:
  void GetGift() const;

  QL::PresentDto present;
  bool getFlag = false;
};

/// The present box: one tab of presents that wait, and one of those received. It sits outside its dialog, to show the
/// "new" marks while that is closed.
class GiftWinodw : public Component {
 public:
  Ref<Toggle> giftTab;
  Ref<ScrollView> list;
  Template<GiftIndex> indexOriginal;
  /// Says why the list is empty; its parent is shown only then.
  Ref<Label> emptyText;
  std::vector<Ref<Node>> newLabels;

  /// For when the box opens: turns to the presents that wait.
  void ClickOpenButton();
  void GetList() { ShowTab(false); }
  void GetHistory() { ShowTab(true); }

  void Start() override { StartRoutine(LoadOnceRegistered()); }
  void Update() override;

 private:
  Routine LoadOnceRegistered();
  void ShowTab(bool history);
  void CreateIndex(const std::vector<QL::PresentDto>& presents);
  void ShowEmpty(TextKey reason);

  std::vector<Ref<GiftIndex>> indexList;
  bool historyFlag = false;
  bool needsLoad = true;  // Nothing has been asked for yet, or the last request failed.
  int tabSwitches = 0;
};
