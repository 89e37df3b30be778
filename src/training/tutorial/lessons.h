/*
 * Holds one row of texts and demo settings per tutorial step, looked up by `TutorialNumber`, so a
 * row's position decides which step it belongs to.
 */
#pragma once

#include <array>

#include "engine/core/math.h"
#include "text/title.h"
#include "text/training.h"
#include "training/tutorial/tutorial_check.h"

/// What the tutorial says and shows in one step.
struct Lesson {
  TextKey name, caption, tip;
  const char* demoTrigger;
  // Rows that leave this out, here the first five, get this place; the stop and serve rows bring
  // their own.
  Vec3 demoCameraPosition{0, 2.2f, -2.5f};
};

/// In the order of `TutorialCheck::TutorialMenu`.
inline constexpr std::array<Lesson, TutorialCheck::kStepCount> kLessons{{
    {Text::LessonMove, Text::DemoMove, Text::TipMove, "DemoRacket_6"},
    {Text::LessonHit, Text::DemoHit, Text::TipHit, "DemoRacket_1"},
    {Text::LessonSmash, Text::DemoSmash, Text::TipSmash, "DemoRacket_7"},
    {Text::LessonCurve, Text::DemoCurve, Text::TipCurve, "DemoRacket_2"},
    {Text::LessonCut, Text::DemoCut, Text::TipCut, "DemoRacket_5"},
    {Text::LessonStop, Text::DemoStop, Text::TipStop, "DemoRacket_3", {0, 2, -2.5f}},
    {Text::LessonServe, Text::DemoServe, Text::TipServe, "DemoRacket_4", {0, 1.6f, -2.3f}},
}};
