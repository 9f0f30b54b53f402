# The publisher's addresses reach the program through a header made at configure time, each
# byte written as an escape inside a C string literal: whatever an address holds ("#", ";",
# quotes, backslashes, "$", letters beyond ASCII), the program gets it unchanged, and no
# command line or build file ever carries it.
function(tonivers_c_string out value)
  string(HEX "${value}" hex)
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
  set(${out} "\"${escaped}\"" PARENT_SCOPE)
endfunction()

# Writes `dir`/publishersettings.h defining TONIVERS_PUBLISHER_EMAIL and
# TONIVERS_PUBLISHER_WEBSITE; the file is only rewritten when an address changes.
function(tonivers_publisher_header dir email website)
  tonivers_c_string(TONIVERS_EMAIL_LITERAL "${email}")
  tonivers_c_string(TONIVERS_WEBSITE_LITERAL "${website}")
  file(CONFIGURE OUTPUT ${dir}/publishersettings.h @ONLY CONTENT [[
// Made by the build from the settings TONIVERS_PUBLISHER_EMAIL and TONIVERS_PUBLISHER_WEBSITE
// (UTF-8, every byte escaped).
#pragma once
#define TONIVERS_PUBLISHER_EMAIL @TONIVERS_EMAIL_LITERAL@
#define TONIVERS_PUBLISHER_WEBSITE @TONIVERS_WEBSITE_LITERAL@
]])
endfunction()
