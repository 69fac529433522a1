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
        if(NOT included MATCHES "^<")
            set(included "\"${included}\"")
        endif()
        file(APPEND "${root}/${file}" "#include ${included}\n")
    endforeach()
    set(qt "")
    if(QT_WIDGETS_DIR)
        set(qt "-DQT_WIDGETS_DIR=${QT_WIDGETS_DIR}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} ${qt} -P ${rules}
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(expect_broken AND result EQUAL 0)
        message(FATAL_ERROR "${name}: the planted include went through")
    elseif(NOT expect_broken AND NOT result EQUAL 0)
        message(FATAL_ERROR "${name}: a lawful include was refused")
    endif()
endfunction()

check(core_includes_ui TRUE "wendrit/core/kern.cpp=fenster.h")
check(ui_includes_core FALSE "wendrit/ui/fenster.cpp=kern.h" "wendrit/core/kern.cpp=kern.h")

# Every program's core keeps clear of its windows and of Qt's widgets, also where a header of the
# layer brings them in; what is not a widget stays lawful.
set(layer "platform/controls/plainedit.h=<QPlainTextEdit>" "platform/controls/memo.h=plainedit.h"
          "platform/text/textfile.h=<QString>")
foreach(program wendrit:ui quorrel:src kodrin:src)
    string(REPLACE ":" ";" program "${program}")
    list(POP_BACK program windows)
    set(tree ${layer} "${program}/${windows}/fenster.h=<QWidget>" "${program}/core/kern.h=<QString>")
    check(${program}_core_includes_window TRUE ${tree} "${program}/core/kern.cpp=fenster.h")
    check(${program}_core_includes_widget TRUE ${tree} "${program}/core/kern.cpp=<QWidget>")
    check(${program}_core_includes_widget_folder TRUE ${tree}
          "${program}/core/kern.h=<QtWidgets/QLabel>")
    check(${program}_core_reaches_widget_through_layer TRUE ${tree}
          "${program}/core/kern.cpp=platform/controls/memo.h")
    check(${program}_core_lawful FALSE ${tree}
          "${program}/core/kern.cpp=kern.h" "${program}/core/kern.cpp=<QColor>"
          "${program}/core/kern.cpp=platform/text/textfile.h" "${program}/${windows}/fenster.cpp=kern.h"
          "${program}/${windows}/fenster.cpp=platform/controls/memo.h")
endforeach()

# wendrit's windows beside the main window never include it; its own files and the program do.
set(wendrit_main "wendrit/ui/tmain.h=<QMainWindow>")
check(window_includes_main_window TRUE ${wendrit_main} "wendrit/ui/fenster.cpp=tmain.h")
check(window_header_includes_main_window TRUE ${wendrit_main} "wendrit/ui/fenster.h=tmain.h")
check(main_window_lawful FALSE ${wendrit_main} "wendrit/ui/tmain.cpp=tmain.h"
      "wendrit/ui/tmainmenus.cpp=tmain.h" "wendrit/ui/tmain.cpp=fenster.h" "wendrit/main.cpp=ui/tmain.h")

# The layer's internal pieces serve the layer and its tests, never a program.
set(internal "platform/internal/haken.h=<QObject>" "platform/controls/feld.h=<QString>")
check(program_includes_layer_internal TRUE ${internal} "kodrin/src/fenster.cpp=platform/internal/haken.h")
check(program_test_includes_layer_internal TRUE ${internal}
      "tests/kodrin/fenster_test.cpp=platform/internal/haken.h")
check(layer_internal_lawful FALSE ${internal} "platform/controls/feld.cpp=platform/internal/haken.h"
      "tests/platform/haken_test.cpp=platform/internal/haken.h"
      "kodrin/src/fenster.cpp=platform/controls/feld.h")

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
