#pragma once

#include <array>
#include <string>

namespace QL {

/// Posts play events. Nothing waits for them, and one that fails is only logged.
/// `playerId` is the racket used, `setPoint` the set scores as text, `playTime` whole seconds.
class GameHistory {
 public:
  enum class VideoType { CoinAppear = 1, LoginBonusAgain, LifeRepair, ResultBonusCoin, ContinueBonus };
  static constexpr std::array VideoTitleArray{"コイン出現", "ログインボーナス再度", "ライフ回復", "リザルトボーナス",
                                              "コンティニューボーナス"};
  /// What coins were spent on.
  enum class SpendType { Points = 1, Lives, Continue, Gacha };

  static void InsertGameStage(int stageNumber, int continueCount, int playerId, const std::string& setPoint, int result,
                              int playTime, int subInt = 0);
  static void InsertGameNormal(int enemyId, int playerId, const std::string& setPoint, int result, int playTime,
                               int subInt = 0);
  static void InsertGameChallenge(int gimmickNumber, int gimmickLevel, int playerId, const std::string& setPoint,
                                  int result, int playTime, int subInt = 0);
  static void InsertGameFree(int enemyId, int playerId, const std::string& setPoint, int result, int playTime,
                             int difficult, int setNum, int subInt = 0);
  static void InsertGameOffLine(int player1, int player2, const std::string& setPoint, int result, int playTime,
                                int battleCount, int setNum, int subInt = 0);
  static void InsertGameTraining(int trainingId, int playerId, int score, int result, int playTime, int power, int spin,
                                 int control, int stamina, int subInt = 0);
  /// `useNum` coins were spent and `restNum` are left; `obtained` is the points, lives, continues or racket id.
  static void InsertDiamondUse(SpendType type, int useNum, int restNum, int obtained);
  /// The device's language is added here.
  static void InsertGacha(int racketId, int racketLevel, int gachaCount, int restNum, const std::string& sceneName,
                          int subInt = 0);
  static void InsertVideo(VideoType type);
};

/// Posts the player's summary counters, after each match, drill and tutorial step.
class BrimtideUserManager {
 public:
  static void Send();
};

}  // namespace QL
