#pragma once

#include <stdexcept>

/// Something that the game cannot run without is missing. It ends the program with its message as the one line shown.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace Faults {

/// Logs and counts the exception being handled; a `FatalError` is thrown on.
void ReportCurrent();

/// How many exceptions the loop has caught. Tests expect none.
int Count();

}  // namespace Faults

/// Runs a callback of the game. An exception from it is logged and the loop goes on.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (...) {
    Faults::ReportCurrent();
  }
}
