#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

class Label;

namespace QL {
struct UserJson;
}

/// One day of the login-bonus calendar.
struct LoginBonusIcon {
  enum class Look { Open, Stamped, Received };

  Ref<Node> object1, object2, object3;  ///< Shown for each look, in that order.
  Ref<Node> coinParent;                 ///< The amount, until the day is past.

  void Show(Look look) const;
};

/// Pays coins once on each day of the server's calendar, in a cycle of seven days. The device's clock plays no part.
class LoginBonusManager : public Component {
 public:
  /// The coins of each day.
  static constexpr std::array LoginBonusList{20, 20, 30, 20, 20, 30, 50};

  Ref<Node> loginBonusDialog, rewardGetDialog;
  Ref<Label> coinGetNumText, coinGetNumAddText, coinGetNumVideoText;
  Ref<Label> totalText, continuousText, coinGetText;
  std::vector<LoginBonusIcon> loginBonusIconArray;

  /// Offers a video that pays today's coins once more.
  void VideoShow();

  void Start() override;

 private:
  void LoginBonusJudge();
  void JudgeDay(const QL::UserJson& reply);
  void LoginBonusGet();
  void ShowReceipt(int day);
  Routine Stamp(int day);
  void GetItem();

  int lastGetCoinNum = 0;
  RoutineHandle stamp;
};
