# Shared build settings and the two helpers every program uses.

function(quorvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(QUORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# quorvane_add_program(NAME <exe> LIB <lib> SOURCES ... [LIBRARIES ...] [INCLUDE_DIR <dir>])
# Builds the program's library from SOURCES and the executable <exe> from main.cpp. Its sources
# are included with the program's folder as prefix ("straightfit/frmGraph.h"): the include
# directory is the folder above the program's own (programs/) unless INCLUDE_DIR says otherwise.
function(quorvane_add_program)
  cmake_parse_arguments(P "" "NAME;LIB;INCLUDE_DIR" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT P_INCLUDE_DIR)
    get_filename_component(P_INCLUDE_DIR ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
  endif()
  add_library(${P_LIB} STATIC ${P_SOURCES})
  target_include_directories(${P_LIB} PUBLIC ${P_INCLUDE_DIR})
  target_link_libraries(${P_LIB} PUBLIC quorvane_ui ${P_LIBRARIES})
  quorvane_warnings(${P_LIB})
  add_executable(${P_NAME} main.cpp)
  target_link_libraries(${P_NAME} PRIVATE ${P_LIB})
  quorvane_warnings(${P_NAME})
endfunction()

# quorvane_add_test(NAME <test> SOURCES ... LIBRARIES ...)
# Every test runs inside a QApplication (quorvane_testing_main), so widgets and fonts work.
function(quorvane_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBRARIES} quorvane_testing quorvane_testing_main GTest::gtest)
  target_compile_definitions(${T_NAME} PRIVATE QUORVANE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
  quorvane_warnings(${T_NAME})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${T_NAME}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
