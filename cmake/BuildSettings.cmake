# Values the program is built with. Each is a cache variable, so a build can choose its own
# (cmake -DQLR_<Name>=...), and one generated header, BuildSettings.h, is the only place the code
# reads them from. Each feature adds its settings in a file of its own under cmake/settings/.

# qlr_build_setting(Name "value" "what it is") adds one string constant qlr::build::Name.
macro(qlr_build_setting name value doc)
  set(QLR_${name} "${value}" CACHE STRING "${doc}")
  string(REPLACE "\\" "\\\\" _qlr_escaped "${QLR_${name}}")
  string(REPLACE "\"" "\\\"" _qlr_escaped "${_qlr_escaped}")
  string(APPEND QLR_BUILD_SETTINGS_LINES "inline constexpr const char ${name}[] = \"${_qlr_escaped}\";\n")
endmacro()

set(QLR_BUILD_SETTINGS_LINES "")
file(GLOB QLR_BUILD_SETTINGS_FRAGMENTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/settings/*.cmake)
foreach(fragment IN LISTS QLR_BUILD_SETTINGS_FRAGMENTS)
  include(${fragment})
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
