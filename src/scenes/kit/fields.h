#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "scenes/kit/elements.h"

// Controls that hold a value. They suit a card; tabs suit the backdrop too.

/// A sunken row with an optional icon and a name. What is added to it stands on the right.
Node& AddSettingRow(Node& parent, Sprite icon, Caption name);

TextField& AddTextField(Node& parent, std::string name, Caption placeholder = {});
Toggle& AddSwitch(Node& parent, std::string name, bool on = false);
Slider& AddSlider(Node& parent, std::string name, float min = 0, float max = 1);
Dropdown& AddDropdown(Node& parent, std::string name);

/// A strip for tabs, of which one is on.
Node& AddTabs(Node& parent, Color track = Theme::kWell);
Toggle& AddTab(Node& tabs, std::string name, Caption text, bool on = false, Color color = Theme::kBlue);
