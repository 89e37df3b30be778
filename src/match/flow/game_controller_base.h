#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "shell/navigation/scene_name.h"

class BallBase;
class CameraMove;
class PlayerRacket;

/// What the controllers of all play scenes share: the state that the ball and the rackets consult every frame, the
/// mode that the menus chose, pausing and leaving.
class GameControllerBase : public Component {
 public:
  /// How play ended, numbered as the history wants it.
  enum Outcome { Won, Lost, Quit };

  static inline bool StageGame = false;        ///< A stage of the course is played. Outranks LevelSelectGame.
  static inline bool LevelSelectGame = false;  ///< The computer battle is played.
  static inline bool Training = false;         ///< The play scene is the training scene.
  static inline bool gameEnd = false;          ///< The match or drill is over.

  Ref<BallBase> ball;
  Ref<PlayerRacket> player;
  Ref<CameraMove> mainCamera;
  Ref<Node> PauseDialog, lifeShopDialog;

  bool pause = false;              ///< The rackets do nothing.
  bool playerShot = false;         ///< The player hit the ball last.
  bool serveInterval = true;       ///< The next serve is blocked.
  bool serve = false;              ///< The serve of this point has been hit.
  float serveIntervalTime = 0.5f;  ///< The least wait before a serve.
  float addInterval = 0;           ///< What banners add to the wait before the next serve.

  void Start() override;
  void Update() override;

  virtual bool ServerIsPlayer() const = 0;
  virtual void ServeHit() {}
  /// A shot has landed on the receiver's half.
  virtual void BallLanded() {}
  /// What follows a rally. The ball runs it; `judgeAnim` shows the umpire's call, if there is one.
  virtual Routine RallyEnd(bool let, Action judgeAnim) = 0;

  /// Pauses, or resumes.
  virtual void PauseButton();
  /// Only ever pauses.
  void ForcedPauseButton();
  void TitleButton();

 protected:
  /// Lets the next serve be played after this much game time.
  Routine ServeInterval(float intervalTime);
  void PauseOn();
  void PauseOff();

  /// Gives the interstitial its turn, with the sound off, and then runs `endAction`, which leaves the scene.
  void AdShow(Action endAction);
  /// The plain exit: the interstitial, then that scene.
  void LeaveTo(SceneName scene);
  /// Takes a life; when there is none, opens the life shop and answers false.
  bool PayLife();
  /// Leaves for the stage after this one, at the cost of a life.
  void NextStage();
  void SendResultStage(int continueCount, const std::string& setPoint, int getCoin) const;

  float playTime = 0;
  Outcome sendResult = Quit;

 private:
  /// An exit whose ad failed has to be pressed again, and must not cost a second life.
  bool lifePaid = false;
};
