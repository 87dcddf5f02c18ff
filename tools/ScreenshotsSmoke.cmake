# Runs manual_screenshots into an empty folder and checks what it wrote: every expected picture
# and no other, each a PNG of a plausible size, and among them every picture a page of the
# manual shows.
#   cmake -DPROGRAM=<manual_screenshots> -DOUT=<folder> -DMANUAL=<docs/manual> -P ScreenshotsSmoke.cmake
cmake_minimum_required(VERSION 3.25)
set(expected
    splash main-window card-list card-list-pictures find-cards card-editor card-editor-special grid-setup
    field-definitions change-cards wants lookup-list card-sets set-pictures sets-overview
    value-history quick-inventory quick-price report-choose report-preview export import restore
    default-keep currency about help)

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${PROGRAM}" "${OUT}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE errors TIMEOUT 100)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "manual_screenshots ended with ${result}:\n${output}${errors}")
endif()

set(problems "")
file(GLOB pages "${MANUAL}/*.html")
foreach(page IN LISTS pages)
    file(READ "${page}" text)
    string(REGEX MATCHALL "src=\"images/[^\"]+\\.png\"" shown "${text}")
    foreach(image IN LISTS shown)
        string(REGEX REPLACE "src=\"images/([^\"]+)\\.png\"" "\\1" name "${image}")
        if(NOT name IN_LIST expected)
            get_filename_component(page_name "${page}" NAME)
            string(APPEND problems "  ${page_name} shows images/${name}.png, which is not taken\n")
        endif()
    endforeach()
endforeach()

file(GLOB written RELATIVE "${OUT}" "${OUT}/*")
foreach(file IN LISTS written)
    string(REGEX REPLACE "\\.png$" "" name "${file}")
    if(NOT file MATCHES "\\.png$" OR NOT name IN_LIST expected)
        string(APPEND problems "  ${file} was written but is not expected\n")
    endif()
endforeach()

foreach(name IN LISTS expected)
    set(file "${OUT}/${name}.png")
    if(NOT EXISTS "${file}")
        string(APPEND problems "  ${name}.png was not written\n")
        continue()
    endif()
    file(SIZE "${file}" bytes)
    if(bytes LESS 1000 OR bytes GREATER 1500000)
        string(APPEND problems "  ${name}.png has ${bytes} bytes\n")
        continue()
    endif()
    # The signature, then the IHDR chunk: width and height, four bytes each.
    file(READ "${file}" head LIMIT 24 HEX)
    string(SUBSTRING "${head}" 0 16 signature)
    string(SUBSTRING "${head}" 24 8 chunk)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
        string(APPEND problems "  ${name}.png is not a PNG file\n")
        continue()
    endif()
    string(SUBSTRING "${head}" 32 8 width)
    string(SUBSTRING "${head}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(width LESS 120 OR width GREATER 1400 OR height LESS 60 OR height GREATER 1100)
        string(APPEND problems "  ${name}.png is ${width} x ${height} pixels\n")
    endif()
endforeach()

if(NOT problems STREQUAL "")
    message(FATAL_ERROR "The manual's pictures:\n${problems}\n${output}")
endif()
list(LENGTH expected count)
message(STATUS "${count} pictures written, each a PNG of a plausible size")
