#pragma once

#include <span>

class RacketOpenDialog;

/// The course of stages, as the stage list, the match and the drills all use it.
namespace StageCourse {

/// Hands the stage, counted from 1, to the scene that plays it, counts the play and changes to that scene. The caller
/// has taken the life.
void Start(int stageNumber);

/// Records the stage being played as cleared. A first clear gives a life back, unless lives are full.
void RecordClear();

}  // namespace StageCourse

/// Gives the player the next progress racket, and announces it, if `checkNumber` has reached its entry of
/// `lockNumbers`.
void RacketOpen(int checkNumber, std::span<const int> lockNumbers, RacketOpenDialog& dialog, bool isWorldTour);
