#pragma once

#include "scenes/kit/dialog.h"

class TitleManager;

// The title's offers and notices.
Node& BuildTutorialOffer(Node& canvas, TitleManager& title);
Dialog BuildTutorialList(Node& canvas);
Node& BuildLadderOffer(Node& canvas);
Node& BuildUpdateContentsDialog(Node& canvas, TitleManager& title);
void BuildUpdatePrompt(Node& canvas);
Node& BuildExitDialog(Node& canvas);
/// The notice of a save that was found damaged.
void BuildDamagedSaveNotice(Node& canvas, TitleManager& title);
