#pragma once

#include <string>

#include "engine/core/event.h"

class Driver;

/// How much real time the work takes.
double Milliseconds(const Action& work);

double ResidentMegabytes();

/// Runs and draws that many frames, waiting for each picture. Answers with their cost as one line of JSON.
std::string Measure(Driver& driver, int frames);

/// Draws a picture and waits for it, as a window does. Pictures that nobody waits for pile up in the graphics driver.
void DrawAndWait();
