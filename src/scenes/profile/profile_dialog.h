#pragma once

#include "scenes/kit/dialog.h"

/// The dialog "userSettingDialog", in which the player gives a name and picks a flag. `onSaved` follows a confirmation.
Dialog BuildProfileDialog(Node& canvas, Action onSaved = {});
