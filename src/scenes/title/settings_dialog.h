#pragma once

#include "scenes/kit/dialog.h"

class TitleManager;

/// The settings dialog, which it returns, and the dialogs that open from it.
Dialog BuildSettingsDialogs(Node& canvas, TitleManager& title);
