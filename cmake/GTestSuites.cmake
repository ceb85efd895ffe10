# qrv_gtest_suites(<target>): one CTest entry per GoogleTest suite of a test program.
#
# Every test of a suite runs in one process with --gtest_filter=<Suite>.*: far
# fewer processes than one per test (each start of a sanitized program costs a
# tenth of a second), while the suites stay apart from each other, which some rely
# on (a suite that chooses the access codes the module reads once per process runs
# alone in its process). The suites are listed after each build of the program
# (<program> --gtest_list_tests), so new suites and files need no change here.
#
# qrv_gtest_suites(<target> COSTS <Suite> <seconds> ...) gives the long suites their
# cost, the seconds they take under the sanitizers: CTest starts the costliest tests
# first, so that a long suite does not start last and run on alone while the other
# processors wait.
#
# The same file is the build step that writes the entries (cmake -P, script mode).

if(CMAKE_SCRIPT_MODE_FILE)
  # Build step. PROGRAM: the test program; PREFIX: the entries' name prefix;
  # OUTPUT: the file of entries; WORKDIR: the entries' working directory; COSTS:
  # suite,seconds,... pairs.
  string(REPLACE "," ";" COSTS "${COSTS}")
  execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result
                  TIMEOUT 120)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${errors}")
  endif()
  # Suite lines start in the first column ("Suite." or "Prefix/Suite.  # TypeParam
  # = ..."); test lines are indented.
  string(REGEX MATCHALL "\n[A-Za-z0-9_/]+\\." suites "\n${listing}")
  set(entries "")
  foreach(line IN LISTS suites)
    string(REGEX REPLACE "^\n(.*)\\.$" "\\1" suite "${line}")
    set(cost 0)
    list(FIND COSTS "${suite}" at)
    if(at GREATER_EQUAL 0)
      math(EXPR at "${at} + 1")
      list(GET COSTS ${at} cost)
    endif()
    string(APPEND entries
      "add_test([==[${PREFIX}.${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${PREFIX}.${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==]"
      " COST ${cost})\n")
  endforeach()
  if(entries STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} lists no test suite")
  endif()
  file(WRITE "${OUTPUT}" "${entries}")
  return()
endif()

set(QRV_GTEST_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(qrv_gtest_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COSTS")
  string(REPLACE ";" "," costs "${arg_COSTS}")
  set(entries "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(stub "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -D "PROGRAM=$<TARGET_FILE:${target}>" -D "PREFIX=${target}"
            -D "OUTPUT=${entries}" -D "WORKDIR=${CMAKE_CURRENT_BINARY_DIR}" -D "COSTS=${costs}"
            -P "${QRV_GTEST_SUITES_SCRIPT}"
    BYPRODUCTS "${entries}"
    VERBATIM)
  # Until the program is built, CTest shows one entry that fails and says so.
  file(WRITE "${stub}"
    "if(EXISTS [==[${entries}]==])\n"
    "  include([==[${entries}]==])\n"
    "else()\n"
    "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${stub}")
endfunction()
