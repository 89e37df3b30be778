/*
 * Builds the globe and the stat meters of the opponent menu under a fresh canvas, calls them
 * directly and checks what they end up showing. The tests run the frames themselves, so each check
 * follows a run that gives the request time to act. The globe is judged by pixels of a captured
 * picture and by its exact rotation, the meters by fill amounts and question marks.
 */
#include "scenes/menus/opponent_panel.h"

#include <gtest/gtest.h>

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "menus/preview/globe_motion.h"
#include "menus/preview/opponent_preview.h"
#include "menus/preview/parameter_check.h"
#include "scenes/props/globe.h"
#include "scenes/props/rackets.h"
#include "support/frames.h"

namespace {

Node& AddCanvas() { return Scenes::Root().AddChild().Add<Canvas>().GetNode(); }

}  // namespace

TEST(Globe, BringsACountryUnderTheMarkerWithNorthUp) {
  Screen::Resize(225, 400);
  GlobeMotion& globe = AddGlobe(AddCanvas().AddChild(), 440);
  const auto isLand = [](const Bitmap& shot, int east, int north) {
    // The 225 by 400 screen has its middle near (112, 200). Rows count downwards, so north is
    // subtracted. Land is a pixel with more green than blue.
    const Pixel pixel = shot.At(112 + east, 200 - north);
    return pixel.g > pixel.b;
  };
  const struct {
    Country country;
    glm::ivec2 land, sea;
  } cases[] = {{Country::Brazil, {-20, 10}, {35, -25}},
               {Country::Japan, {-45, 20}, {30, -20}},
               {Country::India, {0, 30}, {-15, -40}}};
  for (const auto& [country, land, sea] : cases) {
    // One globe serves all cases, so the second and third turns start from the country before.
    globe.CountryCheck(country);
    RunSeconds(0.3f);
    const Bitmap shot = Renderer::Capture();
    EXPECT_TRUE(isLand(shot, land.x, land.y)) << InfoOf(country).nameENG;
    EXPECT_FALSE(isLand(shot, sea.x, sea.y)) << InfoOf(country).nameENG;
  }
}

TEST(Globe, ASecondRequestTakesOverWithoutAJumpAndARepeatIsIgnored) {
  GlobeMotion& globe = AddGlobe(AddCanvas().AddChild(), 100);
  globe.CountryCheck(Country::Japan);
  RunFrames(10);
  const Quat reached = globe.GetNode().Rotation();
  globe.CountryCheck(Country::Brazil);
  RunFrames(1);
  // The new turn must start from where the old one had got to, so after one frame the rotation is
  // still exactly the same.
  EXPECT_EQ(globe.GetNode().Rotation(), reached);
  EXPECT_FALSE(globe.particle->IsActive());
  EXPECT_TRUE(RunUntil(
      [&] {
        // The request is repeated before each look. If a repeat restarted the turn, the particle
        // could not come on within 0.3 seconds.
        globe.CountryCheck(Country::Brazil);
        return globe.particle->IsActive();
      },
      0.3f));
}

TEST(StatMeters, ShowAnOpponentALockedOneAndThePlayer) {
  BuildRacketModelManager(Scenes::Root());
  ParameterCheck& meters = *BuildOpponentPanel(AddCanvas()).parameterCheck;
  RunFrames(1);

  meters.ParameterCheckButton(5, false, true);
  EXPECT_EQ(meters.spinPara->fillAmount, 0);
  EXPECT_TRUE(meters.paraQuestionMarks.back()->IsActive());

  meters.ParameterCheckButton(5, false, false);
  EXPECT_FALSE(meters.paraQuestionMarks.back()->IsActive());
  const float opponentControl = meters.controlPara->fillAmount;
  RacketData::controlRank = MstData::EnemyMsts[5].control / 2;
  // A rank far beyond the scale, to show that the meter stops at 1.
  RacketData::powerRank = 1000;
  meters.ParameterCheckButton(5, true, false);
  EXPECT_GT(opponentControl, 0);
  EXPECT_FLOAT_EQ(meters.controlPara->fillAmount, opponentControl / 2);
  EXPECT_EQ(meters.powerPara->fillAmount, 1);
}
