/*
 * Checks which racket's values are loaded and how racket models are shown, turned and pictured.
 * The fixture puts a canvas and the model manager into the scene; the tests then call the
 * manager's static functions and look at RacketData, at the nodes below a holder, or at the pixels
 * that the renderer captures.
 */
#include <gtest/gtest.h>

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "match/models/check_model_move.h"
#include "match/models/racket_model_manager.h"
#include "scenes/props/racket_stand.h"
#include "scenes/props/rackets.h"
#include "support/frames.h"

class RacketModels : public testing::Test {
 protected:
  RacketModels() {
    canvas.Add<Canvas>();
    BuildRacketModelManager(Scenes::Root());
  }

  Node& canvas = Scenes::Root().AddChild();
};

TEST_F(RacketModels, TheChosenRacketLoadsOnlyOnceTheFirstIsOwned) {
  // The choice counts from 0 and the ids from 1, so 22 stands for racket 23, whose level is
  // recorded as 9.
  SaveData::PlayerSelectRacket = 22;
  SaveData::RacketLevelRecord(23, 9);
  RunFrames(1);
  EXPECT_EQ(SaveData::RacketOpenLoad(1), 1);
  EXPECT_FLOAT_EQ(RacketData::powerRank, 11.57f);

  RacketModelManager::Initialize();
  EXPECT_EQ(RacketData::id, 23);
  EXPECT_FLOAT_EQ(RacketData::powerRank, 5 + 9 * 4.8f);
}

TEST_F(RacketModels, APreviewHoldsOneModelAndLockingChangesOnlyThatOne) {
  Node& holder = Scenes::Root().AddChild();
  const Node& twin = RacketModelManager::RacketModelSet(0, 1, Scenes::Root().AddChild());
  // Each call has to replace the model that the holder had: four calls are made on it, and one
  // child may remain.
  for (int model : {1, 2, 0}) RacketModelManager::RacketModelSet(model, 1, holder, false, false);
  RacketModelManager::RacketModelSet(0, 1, holder, true, true);
  RunFrames(1);

  ASSERT_EQ(holder.Children().size(), 1u);
  const Node& model = *holder.Children().front();
  EXPECT_FLOAT_EQ(model.localPosition.y, 0.1f);
  EXPECT_NEAR(model.LocalEuler().z, 180, 0.01f);
  EXPECT_EQ(model.FindBelow<Drawable>()->material.color, Color::Black());
  EXPECT_EQ(twin.FindBelow<Drawable>()->material.color, Color::White());
}

TEST_F(RacketModels, TheTurntableFollowsADragAndResumesAfterFiveIdleSecondsInAll) {
  CheckModelMove& stand = AddRacketStand(canvas.AddChild(), {200, 200});
  const auto turnDuring = [&](float seconds) {
    const float before = stand.GetNode().LocalEuler().y;
    // Starting half a step in keeps the rounding of the summed steps from adding or dropping a
    // frame at the end.
    for (float time = Time::kStep / 2; time < seconds; time += Time::kStep) {
      RunFrames(1);
      stand.CheckModelMoveUpdate();
    }
    // The difference is folded into a signed angle, so passing 360 degrees does not look like a
    // large turn back.
    return SignedAngle(stand.GetNode().LocalEuler().y - before);
  };
  const auto turnAfter = [&](InputEvent::Kind kind, float x, float seconds) {
    Input::Queue({kind, 0, Screen::Stage().Center() + Vec2(x, 0)});
    return turnDuring(seconds);
  };

  using enum InputEvent::Kind;
  EXPECT_GT(turnDuring(0.5f), 10);
  EXPECT_NEAR(turnAfter(Down, 0, 6), 0, 0.1f);
  // One degree for each pixel, against the direction of the drag.
  EXPECT_NEAR(turnAfter(Move, 30, 1), -30, 0.1f);
  EXPECT_NEAR(turnAfter(Up, 30, 3), 0, 0.1f);
  turnAfter(Down, 0, 1);
  // The idle time adds up across touches: 3 seconds before the last touch and 1.9 now make 4.9,
  // just short of five. The next half second passes the limit, and the stand turns again.
  EXPECT_NEAR(turnAfter(Up, 0, 1.9f), 0, 0.1f);
  EXPECT_GT(turnDuring(0.5f), 10);
}

TEST_F(RacketModels, EveryPictureShowsAWholeRacketOfItsOwn) {
  Screen::Resize(90, 160);
  Node& frame = canvas.AddChild();
  frame.size = {400, 400};
  Image& image = frame.Add<Image>();
  std::vector<std::vector<Pixel>> seen;
  for (int racket = 0; racket < MstData::kRacketCount; ++racket) {
    RacketModelManager::RacketImageSet(racket, image);
    const Bitmap shot = Renderer::Capture();
    for (int along = 0; along < 80; ++along) {
      for (auto [x, y] : {std::pair{along, 0}, {along, 79}, {0, along}, {79, along}}) {
        // The 400 canvas units come out as 80 pixels, from column 5 and row 40. Along all four
        // edges of that square only the background of the corner pixel may show, or the racket
        // reaches beyond its picture.
        ASSERT_EQ(shot.At(5 + x, 40 + y), shot.At(0, 0)) << "racket " << racket << " is cut off";
      }
    }
    seen.emplace_back(shot.Data(), shot.Data() + shot.Width() * shot.Height());
    // The list already holds this picture, so a count of 2 means that an earlier racket looks the
    // same.
    EXPECT_EQ(std::ranges::count(seen, seen.back()), 1) << racket;
  }
}
