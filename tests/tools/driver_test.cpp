/*
 * Runs short scripts through a Driver against screens built from a few buttons, checking both the
 * message of the DriveError that stops a bad script and the answers a good one writes. Each test
 * adds its own canvas under the scene root, and the scripts then find its buttons by node name.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/scene/scenes.h"
#include "scenes/kit/page.h"

namespace {

TEST(Driver, FailsWithTheLineAndTheReason) {
  Driver driver;
  Node& canvas = AddCanvas(Scenes::Root());
  PushButton(canvas, "Off", "Off", Tone::Primary, {}).Control().interactable = false;
  PushButton(canvas, "Faulty", "Oops", Tone::Primary, [] { throw std::runtime_error("expected"); }).At({0, 100});

  const std::pair<const char*, const char*> cases[] = {
      {"# a comment\nfly away", "line 2: fly away: 'fly' is not understood"},
      {"wait soon", "not a number"},
      {"back twice", "too many words"},
      {"tap Nothing", "hidden"},
      {"tap Off", "covered or disabled"},
      {"tap Faulty", "threw an exception"},
      {"until hidden Off within 2", "within 2 s"},
      {"set Name text A # B\nexpect Name A", "it is A # B"},
      {"expect-text Missing", "Off | Oops"},
  };
  for (const auto& [script, reason] : cases) {
    EXPECT_THAT([&] { driver.Run(script); }, testing::ThrowsMessage<DriveError>(testing::HasSubstr(reason))) << script;
  }
}

TEST(Driver, TellsNodesOfOneNameApartAndDescribesTheScreen) {
  Driver driver;
  std::ostringstream answers;
  driver.answers = &answers;
  Node& canvas = AddCanvas(Scenes::Root());
  std::string pressed;
  for (const char id : {'a', 'b', 'c'}) {
    PushButton(canvas, "Entry", std::string(1, id), Tone::Quiet, [&, id] { pressed += id; }).At({0, (id - 'a') * 80});
  }
  // A bare name takes c, the button added last, while an index counts from the first.
  driver.Run("tap Entry\n tap Entry:0\n tap Entry:1\n get Nothing\n ui");
  EXPECT_EQ(pressed, "cab");
  EXPECT_EQ(answers.str(),
            "null\n{\"scene\":\"\",\"texts\":[\"a\",\"b\",\"c\"],\"controls\":[\"Entry\",\"Entry\",\"Entry\"]}\n");
}

}  // namespace
