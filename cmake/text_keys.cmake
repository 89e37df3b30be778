# Turns each section of the text table into a header of named keys: <output>/text/<section>.h.
# A header is rewritten only when its keys change, so a new text rebuilds only the users of its section.
# <output>/text/every_text.h lists them all with the placeholders that the game fills in each, so that the game can
# check at start that a translated table has each one, and in each text those placeholders and no others.
function(generate_text_keys table output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}")
  file(READ "${table}" content)
  string(REGEX MATCHALL "\n(== [a-z_]+|[0-9]+ *\\| *[A-Za-z0-9]+ *\\|[^|\n]*)" entries "${content}")

  foreach(entry IN LISTS entries)
    if(entry MATCHES "== ([a-z_]+)")
      set(section ${CMAKE_MATCH_1})
      list(APPEND sections ${section})
    elseif(entry MATCHES "([0-9]+) *\\| *([A-Za-z0-9]+) *\\|(.*)")
      set(number ${CMAKE_MATCH_1})
      set(name ${CMAKE_MATCH_2})
      # The Japanese text's placeholders are those of the game: the start checks that all three texts agree.
      string(REGEX MATCHALL "{[0-9]}" placeholders "${CMAKE_MATCH_3}")
      list(REMOVE_DUPLICATES placeholders)
      list(SORT placeholders)
      list(JOIN placeholders "" placeholders)
      string(REGEX REPLACE "[{}]" "" placeholders "${placeholders}")
      string(APPEND keys_${section} "constexpr TextKey ${name}{${number}};\n")
      string(APPEND every_text "    {${number}, \"${name}\", \"${placeholders}\"},\n")
    endif()
  endforeach()

  foreach(section IN LISTS sections)
    set(keys "${keys_${section}}")
    file(CONFIGURE OUTPUT "${output}/text/${section}.h" @ONLY CONTENT [[
// Made by the build from assets/text/localization.txt.
#pragma once

#include "shell/text/localization.h"

namespace Text {
@keys@}
]])
  endforeach()

  file(CONFIGURE OUTPUT "${output}/text/every_text.h" @ONLY CONTENT [[
// Made by the build from assets/text/localization.txt.
#pragma once

#include "shell/text/localization.h"

namespace Text {
inline constexpr Localization::UsedText kEveryText[] = {
@every_text@};
}
]])
endfunction()
