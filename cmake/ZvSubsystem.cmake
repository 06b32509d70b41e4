# zv_subsystem(<name> [PARTS ...] [CORE_DEPS ...] [FORMS_DEPS ...])
#
# Builds one folder under src/ by its file names:
#   *_test.cpp                     unit tests of the core        -> zv_<name>_tests
#   *_form_test.cpp, *_qt_test.cpp offscreen tests of the forms  -> zv_<name>_form_tests
#   *_form.cpp, *_qt.cpp           Qt code (forms, platform)     -> zv_<name>_forms
#   every other *.cpp              core, no Qt                   -> zv_<name>
# Sources are found recursively, so a subsystem may keep data tables in
# sub-folders.  Core never links Qt; the forms library links the core.
#
# PARTS names sub-folders, lowest first: the core of each becomes its own
# library zv_<name>_<part>, which links the part before it (the first links
# CORE_DEPS), so the parts depend one way.  zv_<name> then links them all.
# Every core source must lie in one of the parts.
function(zv_subsystem name)
  cmake_parse_arguments(ZV "" "" "PARTS;CORE_DEPS;FORMS_DEPS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
       RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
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
  endif()

  if(ZV_BUILD_TESTS AND core_tests)
    add_executable(zv_${name}_tests ${core_tests})
    target_link_libraries(zv_${name}_tests PRIVATE zv_${name} zv_testsupport GTest::gtest_main)
    gtest_discover_tests(zv_${name}_tests DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "ZV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
  if(ZV_BUILD_TESTS AND form_tests)
    add_executable(zv_${name}_form_tests ${form_tests})
    set_target_properties(zv_${name}_form_tests PROPERTIES AUTOMOC ON)
    target_link_libraries(zv_${name}_form_tests PRIVATE zv_${name}_forms
                          zv_testsupport_qt_main Qt6::Test)
    gtest_discover_tests(zv_${name}_form_tests DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
endfunction()
