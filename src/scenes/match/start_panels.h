#pragma once

#include "match/flow/play_game_controller.h"
#include "match/panels/start_panel.h"
#include "scenes/match/contender.h"

// Each panel covers the canvas and starts play at a tap anywhere. It is built hidden.

/// The panel of a match in that mode, with the two sides facing each other above its conditions.
StartPanel& BuildMatchPanel(Node& canvas, MatchMode mode, const Contender& player, const Contender& enemy);

/// The panel of a stage that is a drill, with the drill's picture above its conditions.
StageContensCheck& BuildDrillPanel(Node& canvas, Sprite picture);
