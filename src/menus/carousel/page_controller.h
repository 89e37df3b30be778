#pragma once

#include <optional>
#include <vector>

#include "engine/ui/control.h"

class PageController;

/// The dot of one page of a carousel.
class PageImage : public Component {
 public:
  void JumpPage() const;
  void Change(bool value) const { onImage->SetActive(value); }

  int pageNumber = 0;
  Ref<PageController> pc;
  Ref<Node> onImage;
};

/// A ring of pages side by side, which a drag on its node, the arrows or the dots turn.
class PageController : public Control {
 public:
  /// Replaces the pages and shows the first.
  void SetPageObjects(std::vector<Ref<Node>> pages);
  /// Changes as a move begins, not as it ends.
  int GetPage() const { return nowPage; }

  void LeftButton() { Turn(-1, moveTime); }
  void RightButton() { Turn(1, moveTime); }
  /// Goes by the pages' order, not round the ring.
  void JumpPage(int pageNum);

  Template<PageImage> pageImage;
  Ref<Node> pageImageParent;
  float pageWight = 500;  ///< From one page to the next.
  float tapRenge = 100;   ///< A drag no longer than this turns no page.
  float pageImageDistance = 50;
  float moveTime = 10;

  /// Turns a page by itself after each rest of `autoMoveIntervalTime`, unless one of these nodes is shown.
  bool autoMove = false;
  std::vector<Ref<Node>> autoScrollCancelObject;
  float autoMoveTime = 10, autoMoveIntervalTime = 3;

  void Update() override;

 private:
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease() override;
  bool ClaimsDrag(Vec2 travel) const override { return std::abs(travel.x) > std::abs(travel.y); }

  int Wrapped(int page) const;
  /// Lays the ring out from the current page towards one side (1 right, -1 left), moved by `offset`.
  void LineUp(int side, float offset) const;
  void Turn(int step, float seconds, float offset = 0);
  /// Glides all pages together until the current one is in the middle.
  void GlideTo(int page, float seconds);
  void MoveObj();
  void AutoMove();

  std::vector<Ref<Node>> pageObj;
  std::vector<Ref<PageImage>> pageImageList;
  int nowPage = 0;

  std::optional<float> clickPos;  ///< Set while a finger drags.
  float drag = 0;

  bool isMove = false;
  std::vector<float> startObjPosList;
  float movetimer = 0, moveTimeSet = 0, autoMoveTimer = 0;
};

/// Hands a carousel its pages when the scene starts.
class PageGenerator : public Component {
 public:
  void Start() override { pageController->SetPageObjects(pageObj); }

  std::vector<Ref<Node>> pageObj;
  Ref<PageController> pageController;
};
