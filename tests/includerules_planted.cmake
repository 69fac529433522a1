# Runs includerules.cmake on small planted trees and checks that it catches what it must:
#   cmake -DWORK=<scratch folder> -P includerules_planted.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(rules "${CMAKE_CURRENT_LIST_DIR}/includerules.cmake" ABSOLUTE)

function(check name expect_broken)
    set(root "${WORK}/${name}")
    file(REMOVE_RECURSE "${root}")
    file(WRITE "${root}/wendrit/ui/fenster.h" "#pragma once\n")
    file(WRITE "${root}/wendrit/core/kern.h" "#pragma once\n")
    foreach(pair IN LISTS ARGN)
        string(REPLACE "=" ";" parts "${pair}")
        list(GET parts 0 file)
        list(GET parts 1 included)
        file(WRITE "${root}/${file}" "#include \"${included}\"\n")
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${rules}
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(expect_broken AND result EQUAL 0)
        message(FATAL_ERROR "${name}: the planted include went through")
    elseif(NOT expect_broken AND NOT result EQUAL 0)
        message(FATAL_ERROR "${name}: a lawful include was refused")
    endif()
endfunction()

check(core_includes_ui TRUE "wendrit/core/kern.cpp=fenster.h")
check(ui_includes_core FALSE "wendrit/ui/fenster.cpp=kern.h" "wendrit/core/kern.cpp=kern.h")

# tarsk's shell from the bottom up: a document must not reach back up to the main window, nor
# the tag dialogs into it; the main window reaches the documents.
set(shell "tarsk/shell/hauptfenster/mdiform1.h=QMainWindow" "tarsk/shell/dokument/form2.h=QWidget")
check(document_includes_main_window TRUE ${shell}
      "tarsk/shell/dokument/form2.cpp=hauptfenster/mdiform1.h")
check(palette_includes_main_window TRUE ${shell}
      "tarsk/shell/paletten/leiste.cpp=hauptfenster/mdiform1.h")
check(dialog_includes_main_window TRUE ${shell}
      "tarsk/tagdialogs/rahmen/tagdialog.cpp=hauptfenster/mdiform1.h")
check(main_window_includes_document FALSE ${shell}
      "tarsk/shell/hauptfenster/mdiform1.cpp=dokument/form2.h")
check(shell_folder_out_of_order TRUE ${shell} "tarsk/shell/neu/x.cpp=dokument/form2.h")
