#pragma once

#include "scenes/kit/dialog.h"

/// The dialog "gripDialog": two sliders that move a picture of the player's racket under a drawn finger.
Dialog BuildGripDialog(Node& canvas);
