#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "online/clients/present.h"

class Image;
class Label;
class RowWindow;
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
  Sprite otherSprite;                     ///< For an item that has none of its own.
  Ref<Node> getButton;
  /// In the button's place, for a present whose row the game refuses.
  Ref<Node> refusedLabel;
  /// Why, under its description in the place of its time.
  Ref<Label> refusalLabel;
  Ref<Node> receivedLook;
  Ref<GiftWinodw> giftWindow;

  /// Shows the present at a place of its tab's list. A row is shown again with another present as the list moves.
  void Set(const QL::PresentDto& shown, std::size_t place, bool received);
  /// Credits the present at once, takes it off the list and tells the server.
  void OnClick();
  bool CanBeReceived() const;

 private:
  void GetGift();
  /// Greys the row and takes its button away.
  void Hide();

  QL::PresentDto present;
  std::size_t place = 0;
  bool getFlag = false;
};

/// The present box: one tab of presents that wait, and one of those received. It sits outside its dialog, to show the
/// "new" marks while that is closed. A tab lists every present of its reply, however many: only the rows in sight are
/// built, and they show the presents that the list has moved to.
class GiftWinodw : public Component {
 public:
  Ref<Toggle> giftTab;
  Ref<ScrollView> list;
  /// On the list's content.
  Ref<RowWindow> window;
  Template<GiftIndex> indexOriginal;
  /// Says why the list is empty; its parent is shown only then.
  Ref<Label> emptyText;
  std::vector<Ref<Node>> newLabels;

  /// For when the box opens: turns to the presents that wait.
  void ClickOpenButton();
  void GetList() { ShowTab(false); }
  void GetHistory() { ShowTab(true); }
  /// Takes a received present off the list: the rows below move up.
  void RemoveIndex(std::size_t place);
  /// The presents that the tab lists.
  std::size_t Count() const { return presents.size(); }

  void Start() override;
  void Update() override;

 private:
  Routine LoadOnceRegistered();
  void ShowTab(bool history);
  void CreateIndex(const std::vector<QL::PresentDto>& listed);
  /// Shows the list anew, or says so when it is empty.
  void ShowList();
  void ShowEmpty(TextKey reason);

  std::vector<QL::PresentDto> presents;
  bool anyWaiting = false;
  bool historyFlag = false;
  bool needsLoad = true;  // Nothing has been asked for yet, or the last request failed.
  int tabSwitches = 0;
};
