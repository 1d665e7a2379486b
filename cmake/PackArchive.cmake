# zentari_pack_archive(<target> FOLDER <folder> OUTPUT <archive>)
#
# Packs every file below <folder> into the resource archive <archive> with the
# build's ZENTARI_ARCHIVE_KEY, and again whenever a file in <folder> changes.
# <target> is a custom target (part of ALL) that brings the archive up to date.
# docs/archive-format.md describes the archive.

string(LENGTH "${ZENTARI_ARCHIVE_KEY}" zentari_key_length)
if(NOT zentari_key_length EQUAL 8)
  message(FATAL_ERROR "ZENTARI_ARCHIVE_KEY must be 8 characters, not \"${ZENTARI_ARCHIVE_KEY}\"")
endif()

function(zentari_pack_archive target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FOLDER;OUTPUT" "")
  if(NOT ARG_FOLDER OR NOT ARG_OUTPUT)
    message(FATAL_ERROR "zentari_pack_archive(${target}): FOLDER and OUTPUT are required")
  endif()
  get_filename_component(folder ${ARG_FOLDER} ABSOLUTE)
  get_filename_component(output_folder ${ARG_OUTPUT} DIRECTORY)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/*)
  add_custom_command(
    OUTPUT ${ARG_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output_folder}
    COMMAND zentari_pack ${folder} ${ARG_OUTPUT} ${ZENTARI_ARCHIVE_KEY}
    DEPENDS zentari_pack ${inputs}
    COMMENT "Packing ${ARG_FOLDER} into ${ARG_OUTPUT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${ARG_OUTPUT})
endfunction()
