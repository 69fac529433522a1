# Checks who includes whom; run with `cmake -DROOT=<source folder> -P includerules.cmake`.
#   platform/         includes nothing of a program, nor of its forms run time subfolder
#   platform/forms/   includes only platform/
#   <program>/        includes only its own folder and platform/; tarsk's shell not its dialogs,
#                     wendrit's core not its window
#   tarsk/shell/      folder by folder from the bottom up, as tarsk_shell_order says; the tag
#                     dialogs sit on the shell below its main window
#   tests/<program>/  as its program, plus tests/support/
# An include is looked up beside the file, at the top and in every folder of the programs and
# tests; it breaks the rules when it is found only in places the file may not use.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
    get_filename_component(ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()
set(programs tarsk wendrit quorrel kodrin)

set(search_dirs "")
foreach(top IN LISTS programs ITEMS tests)
    if(IS_DIRECTORY "${ROOT}/${top}")
        list(APPEND search_dirs "${ROOT}/${top}")
        file(GLOB_RECURSE below LIST_DIRECTORIES true "${ROOT}/${top}/*")
        foreach(d IN LISTS below)
            if(IS_DIRECTORY "${d}")
                list(APPEND search_dirs "${d}")
            endif()
        endforeach()
    endif()
endforeach()

# tarsk's shell from the bottom up: "folder:what it may include", folders below tarsk/shell/.
# The shared module hands out the document type; documents, palettes and previews know
# neither each other nor the main window, which reaches them all.
set(tarsk_shell_order
    "gemeinsam:gemeinsam/,dokument/form2.h"
    "infofenster:gemeinsam/,infofenster/"
    "dokument:gemeinsam/,dokument/"
    "paletten:gemeinsam/,dokument/,paletten/"
    "vorschau:gemeinsam/,dokument/,vorschau/"
    "hauptfenster:gemeinsam/,infofenster/,dokument/,paletten/,vorschau/,hauptfenster/"
    "../tagdialogs:gemeinsam/,dokument/,paletten/,vorschau/")

function(tarsk_shell_allowed folder out)
    set(result "")
    foreach(entry IN LISTS tarsk_shell_order)
        string(REPLACE ":" ";" parts "${entry}")
        list(GET parts 0 name)
        if(name STREQUAL folder)
            list(GET parts 1 targets)
            string(REPLACE "," ";" targets "${targets}")
            foreach(t IN LISTS targets)
                list(APPEND result "tarsk/shell/${t}")
            endforeach()
        endif()
    endforeach()
    if(NOT result)
        message(SEND_ERROR "tarsk/shell/${folder}/ has no place in tarsk_shell_order")
    endif()
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The folders a file may include from, relative to ROOT with a trailing slash.
function(allowed_for rel out)
    set(allowed "platform/")
    if(rel MATCHES "^platform/forms/")
    elseif(rel MATCHES "^platform/")
        set(forbidden "platform/forms/" PARENT_SCOPE)
    elseif(rel MATCHES "^tarsk/shell/([^/]+)/")
        tarsk_shell_allowed("${CMAKE_MATCH_1}" shell)
        list(APPEND allowed ${shell})
    elseif(rel MATCHES "^tarsk/tagdialogs/")
        tarsk_shell_allowed("../tagdialogs" shell)
        list(APPEND allowed "tarsk/tagdialogs/" ${shell})
    elseif(rel MATCHES "^wendrit/core/")
        list(APPEND allowed "wendrit/core/")
    elseif(rel MATCHES "^tests/support/")
        list(APPEND allowed "tests/support/")
    elseif(rel MATCHES "^tests/([^/]+)/")
        list(APPEND allowed "tests/${CMAKE_MATCH_1}/" "tests/support/")
        if(NOT CMAKE_MATCH_1 STREQUAL "platform")
            list(APPEND allowed "${CMAKE_MATCH_1}/")
        endif()
    elseif(rel MATCHES "^([^/]+)/")
        list(APPEND allowed "${CMAKE_MATCH_1}/")
    endif()
    set(${out} "${allowed}" PARENT_SCOPE)
endfunction()

set(sources "")
foreach(top IN LISTS programs ITEMS platform tests)
    if(IS_DIRECTORY "${ROOT}/${top}")
        file(GLOB_RECURSE found "${ROOT}/${top}/*.h" "${ROOT}/${top}/*.cpp")
        list(APPEND sources ${found})
    endif()
endforeach()

set(broken 0)
foreach(source IN LISTS sources)
    file(RELATIVE_PATH rel "${ROOT}" "${source}")
    set(forbidden "")
    allowed_for("${rel}" allowed)
    get_filename_component(here "${source}" DIRECTORY)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" name "${line}")
        set(found_allowed FALSE)
        set(found_elsewhere "")
        foreach(dir IN ITEMS "${here}" "${ROOT}" LISTS search_dirs)
            if(EXISTS "${dir}/${name}" AND NOT IS_DIRECTORY "${dir}/${name}")
                get_filename_component(target "${dir}/${name}" ABSOLUTE)
                file(RELATIVE_PATH target_rel "${ROOT}" "${target}")
                set(ok FALSE)
                foreach(prefix IN LISTS allowed)
                    string(FIND "${target_rel}" "${prefix}" at)
                    if(at EQUAL 0)
                        set(ok TRUE)
                    endif()
                endforeach()
                if(forbidden)
                    string(FIND "${target_rel}" "${forbidden}" at)
                    if(at EQUAL 0)
                        set(ok FALSE)
                    endif()
                endif()
                if(ok)
                    set(found_allowed TRUE)
                    break()
                endif()
                set(found_elsewhere "${target_rel}")
            endif()
        endforeach()
        if(NOT found_allowed AND found_elsewhere)
            message(SEND_ERROR "${rel} includes ${found_elsewhere}")
            set(broken 1)
        endif()
    endforeach()
endforeach()
if(broken)
    message(FATAL_ERROR "Include rules broken")
endif()
