# Windows build: the real platform and widget backends, the program, the hook library and the
# end-to-end test tools. Executables land in build/win32/bin.
enable_language(RC)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

qlr_sources(WIN32_SOURCES src/platform/win32/*.cpp src/ui/win32/*.cpp)
qlr_library(quillora_win32 ${WIN32_SOURCES})
target_link_libraries(quillora_win32 PUBLIC quillora_core)
target_compile_definitions(quillora_win32 PUBLIC WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
target_link_libraries(quillora_win32 PUBLIC user32 gdi32 comctl32 shell32 ole32 advapi32 psapi wtsapi32 bcrypt)

# A folder under src/main or tools holding a main program gives one executable named after it.
# GUI programs (WinMain) are marked by a file named GUI in their folder.
function(qlr_executables root)
  file(GLOB dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*)
  foreach(dir IN LISTS dirs)
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.rc)
    if(NOT sources)
      continue()
    endif()
    get_filename_component(name ${dir} NAME)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE quillora_win32)
    if(EXISTS ${dir}/GUI)
      target_link_options(${name} PRIVATE -mwindows)
    endif()
  endforeach()
endfunction()
qlr_executables(src/main)
# The program's icon, a keyboard, drawn at build time (resource 1 of quillora.exe: its windows, the
# notification area and the file's own icon).
set(QLR_PROGRAM_ICON ${CMAKE_BINARY_DIR}/generated/quillora.ico)
add_custom_command(OUTPUT ${QLR_PROGRAM_ICON}
                   COMMAND python3 ${CMAKE_SOURCE_DIR}/cmake/KeyboardIcon.py ${QLR_PROGRAM_ICON}
                   DEPENDS ${CMAKE_SOURCE_DIR}/cmake/KeyboardIcon.py VERBATIM)
target_sources(quillora PRIVATE ${QLR_PROGRAM_ICON})
set(QLR_MANIFEST ${CMAKE_SOURCE_DIR}/src/ui/win32/CommonControls.rc ${CMAKE_SOURCE_DIR}/src/ui/win32/CommonControls.manifest)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/main/quillora/quillora.rc PROPERTIES OBJECT_DEPENDS
                            "${QLR_PROGRAM_ICON};${QLR_MANIFEST}")
set_source_files_properties(${CMAKE_SOURCE_DIR}/tools/uiprobe/uiprobe.rc PROPERTIES OBJECT_DEPENDS "${QLR_MANIFEST}")
# The default exclude list of shortcut keys lies beside the program, which reads it from its folder.
configure_file(${CMAKE_SOURCE_DIR}/src/main/quillora/DefaultExKeyFile.dat ${CMAKE_BINARY_DIR}/bin/DefaultExKeyFile.dat
               COPYONLY)
qlr_executables(tools)

# The hook library.
file(GLOB HOOK_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/hooklib/*.cpp)
if(HOOK_SOURCES)
  add_library(Quillora37 SHARED ${HOOK_SOURCES})
  set_target_properties(Quillora37 PROPERTIES PREFIX "" OUTPUT_NAME "Quillora37")
  target_link_libraries(Quillora37 PRIVATE user32)
  target_include_directories(Quillora37 PRIVATE ${CMAKE_SOURCE_DIR}/src)
  # The program finds the four functions by their plain names: no stdcall decoration.
  target_link_options(Quillora37 PRIVATE -Wl,--kill-at)
endif()

# The help file beside the program. Its generator runs here, so it is built for this machine.
include(cmake/HelpFile.cmake)
include(ExternalProject)
set(QLR_HELPGEN ${CMAKE_BINARY_DIR}/host/helpgen/helpgen)
ExternalProject_Add(helpgen_host
                    SOURCE_DIR ${CMAKE_SOURCE_DIR}/help/generator
                    BINARY_DIR ${CMAKE_BINARY_DIR}/host/helpgen
                    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
                    BUILD_ALWAYS ON
                    INSTALL_COMMAND ""
                    BUILD_BYPRODUCTS ${QLR_HELPGEN})
qlr_help_file(${CMAKE_BINARY_DIR}/bin/Quillora.chm ${QLR_HELPGEN} helpgen_host ${QLR_HELPGEN})
