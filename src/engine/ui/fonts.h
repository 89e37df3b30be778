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

/// Whether a label leaves the character out unseen: a control, a zero-width space or joiner, a variation selector.
bool IsInvisible(char32_t character);

/// Whether a label in this face shows the character as it is meant, drawn or unseen, rather than as a replacement mark.
bool ShowsAsMeant(FontFace face, char32_t character);

}  // namespace Fonts
