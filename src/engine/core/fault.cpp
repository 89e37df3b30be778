/*
 * Sorts a caught exception by throwing it again, so `ReportCurrent` may only be called from within
 * a catch block.
 */
#include "engine/core/fault.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace {
int caught = 0;
}

void ThrowEmptyRef() { throw std::logic_error("followed an empty reference"); }

void Faults::ReportCurrent() {
  try {
    throw;
  } catch (const FatalError&) {
    // Comes before `std::exception`, its base, which would otherwise swallow it.
    throw;
  } catch (const std::exception& error) {
    Log::Error("Caught an exception: {}", error.what());
  } catch (...) {
    Log::Error("Caught an unknown exception");
  }
  ++caught;
}

int Faults::Count() { return caught; }
