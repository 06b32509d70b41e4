# Read by ctest when it loads the tests of a folder (see zv_test_program):
# registers one ctest test per GoogleTest suite of a test program, so that
# the tests of a suite share one process and its start-up (the data module's
# tables, the catalogues, under the sanitizers the leak check at exit).
#
# The list of suites is asked from the program once after each link and kept
# beside it as a script of add_test lines.
#
# Set by the including file: zv_program, zv_target, zv_list, zv_label,
# zv_environment, zv_source_dir, zv_working_dir, zv_cmake.

if(NOT EXISTS "${zv_program}")
  add_test("${zv_target}_NOT_BUILT" "${zv_target}_NOT_BUILT")
  return()
endif()

if(NOT EXISTS "${zv_list}" OR "${zv_program}" IS_NEWER_THAN "${zv_list}")
  execute_process(COMMAND "${zv_cmake}" -E env QT_QPA_PLATFORM=offscreen
                          "${zv_program}" --gtest_list_tests
                  WORKING_DIRECTORY "${zv_working_dir}"
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors
                  RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(WARNING "${zv_target} --gtest_list_tests failed (${result}):\n${listing}${errors}")
    add_test("${zv_target}_NOT_LISTED" "${zv_program}" --gtest_list_tests)
    return()
  endif()

  # The suites that run longest (a minute and more here, several under the
  # sanitizers), the longest first, start first: ctest starts the tests of a
  # higher COST first, so that on two cores none of them runs alone at the
  # end of a run.
  set(long_suites CaseGeneratorCheckTest CaseGeneratorTest CorrelationRunTest ProgramFormsTest
                  BothEditions/ReferenceFiguresTest RecomputeRepeatable GeneratedDocuments)
  list(LENGTH long_suites long_count)
  # A suite's line is its name and a dot ("Suite.", "Prefix/Suite/0.  #
  # TypeParam = ..."); the tests' lines below it are indented.
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(script "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( .*)?$")
      continue()
    endif()
    set(suite "${CMAKE_MATCH_1}")
    if(suite MATCHES "(^|/)DISABLED_")
      continue()
    endif()
    string(APPEND script
      "add_test([==[${suite}]==] [==[${zv_program}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES LABELS [==[${zv_label}]==]"
      " WORKING_DIRECTORY [==[${zv_working_dir}]==]"
      " ENVIRONMENT_MODIFICATION [==[ZV_SOURCE_DIR=set:${zv_source_dir}]==])\n")
    list(FIND long_suites "${suite}" long)   # (ctest reads this file without the IN_LIST policy)
    if(NOT long EQUAL -1)
      math(EXPR cost "100 * (${long_count} - ${long})")
      string(APPEND script "set_tests_properties([==[${suite}]==] PROPERTIES COST ${cost})\n")
    endif()
    if(zv_environment)
      string(APPEND script
        "set_tests_properties([==[${suite}]==] PROPERTIES ENVIRONMENT [==[${zv_environment}]==])\n")
    endif()
  endforeach()
  file(WRITE "${zv_list}" "${script}")
endif()

include("${zv_list}")
