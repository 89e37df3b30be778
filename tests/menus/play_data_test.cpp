/*
 * Checks that the play data page writes one in the singular and zero or two in the plural.
 */
#include <gmock/gmock.h>

#include "data/save_data.h"
#include "drive/driver.h"
#include "engine/ui/ui.h"

namespace {

using testing::Contains;

TEST(PlayData, ACountOfOneReadsAsOneInEnglish) {
  const struct {
    // An average of 1.6 must read "1 hit": it is cut to 1, not rounded to 2, before the noun is
    // chosen.
    int matches;
    float rally;
    const char *played, *average;
  } cases[] = {{1, 1.6f, "1 time", "1 hit"}, {2, 2.f, "2 times", "2 hits"}, {0, 0.f, "0 times", "0 hits"}};
  Driver driver;
  driver.Boot("Title");
  for (auto [matches, rally, played, average] : cases) {
    SaveData::StageBattleCountRecord = matches;
    SaveData::RallyAverageRecord(0, rally);
    driver.Run("open PlayData\n wait 0.5");
    EXPECT_THAT(Ui::VisibleTexts(), Contains(played)) << matches;
    EXPECT_THAT(Ui::VisibleTexts(), Contains(average)) << rally;
  }
}

}  // namespace
