# koru_test_groups(TARGET [TEST_PREFIX prefix] [TEST_FILTER filter] [PROPERTIES name value...]): the
# tests of a test program as ctest tests, one a test suite (and a parameter of it: "Stores/Seed/
# SQLite"), each running its suite's tests in one process. A test's own process cost about as
# much as most tests: starting the program, its first look at an office's schema, its end; a
# suite's tests share them. TEST_FILTER (gtest's) keeps only the tests it names; the tests are
# listed after each build of the program. KORU_TEST_GROUPS=OFF gives a ctest test a test, and so
# do the suites KORU_TESTS_ALONE names (their tests leave the program in a state of their own).
option(KORU_TEST_GROUPS "Run the tests of a test suite in one process" ON)
set(KORU_TEST_GROUPS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/KoruTestGroupsAdd.cmake)
function(koru_test_groups target)
  cmake_parse_arguments(ARG "" "TEST_PREFIX;TEST_FILTER" "PROPERTIES" ${ARGN})
  get_property(lists TARGET ${target} PROPERTY KORU_TEST_GROUP_LISTS)
  if(NOT lists)
    set(lists 0)
  endif()
  math(EXPR next "${lists} + 1")
  set_property(TARGET ${target} PROPERTY KORU_TEST_GROUP_LISTS ${next})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_groups_${lists}.cmake)
  # The properties as set_tests_properties reads them, written once here.
  set(props "WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==]")
  set(key "")
  foreach(item IN LISTS ARG_PROPERTIES)
    if(key STREQUAL "")
      set(key ${item})
    else()
      string(APPEND props " ${key} [==[${item}]==]")
      set(key "")
    endif()
  endforeach()
  set(single OFF)
  if(NOT KORU_TEST_GROUPS)
    set(single ON)
  endif()
  file(WRITE ${out}.props "${props}")
  list(JOIN KORU_TESTS_ALONE ":" alone)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
      ${CMAKE_COMMAND} -D EXE=$<TARGET_FILE:${target}> -D OUT=${out} -D PREFIX=${ARG_TEST_PREFIX}
      -D FILTER=${ARG_TEST_FILTER} -D SINGLE=${single} -D "ALONE=${alone}" -P ${KORU_TEST_GROUPS_SCRIPT}
    BYPRODUCTS ${out} VERBATIM)
  # ctest reads the list once the program is built.
  file(WRITE ${out}.include "if(EXISTS [==[${out}]==])\n  include([==[${out}]==])\nelse()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${out}.include)
endfunction()
