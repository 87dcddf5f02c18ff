# Fails when a translation misses a text of the program: lupdate gathers the texts of the
# sources (listed in SOURCES_LIST) into a copy of the translation TS, and every entry must then
# have a finished translation. A text wrapped for translation but not translated, or a
# translation of a text that is gone, both show here.
#   cmake -DLUPDATE=... -DTS=... -DSOURCES_LIST=... -DWORK=... -P TranslationsComplete.cmake
get_filename_component(name "${TS}" NAME)
file(MAKE_DIRECTORY "${WORK}")
set(copy "${WORK}/${name}")
configure_file("${TS}" "${copy}" COPYONLY)
execute_process(COMMAND "${LUPDATE}" "@${SOURCES_LIST}" -ts "${copy}" -no-obsolete -locations none
                        -silent
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
endif()
file(READ "${copy}" refreshed)
string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"unfinished\""
       unfinished "${refreshed}")
list(LENGTH unfinished count)
if(count GREATER 0)
    set(listed "")
    foreach(entry IN LISTS unfinished)
        string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${entry}")
        string(APPEND listed "  ${text}\n")
    endforeach()
    message(FATAL_ERROR "${name}: ${count} texts without a finished translation (run "
                        "`cmake --build BUILD --target update_translations`, then translate):\n"
                        "${listed}")
endif()
file(READ "${TS}" committed)
if(NOT committed STREQUAL refreshed)
    message(FATAL_ERROR "${name} is not up to date with the sources: run "
                        "`cmake --build BUILD --target update_translations` and commit it.")
endif()
message(STATUS "${name}: every text translated")
