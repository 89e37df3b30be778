/*
 * Moves a ring of pages by drag or by timed glide. A press sets clickPos, a drag lays the ring out
 * at the finger's offset, and the release turns a page or glides back. Moves end in GlideTo, which
 * notes where the pages stand so that MoveObj can shift them together.
 */
#include "menus/carousel/page_controller.h"

void PageImage::JumpPage() const { pc->JumpPage(pageNumber); }

void PageController::SetPageObjects(std::vector<Ref<Node>> pages) {
  for (const Ref<Node>& old : std::exchange(pageObj, std::move(pages))) {
    if (old) old->Destroy();
  }
  nowPage = 0;
  LineUp(1, 0);

  pageImageParent->DestroyChildren();
  pageImageList.clear();
  const float middle = static_cast<float>(pageObj.size() - 1) / 2;
  for (int page = 0; page < std::ssize(pageObj); ++page) {
    PageImage& dot = pageImage(*pageImageParent);
    dot.pc = this;
    dot.pageNumber = page;
    // Centres the row of dots: three pages at a distance of 50 give -50, 0 and 50.
    dot.GetNode().localPosition.x = pageImageDistance * (static_cast<float>(page) - middle);
    dot.Change(page == nowPage);
    pageImageList.emplace_back(dot);
  }
}

void PageController::JumpPage(int pageNum) {
  if (isMove) return;
  for (int page = 0; page < std::ssize(pageObj); ++page) {
    // Puts the pages in a straight row first, so a jump from page 0 to page 2 passes page 1.
    pageObj[page]->localPosition.x = pageWight * static_cast<float>(page - nowPage);
  }
  GlideTo(pageNum, moveTime);
}

void PageController::Update() {
  AutoMove();
  if (isMove) MoveObj();
}

void PageController::OnPress(Vec2 point) {
  if (isMove) return;
  clickPos = point.x;
  drag = 0;
}

void PageController::OnDrag(Vec2 point) {
  if (!clickPos) return;
  drag = point.x - *clickPos;
  // A drag to the left uncovers the right side, so the following pages are laid out there, and the
  // other way round.
  LineUp(drag < 0 ? 1 : -1, drag);
}

void PageController::OnRelease() {
  if (!clickPos) return;
  // With a limit of 100, a drag of -120 turns to the next page, starting from -120 so that nothing
  // jumps.
  if (std::abs(drag) > tapRenge) return Turn(drag < 0 ? 1 : -1, moveTime, drag);
  GlideTo(nowPage, drag == 0 ? 0 : moveTime);
}

int PageController::Wrapped(int page) const {
  const int pageMax = static_cast<int>(pageObj.size());
  // Adding the count keeps the remainder from going negative: with three pages, -1 becomes 2.
  return (page + pageMax) % pageMax;
}

void PageController::LineUp(int side, float offset) const {
  for (int slot = 0; slot < std::ssize(pageObj); ++slot) {
    pageObj[Wrapped(nowPage + side * slot)]->localPosition.x = pageWight * static_cast<float>(side * slot) + offset;
  }
}

void PageController::Turn(int step, float seconds, float offset) {
  if (isMove) return;
  // Comes before GlideTo, which changes the page that LineUp counts from and records the positions
  // it leaves.
  LineUp(step, offset);
  GlideTo(Wrapped(nowPage + step), seconds);
}

void PageController::GlideTo(int page, float seconds) {
  nowPage = page;
  for (const Ref<PageImage>& dot : pageImageList) dot->Change(dot->pageNumber == nowPage);
  clickPos.reset();
  isMove = true;
  movetimer = 0;
  moveTimeSet = seconds;
  startObjPosList.clear();
  for (const Ref<Node>& node : pageObj) startObjPosList.push_back(node->localPosition.x);
}

void PageController::MoveObj() {
  movetimer += Time::Delta();
  isMove = movetimer < moveTimeSet;
  // At the end the whole distance is used, which puts the current page exactly at 0. A glide of
  // zero seconds takes that branch too, so it never divides by zero.
  const float travelled = startObjPosList[nowPage] * (isMove ? movetimer / moveTimeSet : 1);
  for (std::size_t page = 0; page < pageObj.size(); ++page)
    pageObj[page]->localPosition.x = startObjPosList[page] - travelled;
}

void PageController::AutoMove() {
  const bool isHeldBack =
      std::ranges::any_of(autoScrollCancelObject, [](const Ref<Node>& node) { return node && node->IsActiveSelf(); });
  autoMoveTimer = autoMove && !clickPos && !isMove && !isHeldBack ? autoMoveTimer + Time::Delta() : 0;
  if (autoMoveTimer >= autoMoveIntervalTime) Turn(1, autoMoveTime);
}
