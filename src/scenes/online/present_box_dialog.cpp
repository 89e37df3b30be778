/*
 * Builds the present box: two tabs above a long list whose rows GiftWinodw makes through BuildRow.
 * Choosing a tab asks the window for the waiting or the received presents, and a row's button
 * reports to that row's own GiftIndex. A row carries its looks for waiting, refused and received
 * all at once, one over the other, and GiftIndex holds a handle to each so that it can switch
 * between them.
 */
#include "economy/presents/present_box.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/fields.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/motion.h"
#include "scenes/online/online_dialogs.h"
#include "shell/sound/sound_manager.h"
#include "text/common.h"
#include "text/online.h"

using namespace Theme;

namespace {

constexpr float kRowPitch = 105;
constexpr float kRowGap = 8;
constexpr float kButtonWidth = 88;

void AddPrize(Node& row, GiftIndex& index) {
  Node& tile = AddBox(row, {66, 79}, kNavy, 10).GetNode();
  index.otherSprite = Icon("gift");
  index.icon = Place(AddImage(tile, index.otherSprite, Vec2(38)), {0, 12});
  index.presentSpriteList = {Icon("coin"), Icon("gem")};
  index.getCountLabel = AddLabel(tile, "");
  Pin(index.getCountLabel->GetNode(), {.left = 3, .right = 3, .bottom = 4});
}

void AddWords(Node& row, GiftIndex& index) {
  Node& words = Grow(AddNode(row, "Words", {0, 83}));
  // The lower inset of 22 keeps the description clear of the line of small text at the bottom.
  index.textLabel = Fill(AddNode(words, "Description"), {0, 0, 0, 22}).Add<Label>("", kSmall, kInk, Align::Left);
  // In the same place: a tab shows only one of the times, and a present that cannot be collected says why instead.
  for (Ref<Label>* time : {&index.insertTimeLabel, &index.getTimeLabel}) {
    *time = AddLabel(words, "", 14, kSoftInk, Align::Left);
    Pin((*time)->GetNode(), {.left = 0, .right = 0, .bottom = 0});
  }
  index.refusalLabel = AddLabel(words, Text::PresentUnreadable, 14, kRed, Align::Left);
  Pin(index.refusalLabel->GetNode(), {.left = 0, .right = 0, .bottom = 0});
  // Hidden to begin with, since it would otherwise be drawn over the time in the same place.
  index.refusalLabel->GetNode().SetActive(false);
}

GiftIndex& BuildRow(Node& list) {
  // 105 - 8 = 97 high; the list's gap brings the step from row to row back to the full pitch.
  Node& row = AddRow(list, kRowPitch - kRowGap, {.gap = 9, .padding = 9, .across = Align::Center});
  DressAsWell(row);
  GiftIndex& index = row.Add<GiftIndex>();
  AddPrize(row, index);
  AddWords(row, index);

  Node& action = AddNode(row, "Action", {kButtonWidth, 50});
  // Plays the coin sound itself, which is why the button below is made silent; otherwise two
  // sounds would play on one tap.
  const auto receive = [&index] {
    SoundManager::PlaySe(SoundName::Se::SE_CoinGet);
    index.OnClick();
  };
  index.getButton = PushButton(action, "GetGift", Text::Receive, Tone::Primary, receive)
                        .Sized(action.size)
                        .FontSize(16)
                        .Silent()
                        .Root();
  index.refusedLabel = Fill(AddParagraph(action, Text::PresentRefused, 14, kSoftInk).GetNode());
  index.refusedLabel->SetActive(false);

  // Added last and translucent, so it veils the whole row, the button included.
  index.receivedLook = Fill(AddBox(row, {}, kMist.WithAlpha(0.4f), 12).GetNode());
  // Centres the tick over the button: the row's padding of 9 plus half of 88 is 53 from the right,
  // and so is 33 plus half of 40.
  Node& tick = Pin(AddBox(*index.receivedLook, Vec2(40), kGreen, 20).GetNode(), {.right = 33});
  AddImage(PopIn(tick), Icon("check"), Vec2(24));
  return index;
}

Toggle& AddBoxTab(Node& tabs, std::string name, Caption text, bool on, Action onChosen) {
  Toggle& tab = AddTab(tabs, std::move(name), std::move(text), on);
  tab.onChanged.Add([onChosen = std::move(onChosen)](bool isOn) {
    // Reacts only to the tab that comes on, so the one going off does not load its list again.
    if (isOn) onChosen();
  });
  return tab;
}

}  // namespace

void BuildPresentBox(Node& canvas, const PushButton& openButton) {
  GiftWinodw& box = canvas.AddChild("GiftWinodw").Add<GiftWinodw>();
  Dialog dialog(canvas, "presentDialog", Text::Presents);
  dialog.CloseButton();

  Node& tabs = AddTabs(dialog.Body());
  box.giftTab = AddBoxTab(tabs, "GetList", Text::PresentsWaiting, true, [&box] { box.GetList(); });
  AddBoxTab(tabs, "GetHistory", Text::PresentsReceived, false, [&box] { box.GetHistory(); });
  box.newLabels = {AddNewsDot(openButton.Face()), AddNewsDot(box.giftTab->GetNode())};

  // Four rows of 97 and the three gaps between them: 4 * 105 - 8 = 412.
  box.window = AddLongList(dialog.Body(), {Dialog::kInnerWidth, 4 * kRowPitch - kRowGap}, kRowPitch, kRowGap);
  box.list = box.window->GetNode().FindAbove<ScrollView>();
  box.indexOriginal = BuildRow;
  box.emptyText = AddEmptyNote(box.list->GetNode(), Icon("gift"), "").FindBelow<Label>();

  // The opener is copied into the listener because dialog is a local. The dialog opens first, and
  // then the window is told.
  openButton.Control().onClick.Add([&box, open = dialog.Opener()] {
    open();
    box.ClickOpenButton();
  });
}
