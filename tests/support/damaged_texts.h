#pragma once

#include <random>
#include <string>

/// The texts file after one of a translator's or a tool's slips: a few bytes changed, a line or the file cut short, or
/// two columns of a line swapped.
std::string DamageTexts(std::string table, std::mt19937& random);
