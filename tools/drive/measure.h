#pragma once

#include <string>

class Driver;

/// Runs and draws that many frames, waiting for each picture. Answers with their cost as one line of JSON.
std::string Measure(Driver& driver, int frames);
