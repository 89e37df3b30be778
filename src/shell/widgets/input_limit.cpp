#include "shell/widgets/input_limit.h"

#include "engine/ui/text_field.h"

namespace {

int Utf16Length(std::string_view utf8) {
  int units = 0;
  for (const unsigned char byte : utf8) units += (byte & 0xc0) == 0x80 ? 0 : byte >= 0xf0 ? 2 : 1;
  return units;
}

}  // namespace

void InputLimit::Check() {
  const int length = Utf16Length(inputField->GetText());
  ok = length >= MinNum && length <= MaxNum;
}
