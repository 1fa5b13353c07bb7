# The help file Quillora.chm: the pages in help/ and the function reference that helpgen writes from
# the edit window's catalogue, compiled with chmcmd (Debian's fp-utils).
find_program(QLR_CHMCMD chmcmd REQUIRED)

# qlr_help_file(OUTPUT GENERATOR GENERATOR_DEPENDS...): makes OUTPUT in every build.
function(qlr_help_file output generator)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/help/*.htm ${CMAKE_SOURCE_DIR}/help/*.css
       ${CMAKE_SOURCE_DIR}/help/*.hhp ${CMAKE_SOURCE_DIR}/help/*.hhc)
  set(notes ${CMAKE_SOURCE_DIR}/help/function-notes.txt)
  # The compiler takes the pages from the project's folder, so they and the generated page meet there.
  set(stage ${CMAKE_BINARY_DIR}/help)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
                     COMMAND ${CMAKE_COMMAND} -E copy ${sources} ${stage}
                     COMMAND ${generator} ${notes} ${stage}/functions.htm
                     COMMAND ${CMAKE_COMMAND} -E chdir ${stage} ${QLR_CHMCMD} --verbosity 1 Quillora.hhp
                     COMMAND ${CMAKE_COMMAND} -E copy ${stage}/Quillora.chm ${output}
                     DEPENDS ${sources} ${notes} ${ARGN}
                     COMMENT "Compiling the help file"
                     VERBATIM)
  add_custom_target(helpfile ALL DEPENDS ${output})
endfunction()
