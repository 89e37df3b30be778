/*
 * Judges the text only when Check is called, both bounds included.
 */
#include "shell/widgets/input_limit.h"

#include "engine/core/strings.h"
#include "engine/ui/text_field.h"

void InputLimit::Check() {
  const int length = Utf16Length(inputField->GetText());
  ok = length >= MinNum && length <= MaxNum;
}
