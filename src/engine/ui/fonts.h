#pragma once

/// The two cuts of the typeface: characters that Japanese and Chinese share are drawn differently in each.
enum class FontFace { Japanese, Chinese };

/// The typeface of every label.
namespace Fonts {

/// Switches every label, shown or hidden, to this face.
void Use(FontFace face);
FontFace Current();

/// Whether the current face can draw the character.
bool Has(char32_t character);

}  // namespace Fonts
