/*
 * Builds the daily bonus dialog and a second one for the doubled prize, and hands their labels to
 * a LoginBonusManager on its own child of the canvas. The calendar takes its amounts from
 * LoginBonusList and appends one icon for each day in order, so day 1 is at index 0. The manager
 * is created first because the calendar and the video button both write to it or bind to it.
 */
#include "ads/list/ad_manager_listener.h"
#include "economy/login_bonus/login_bonus_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/motion.h"
#include "scenes/online/online_dialogs.h"
#include "shell/sound/play_sound.h"
#include "text/common.h"
#include "text/online.h"

#include <fmt/format.h>

using namespace Theme;

namespace {

constexpr float kCellHeight = 104;
constexpr float kCellGap = 8;
constexpr float kCellWidth = (Dialog::kInnerWidth - 3 * kCellGap) / 4;

/// A round rubber stamp with a tick.
Node& AddSeal(Node& parent, Color color) {
  Box& disc = AddBox(parent, Vec2(50), color, 25);
  disc.borderWidth = 3;
  disc.borderColor = kWhite;
  Node& seal = disc.GetNode();
  seal.SetLocalEuler({0, 0, 10});
  AddImage(seal, Icon("check"), Vec2(30));
  return seal;
}

/// Comes down hard each time that it is shown.
void Slam(Node& seal) {
  CanvasGroup& group = seal.Add<CanvasGroup>();
  // The unscaled clock keeps the stamp moving even when game time is slowed or stopped.
  seal.Add<Animator>(Animator::Clock::Unscaled).State("Slam", 0.3f, [&seal, &group](float t) {
    // Shrinks from 2.6 times the size to 1. OutBack overshoots, so the seal dips a little below
    // full size before it settles.
    seal.localScale = Vec3(Eased(2.6f, 1.f, t, Ease::OutBack));
    // Opaque after a quarter of the time, so the seal is solid well before it lands.
    group.alpha = Clamp01(t * 4);
  });
  seal.Add<PlaySound>(SoundName::Se::SE_CoinGet);
}

/// A heap that grows with the amount.
void AddCoins(Node& parent, int amount) {
  // Whole-number division: 30 gives 2 coins and 50 gives 4. Under 20 the count is zero or less and
  // the loop draws none.
  const int count = amount / 10 - 1;
  for (int i = 0; i < count; ++i) {
    // Centres the heap on the cell: three coins stand at -20, 0 and 20. They are 38 wide, so they
    // overlap.
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 20;
    Place(AddImage(parent, Icon("coin"), Vec2(38)), {x, 0});
  }
}

// Days count from 1 and the list from 0, hence day - 1. A day outside the list would read beyond
// it.
LoginBonusIcon AddDay(Node& row, int day) {
  const int amount = LoginBonusManager::LoginBonusList[day - 1];
  const bool isLast = day == std::ssize(LoginBonusManager::LoginBonusList);
  // The last day spans two cells and the gap between them. A row of two single cells and this one
  // is then as wide as a row of four.
  Node& cell = AddNode(row, "Day", {isLast ? 2 * kCellWidth + kCellGap : kCellWidth, kCellHeight});
  DressAsWell(cell).color = isLast ? Lerp(kGold, kWhite, 0.6f) : kWell;

  LoginBonusIcon icon;
  icon.object1 = AddNode(cell, "Open");
  AddCoins(*icon.object1, amount);

  icon.object3 = AddSeal(cell, Lerp(kSoftInk, kHaze, 0.55f));

  icon.object2 = Fill(AddNode(cell, "Stamped"));
  Box& today = icon.object2->Add<Box>(kWhite, 12);
  today.borderWidth = 3;
  today.borderColor = kOrange;
  Slam(AddSeal(*icon.object2, kOrange));
  // Hidden at first, so that the slam plays when the day is stamped. The grey seal made before it
  // lies underneath.
  icon.object2->Hide();

  const Caption name = [day] { return Localization::Format(Text::BonusDay, day); };
  Pin(AddLabel(cell, name, kSmall, kSoftInk).GetNode(), {.left = 4, .right = 4, .top = 5});
  icon.coinParent =
      Pin(AddLabel(cell, fmt::format("x{}", amount), kBody, kInk).GetNode(), {.left = 4, .right = 4, .bottom = 4});
  return icon;
}

void AddCalendar(Node& body, LoginBonusManager& bonus) {
  Node& calendar = AddColumn(body, {.gap = kCellGap, .fit = true});
  // The ranges are fixed at seven days. If LoginBonusList changes in length, they have to change
  // too.
  for (const auto& [first, last] : {std::pair{1, 4}, std::pair{5, 7}}) {
    Node& row = AddRow(calendar, kCellHeight, {.gap = kCellGap});
    for (int day = first; day <= last; ++day) bonus.loginBonusIconArray.push_back(AddDay(row, day));
  }
}

Label& AddPrize(Node& body) {
  Label& amount = AddAmount(body, Icon("coin"), "", 40, kOrange);
  // The parent is animated, so the coin beside the number pops in with it.
  PopIn(*amount.GetNode().Parent(), 0.15f);
  return amount;
}

/// It waits for the ad list, without which a tap would do nothing.
Label& AddVideoOffer(Dialog& dialog, LoginBonusManager& bonus) {
  PushButton button = dialog.Add("VideoShow", Text::BonusAgain, Tone::Reward, [&bonus] { bonus.VideoShow(); });
  button.Control().interactable = false;
  auto& adList = button.Root().Add<QL::Ad::AdManagerListener>();
  adList._loadedDestroy = true;
  // Binds the control itself, since the PushButton handle is a local that ends with this function.
  adList._loaded.Add([&control = button.Control()] { control.interactable = true; });
  return button.WithIcon(Icon("video")).WithCost(Icon("coin"), "");
}

}  // namespace

void BuildLoginBonus(Node& canvas) {
  LoginBonusManager& bonus = canvas.AddChild("LoginBonusManager").Add<LoginBonusManager>();

  Dialog dialog(canvas, "loginBonusDialog", Text::LoginBonus, kOrange);
  bonus.loginBonusDialog = dialog.Root();
  bonus.coinGetNumText = AddPrize(dialog.Body());
  bonus.coinGetText = dialog.Message("");
  AddCalendar(dialog.Body(), bonus);
  Node& counts = AddRow(dialog.Body(), 22);
  bonus.continuousText = AddLabel(counts, "", kSmall, kSoftInk, Align::Left);
  bonus.totalText = AddLabel(counts, "", kSmall, kSoftInk, Align::Right);
  // Both labels grow, so they share the row and their texts sit at opposite ends.
  Grow(bonus.continuousText->GetNode());
  Grow(bonus.totalText->GetNode());
  bonus.coinGetNumAddText = AddVideoOffer(dialog, bonus);
  dialog.Acknowledge(Text::Ok);

  Dialog doubled(canvas, "rewardGetDialog", Text::BonusDoubled, kGreen);
  bonus.rewardGetDialog = doubled.Root();
  doubled.Root().Add<PlaySound>(SoundName::Se::SE_CoinGet);
  bonus.coinGetNumVideoText = AddPrize(doubled.Body());
  doubled.Acknowledge(Text::Ok);
}
