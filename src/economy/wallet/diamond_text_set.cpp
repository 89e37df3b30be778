/*
 * Moves the shown number towards the balance by a tenth of the gap plus one in each update, so
 * large changes run fast and still finish.
 */
#include "economy/wallet/diamond_text_set.h"

#include "data/save_data.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

int DiamondTextSet::HaveNum() const {
  if (itemType == ItemType::Coin) return SaveData::CoinCount;
  return itemType == ItemType::Point ? SaveData::PointCount : SaveData::LifeCount;
}

void DiamondTextSet::OnEnable() {
  uILabel = GetNode().Get<Label>();
  Show(HaveNum());
}

void DiamondTextSet::Update() {
  const int balance = HaveNum();
  const float gap = static_cast<float>(balance) - nowDiamon;
  if (gap == 0) return;
  // From 0 to 100 the first step is 100 / 10 + 1 = 11; with a gap of 1 the step of 1.1 would
  // overshoot, and Show ends the count.
  const float next = nowDiamon + std::copysign(std::abs(gap) / 10 + 1, gap);
  // In the many millions a step can be too small for a float to take.
  if (next == nowDiamon || std::abs(next - nowDiamon) >= std::abs(gap)) return Show(balance);
  nowDiamon = next;
  uILabel->SetText(std::to_string(static_cast<long long>(nowDiamon)));
}

void DiamondTextSet::Show(int amount) {
  nowDiamon = static_cast<float>(amount);
  uILabel->SetText(std::to_string(amount));
}
