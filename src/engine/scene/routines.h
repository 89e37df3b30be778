#pragma once

#include "engine/scene/routine.h"

class Component;

/// The runtime's list of running routines.
namespace Routines {

RoutineHandle Start(const Component& owner, Routine routine);
void StopAllOf(const Component& owner);

/// Resumes, in the order in which they were started, those whose wait is over.
void ResumeDue();
void ResumeEndOfFrame();

/// Frees the frames of those that have ended. Never called from inside a routine.
void Sweep();

}  // namespace Routines
