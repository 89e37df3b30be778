#pragma once

#include "engine/runtime.h"

/// Brimtide's scenes and start hooks.
GameDefinition DefineGame();
