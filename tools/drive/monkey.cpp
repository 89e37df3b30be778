#include "drive/monkey.h"

#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/text_field.h"

namespace {

using Kind = InputEvent::Kind;

constexpr const char* kTexts[] = {
    "abcd1234",     "a",        "卓球の達人",   "  ",
    "{0}%s<b>&\"'", "\xff\xfe", "🏓🏓🏓", "a very long text that no field was ever meant to hold, at all"};

Vec2 AnyPoint(RandomSource& random) {
  return Screen::Stage().Min() + Screen::Stage().Size() * Vec2{random.Value(), random.Value()};
}

/// Most of the screen is no control, so the monkey aims more often than not.
Vec2 AnyControl(RandomSource& random) {
  const auto controls = ReachableControls();
  if (controls.empty()) return AnyPoint(random);
  return *ReachablePoint(*controls[random.Range(0, static_cast<int>(controls.size()))]);
}

void TapTwoAtOnce(Driver& driver) {
  constexpr int kSecondFinger = 101;
  const Vec2 first = AnyControl(driver.random), second = AnyControl(driver.random);
  driver.Touch(Kind::Down, second, kSecondFinger);
  driver.Touch(Kind::Down, first);
  driver.Touch(Kind::Up, second, kSecondFinger);
  driver.Touch(Kind::Up, first);
}

void Act(Driver& driver) {
  RandomSource& random = driver.random;
  const int roll = random.Range(0, 100);
  if (TextField::Focused() && roll < 70) {
    Input::Queue({.kind = Kind::Text, .text = kTexts[random.Range(0, static_cast<int>(std::size(kTexts)))]});
  } else if (roll < 45) {
    const Vec2 point = AnyControl(random);
    for (int taps = random.Range(0, 5) == 0 ? 2 : 1; taps > 0; --taps) driver.Tap(point);
  } else if (roll < 50) {
    TapTwoAtOnce(driver);
  } else if (roll < 62) {
    driver.Tap(AnyPoint(random));
  } else if (roll < 93) {
    const Vec2 from = AnyPoint(random), to = AnyPoint(random);
    driver.Drag(from, to, random.Range(0.05f, 0.5f));
  } else {
    Input::Queue({Kind::Back});
  }
  // Now and then a longer rest, so that points and timers can run out.
  driver.Wait(random.Range(0, 40) == 0 ? random.Range(2.f, 8.f) : random.Range(0.02f, 0.4f));
}

}  // namespace

void RunMonkey(Driver& driver, double seconds) {
  driver.ignoresQuit = true;
  for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) Act(driver);
  driver.ignoresQuit = false;
}
