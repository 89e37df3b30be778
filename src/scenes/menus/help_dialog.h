#pragma once

#include <initializer_list>

#include "scenes/kit/dialog.h"

/// One thing that a help dialog explains.
struct HelpPoint {
  Sprite icon;
  Color color;  ///< Of the disc behind the icon.
  Caption text;
};

void AddHelpPoint(Node& column, const HelpPoint& point);

/// A dialog that explains a mode in a few illustrated points.
Dialog BuildHelpDialog(Node& canvas, std::string name, Caption title, std::initializer_list<HelpPoint> points);
