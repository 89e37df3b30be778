#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "online/clients/present.h"

class Image;
class Label;
class ScrollView;
class Toggle;
class GiftWinodw;
struct TextKey;

/// One row of the present box.
class GiftIndex : public Component {
 public:
  Ref<Label> textLabel, insertTimeLabel, getTimeLabel, getCountLabel;
  Ref<Image> icon;
  std::vector<Sprite> presentSpriteList;  ///< By item id, from 1.
  Ref<Node> getButton;
  /// In the button's place, for a present whose row the game refuses.
  Ref<Node> refusedLabel;
  /// Why, under its description in the place of its time.
  Ref<Label> refusalLabel;
  Ref<Node> receivedLook;
  Ref<GiftWinodw> giftWindow;

  void Set(const QL::PresentDto& shown, bool received);
  /// Credits the present at once, hides the row and tells the server.
  void OnClick();
  bool CanBeReceived() const;

 private:
  void GetGift();
  /// Greys the row and takes its button away.
  void Hide();
  /// The server has confirmed the receipt.
  void GetEnd();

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
  /// Takes a received present off the list, once the server has confirmed it.
  void RemoveIndex(GiftIndex& row);
  /// Says so when no row is left in sight.
  void ShowEmptyIfNone();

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
