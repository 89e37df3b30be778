#pragma once

#include <string_view>

class Driver;

/// Carries out one line of a script. The commands are listed in docs/driver.md.
void RunCommand(Driver& driver, std::string_view line);
