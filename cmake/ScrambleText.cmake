# Scrambling of the game's text files at build time: the repository keeps the
# readable sources, the game folder gets the scrambled .dat files.
#
#   zentari_scramble_texts(<target> DESTINATION <folder> SOURCES <file>...)
#
# Every source <folder>/<name>.<ext> becomes <DESTINATION>/<name>.dat, rebuilt
# when the source or the scrambler changes. <target> is a custom target that
# builds them all (part of ALL); make other targets depend on it as needed.
function(zentari_scramble_texts target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "DESTINATION" "SOURCES")
  if(NOT ARG_DESTINATION OR NOT ARG_SOURCES)
    message(FATAL_ERROR "zentari_scramble_texts(${target}): DESTINATION and SOURCES are required")
  endif()
  set(outputs)
  foreach(source ${ARG_SOURCES})
    get_filename_component(source_path ${source} ABSOLUTE)
    get_filename_component(stem ${source} NAME_WLE)
    set(output ${ARG_DESTINATION}/${stem}.dat)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ARG_DESTINATION}
      COMMAND zentari_scramble scramble ${source_path} ${output}
      DEPENDS zentari_scramble ${source_path}
      COMMENT "Scrambling ${stem}.dat"
      VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
