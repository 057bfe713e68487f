# What a publisher chooses for a build. The programs get it through platform/desktop/build_settings.h.
set(SAVE_CODEWORD "turf-roof-and-longoak" CACHE STRING "The 21 characters that scramble saves")
set(LEADERBOARD_URL "" CACHE STRING "Root of the leaderboard database; empty for a local board")
set(PRIVACY_URL "" CACHE STRING "Address of the privacy policy")
set(TERMS_URL "" CACHE STRING "Address of the terms of use")

function(require_setting name pattern expected)
  if(NOT "${${name}}" MATCHES "^(${pattern})$")
    message(FATAL_ERROR "${name} must be ${expected}.")
  endif()
endfunction()

string(REPEAT "[ -~]" 21 codeword)
set(loopback "http://(localhost|127\\.0\\.0\\.1|\\[::1\\])(:[0-9]+)?(/[^ ?#]*)?")
require_setting(SAVE_CODEWORD "${codeword}" "21 printable ASCII characters")
require_setting(LEADERBOARD_URL "(https://[^ ?#]+|${loopback})?"
                "empty, an https address, or an http one on this machine")
require_setting(PRIVACY_URL "(https?://[^ ]+)?" "empty or a web address")
require_setting(TERMS_URL "(https?://[^ ]+)?" "empty or a web address")

if(CMAKE_BUILD_TYPE STREQUAL Debug)
  set(DEBUG_BUILD true)
else()
  set(DEBUG_BUILD false)
endif()
