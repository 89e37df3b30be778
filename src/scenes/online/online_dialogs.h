#pragma once

#include "scenes/kit/dialog.h"

// The dialogs that live on the server's answers. Each is built hidden on `canvas`.

/// Opens by itself when today's bonus is due.
void BuildLoginBonus(Node& canvas);

/// Opens by itself when the server has an offer for the placement `spot`.
void BuildOfferDialog(Node& canvas, int spot);

/// Binds `openButton` to the box, and gives it a dot that shows while a present waits.
void BuildPresentBox(Node& canvas, const PushButton& openButton);

Dialog BuildContactForm(Node& canvas);
Dialog BuildAccountDeletion(Node& canvas);

/// The save-transfer menu, which is returned, and every dialog behind it.
Dialog BuildTransferDialogs(Node& canvas);
