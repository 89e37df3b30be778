#pragma once

#include "scenes/kit/dialog.h"

// What the dialogs that talk to the server have in common.

/// A column that begins with a small heading, for a field.
Node& AddCaptioned(Node& body, Caption caption);

/// A dialog with an icon and a message, and no buttons yet.
Dialog AddNotice(Node& canvas, std::string name, Caption title, Color color, std::string_view icon, Caption message);
/// The same without the message, for one that the caller sets.
Dialog AddNotice(Node& canvas, std::string name, Caption title, Color color, std::string_view icon);

/// Hidden; blocks the screen while a request is under way.
Node& AddLoading(Node& canvas);
