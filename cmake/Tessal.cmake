# Warnings for the project's own code only. gcc warns of a local that hides
# another; clang has no such warning of its own.
set(TESSAL_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND TESSAL_WARNINGS -Wshadow=local)
endif()

# tessal_library(NAME SOURCES... [DEPS ...]): one static library of a folder.
function(tessal_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${TESSAL_SOURCE_ROOT})
  target_compile_options(${name} PRIVATE ${TESSAL_WARNINGS})
  target_compile_definitions(${name} PUBLIC QT_NO_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# tessal_test(NAME LABEL SOURCES... [DEPS ...]): a GoogleTest executable whose
# tests carry the folder's name as their CTest label.
function(tessal_test name label)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TESSAL_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tessal_testsupport GTest::gtest)
  gtest_discover_tests(${name}
      PROPERTIES LABELS ${label} ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_TIMEOUT 60)
endfunction()

# tessal_program(NAME [FOLDER SUB] SOURCES... [DEPS ...]): one of the programs,
# built straight into the staged program folder (its SUB folder, e.g. MODIMP),
# so that it runs beside its installation data.
function(tessal_program name)
  cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TESSAL_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set(_dir ${TESSAL_STAGE_DIR})
  if(ARG_FOLDER)
    set(_dir ${TESSAL_STAGE_DIR}/${ARG_FOLDER})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${_dir})
  add_dependencies(${name} stage)
  set_property(GLOBAL APPEND PROPERTY TESSAL_PROGRAMS ${name})
endfunction()
