#pragma once

#include "engine/ui/label.h"

class Judge;

/// Adds the umpire's calls and the deuce banner, hidden, `height` above the middle of `parent`.
Judge& BuildJudge(Node& parent, float height = 130);

/// Adds a hidden band that sweeps across `parent` each time that it is shown, to say whose serve it is.
Node& BuildServeBanner(Node& parent, std::string name, Caption text, Color color, float height);
