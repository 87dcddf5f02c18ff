# Fails on a text a window shows that does not go through tr(): a string literal with a letter
# given straight to a call that puts text on screen (a caption, a label, a tip, a menu, a
# message box). A heuristic over the sources of src/, with comments left out and each file's
# lines joined, so that a call spread over several lines is seen whole.
#   cmake -DROOT=<source dir> -P TranslatableTexts.cmake
file(GLOB_RECURSE sources "${ROOT}/src/*.cpp" "${ROOT}/src/*.h")
set(literal "(QStringLiteral\\( *|QLatin1String\\( *|QString\\( *|u)?\"[^\"]*[A-Za-z][^\"]*\"")
set(calls "setText|setWindowTitle|setToolTip|setStatusTip|setWhatsThis|setPlaceholderText|setTitle")
string(APPEND calls "|setTabText|setLabelText|setAccessibleName|setAccessibleDescription|setSuffix")
string(APPEND calls "|setPrefix|setSpecialValueText|showMessage|addMenu|addAction|addTab|insertTab")
string(APPEND calls "|addButton|setHeaderLabels|setHorizontalHeaderLabels|setVerticalHeaderLabels")
string(APPEND calls "|setInformativeText|setDetailedText|setWindowIconText|setOkButtonText")
string(APPEND calls "|setCancelButtonText")
set(widgets "QLabel|QPushButton|QCheckBox|QRadioButton|QGroupBox|QAction|QMenu|QToolButton")
set(patterns
    "[^A-Za-z_](${calls})\\( *\\{? *${literal}"
    "new (${widgets})\\( *${literal}"
    "MessageBox::show\\( *[^,;\"]*, *${literal}"
    "MessageBox::show\\( *[^,;\"]*, *[^,;\"]*, *${literal}")
set(found "")
foreach(source IN LISTS sources)
    file(READ "${source}" text)
    # Line comments out (a literal holding "//" loses its end, which only hides it here), then
    # one line.
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    foreach(pattern IN LISTS patterns)
        string(REGEX MATCHALL "${pattern}" hits "${text}")
        foreach(hit IN LISTS hits)
            file(RELATIVE_PATH relative "${ROOT}" "${source}")
            string(APPEND found "  ${relative}: ${hit}\n")
        endforeach()
    endforeach()
endforeach()
if(NOT found STREQUAL "")
    message(FATAL_ERROR "Texts shown without tr():\n${found}")
endif()
message(STATUS "Every text shown goes through tr()")
