#pragma once

class Driver;

/// Goes round all the scenes for that many changes, after some rounds that fill the caches. Fails if memory grows.
void TourScenes(Driver& driver, int changes);

/// Starts each of those stages and lets the autoplayer play a point of a match, or a ball of a drill.
void TourStages(Driver& driver, int first, int last);
