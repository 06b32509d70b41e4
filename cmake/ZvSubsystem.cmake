# zv_subsystem(<name> [PARTS ...] [CORE_DEPS ...] [FORMS_DEPS ...]
#              [FORM_TEST_SCREEN <file>])
#
# Builds one folder under src/ by its file names:
#   *_test.cpp                     unit tests of the core        -> zv_<name>_tests
#   *_form_test.cpp, *_qt_test.cpp offscreen tests of the forms  -> zv_<name>_form_tests
#   *_form.cpp, *_qt.cpp           Qt code (forms, platform)     -> zv_<name>_forms
#   every other *.cpp              core, no Qt                   -> zv_<name>
# Sources are found recursively, so a subsystem may keep data tables in
# sub-folders; sources under a folder "testdata" are fixtures, which the
# subsystem's CMakeLists.txt builds where it needs them.  Core never links
# Qt; the forms library links the core.
#
# FORM_TEST_SCREEN gives the offscreen tests of the forms the screen the
# file describes (a configuration of the offscreen platform) instead of its
# default one.
#
# PARTS names sub-folders, lowest first: the core of each becomes its own
# library zv_<name>_<part>, which links the part before it (the first links
# CORE_DEPS), so the parts depend one way.  zv_<name> then links them all.
# Every core source must lie in one of the parts.
#
# The tests carry the labels "core" or "form" and the subsystem's name, so
# that for example `ctest -L core` or `ctest -L shell` runs one group.
function(zv_subsystem name)
  cmake_parse_arguments(ZV "" "FORM_TEST_SCREEN" "PARTS;CORE_DEPS;FORMS_DEPS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
       RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER all_sources EXCLUDE REGEX "(^|/)testdata/")
  set(core)
  set(forms)
  set(core_tests)
  set(form_tests)
  foreach(src IN LISTS all_sources)
    if(src MATCHES "(_form_test|_qt_test)\\.cpp$")
      list(APPEND form_tests ${src})
    elseif(src MATCHES "_test\\.cpp$")
      list(APPEND core_tests ${src})
    elseif(src MATCHES "(_form|_qt)\\.cpp$")
      list(APPEND forms ${src})
    else()
      list(APPEND core ${src})
    endif()
  endforeach()

  if(ZV_PARTS)
    set(below ${ZV_CORE_DEPS})
    foreach(part IN LISTS ZV_PARTS)
      set(part_sources ${core})
      list(FILTER part_sources INCLUDE REGEX "^${part}/")
      list(REMOVE_ITEM core ${part_sources})
      add_library(zv_${name}_${part} STATIC ${part_sources})
      target_include_directories(zv_${name}_${part} PUBLIC ${PROJECT_SOURCE_DIR}/src)
      target_link_libraries(zv_${name}_${part} PUBLIC ${below})
      set(below zv_${name}_${part})
    endforeach()
    if(core)
      message(FATAL_ERROR "zv_subsystem(${name}): core sources outside the parts: ${core}")
    endif()
    add_library(zv_${name} INTERFACE)
    target_link_libraries(zv_${name} INTERFACE ${below})
  elseif(core)
    add_library(zv_${name} STATIC ${core})
    target_include_directories(zv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zv_${name} PUBLIC ${ZV_CORE_DEPS})
  else()
    add_library(zv_${name} INTERFACE)
    target_include_directories(zv_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zv_${name} INTERFACE ${ZV_CORE_DEPS})
  endif()

  if(forms)
    file(GLOB_RECURSE form_headers CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*_form.h ${CMAKE_CURRENT_SOURCE_DIR}/*_qt.h)
    add_library(zv_${name}_forms STATIC ${forms} ${form_headers})
    set_target_properties(zv_${name}_forms PROPERTIES AUTOMOC ON)
    target_link_libraries(zv_${name}_forms PUBLIC zv_${name} ${ZV_FORMS_DEPS}
                          Qt6::Widgets Qt6::Gui Qt6::Core)
    zv_forms_precompiled_headers(zv_${name}_forms)
  endif()

  if(ZV_BUILD_TESTS AND core_tests)
    add_executable(zv_${name}_tests ${core_tests})
    target_link_libraries(zv_${name}_tests PRIVATE zv_${name} zv_testsupport GTest::gtest_main)
    zv_test_program(zv_${name}_tests core ${name})
  endif()
  if(ZV_BUILD_TESTS AND form_tests)
    add_executable(zv_${name}_form_tests ${form_tests})
    set_target_properties(zv_${name}_form_tests PROPERTIES AUTOMOC ON)
    target_link_libraries(zv_${name}_form_tests PRIVATE zv_${name}_forms
                          zv_testsupport_qt_main Qt6::Test)
    zv_test_program(zv_${name}_form_tests form ${name} SCREEN "${ZV_FORM_TEST_SCREEN}")
  endif()
endfunction()

# zv_test_program(<target> core|form <subsystem> [SCREEN <file>])
#
# Registers the tests of a test program, once its link libraries are set: the
# unity batches and compile options of the test programs, the precompiled
# headers (GoogleTest, and for form tests QtWidgets and QtTest), the labels,
# and the discovery of its tests when ctest starts (not after every link):
# one ctest test per suite (ZV_CTEST_PER_SUITE) or per test.  Form tests run
# offscreen, on the screen of the SCREEN file when one is given.
function(zv_test_program target kind subsystem)
  cmake_parse_arguments(ZV_TEST "" "SCREEN" "" ${ARGN})
  if(ZV_UNITY_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                          UNITY_BUILD_BATCH_SIZE ${ZV_UNITY_BATCH_SIZE})
  endif()
  target_compile_options(${target} PRIVATE ${ZV_TEST_COMPILE_OPTIONS})
  if(kind STREQUAL "form")
    # Qt Test defines the test's own folders (QT_TESTCASE_SOURCEDIR), so the
    # form tests of two folders never compile alike: each has its own.
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <QtWidgets> <QtTest>)
    if(ZV_TEST_SCREEN)
      set(environment ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${ZV_TEST_SCREEN}")
    else()
      set(environment ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  else()
    _zv_shared_precompiled_headers(${target} core_tests GTest::gtest <gtest/gtest.h>)
    set(environment)
  endif()
  # The subsystem's label is the folder's: a test property takes a single
  # label here (gtest_discover_tests splits list values).
  get_property(labels DIRECTORY PROPERTY LABELS)
  if(NOT subsystem IN_LIST labels)
    set_property(DIRECTORY APPEND PROPERTY LABELS ${subsystem})
  endif()
  if(ZV_CTEST_PER_SUITE)
    _zv_add_test_suites(${target} ${kind} "${environment}")
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS ${kind} ${environment}
                                    ENVIRONMENT_MODIFICATION "ZV_SOURCE_DIR=set:${PROJECT_SOURCE_DIR}")
  endif()
endfunction()

# One ctest test per GoogleTest suite of <target>, found when ctest starts
# (cmake/ZvTestSuites.cmake), with the label <kind> and the test's
# ENVIRONMENT property (empty or "ENVIRONMENT;<value>").
function(_zv_add_test_suites target kind environment)
  list(REMOVE_ITEM environment ENVIRONMENT)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(zv_program [==[$<TARGET_FILE:${target}>]==])
set(zv_target [==[${target}]==])
set(zv_list [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake]==])
set(zv_label [==[${kind}]==])
set(zv_environment [==[${environment}]==])
set(zv_source_dir [==[${PROJECT_SOURCE_DIR}]==])
set(zv_working_dir [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(zv_cmake [==[${CMAKE_COMMAND}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/ZvTestSuites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# zv_forms_precompiled_headers(<target>)
#
# QtWidgets precompiled for a library of forms.
function(zv_forms_precompiled_headers target)
  _zv_shared_precompiled_headers(${target} forms "" <QtWidgets>)
endfunction()

# The Qt modules a target compiles with: those it links and those its
# libraries pass on for compiling (not the link-only ones).
function(_zv_qt_modules target out)
  get_target_property(queue ${target} LINK_LIBRARIES)
  set(seen)
  set(modules)
  while(queue)
    list(POP_FRONT queue item)
    if(item MATCHES "^\\$<" OR item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      set(item ${aliased})
    endif()
    if(item MATCHES "^Qt6::")
      list(APPEND modules ${item})
    endif()
    get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
    if(next)
      list(APPEND queue ${next})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES modules)
  list(SORT modules)
  set(${out} ${modules} PARENT_SCOPE)
endfunction()

# Gives <target> the precompiled <headers>.  GCC uses a precompiled header
# only in a compile with the same definitions and code options, so targets
# share one (REUSE_FROM) exactly when they are of one kind and compile with
# the same Qt modules: the first of them makes a small host library whose
# only work is the precompiled header.
function(_zv_shared_precompiled_headers target kind extra_links)
  set(headers ${ARGN})
  _zv_qt_modules(${target} modules)
  string(REPLACE "Qt6::" "" key "${modules}")
  string(REPLACE ";" "_" key "${key}")
  set(host zv_pch_${kind})
  if(key)
    string(APPEND host "_${key}")
  endif()
  if(NOT TARGET ${host})
    set(source ${PROJECT_BINARY_DIR}/zv_pch/${host}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Host of a shared precompiled header.\n")
    add_library(${host} OBJECT ${source})
    target_link_libraries(${host} PRIVATE ${extra_links} ${modules})
    target_precompile_headers(${host} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()
