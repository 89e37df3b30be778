#pragma once

#include "shell/navigation/scene_change.h"

/// The overlay that every change of scene fades through.
SceneChangeEffect::FadeCanvasGroup& BuildSceneFade(Node& root);
