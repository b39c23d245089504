# Helpers that the programs' CMakeLists share. Each honours the build's
# options: without WALLS_BUILD_TESTS no test is built, without WALLS_BUILD_GUI
# nothing that needs Qt.

if(WALLS_BUILD_TESTS)
  include(GoogleTest)
endif()

# walls_gtest(NAME source... LIBS lib...): a GoogleTest executable whose tests
# CTest finds one by one.
function(walls_gtest name)
  if(NOT WALLS_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LIBS")
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# walls_gui_test(NAME source... LIBS lib...): a QtTest executable run as one
# test on the offscreen platform.
function(walls_gui_test name)
  if(NOT WALLS_BUILD_TESTS OR NOT WALLS_BUILD_GUI)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LIBS")
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# walls_calculator(PROGRAM
#     CALCULATION source...        the check and its report, plain C++
#     CALCULATION_TESTS source...  their GoogleTest suites
#     WINDOW source...             the window: classes, .ui designs, .qrc resources
#     DIAGRAM file.svg             the window's diagram, also drawn at build time (walls_diagram)
#     WINDOW_LIBS lib...           Qt modules the window needs beyond Widgets and Svg
#     WINDOW_TESTS source...)      the window's QtTest suite
#
# One calculator program in the folder of the current CMakeLists, named DIR
# after it. Targets:
#   DIR_calc            the calculation (links walls_common, no Qt)
#   DIR_tests           its GoogleTest suites
#   DIR_window          the window over the calculation (walls_gui, Qt)
#   DIR_window_tests    the window's QtTest suite
#   PROGRAM             main.cpp over the window, installed with its desktop
#                       entry and icon (PROGRAM.desktop, PROGRAM.svg)
#   PROGRAM_screenshot  DIR_screenshot.cpp, which tools/screenshots runs
# Without WALLS_BUILD_GUI only the first two.
function(walls_calculator program)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "DIAGRAM" "CALCULATION;CALCULATION_TESTS;WINDOW;WINDOW_LIBS;WINDOW_TESTS")
  get_filename_component(dir "${CMAKE_CURRENT_SOURCE_DIR}" NAME)

  add_library(${dir}_calc STATIC ${ARG_CALCULATION})
  target_link_libraries(${dir}_calc PUBLIC walls_common)
  walls_gtest(${dir}_tests ${ARG_CALCULATION_TESTS} LIBS ${dir}_calc)

  if(NOT WALLS_BUILD_GUI)
    return()
  endif()

  add_library(${dir}_window STATIC ${ARG_WINDOW})
  set_target_properties(${dir}_window PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
  target_link_libraries(${dir}_window PUBLIC ${dir}_calc walls_gui Qt6::Widgets Qt6::Svg ${ARG_WINDOW_LIBS})
  if(ARG_DIAGRAM)
    walls_diagram(${dir}_window /${dir} ${ARG_DIAGRAM})
  endif()

  add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${dir}_window)
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${program}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

  add_executable(${program}_screenshot ${dir}_screenshot.cpp)
  target_link_libraries(${program}_screenshot PRIVATE ${dir}_window)

  walls_gui_test(${dir}_window_tests ${ARG_WINDOW_TESTS} LIBS ${dir}_window)
endfunction()

# walls_diagram(TARGET PREFIX SVG): compiles into TARGET's resources, beside
# the SVG diagram (which stays in the program's own .qrc under PREFIX), the
# diagram drawn once at build time: PREFIX/NAME.pixels for NAME.svg, stored
# uncompressed. The window shows that picture at start
# (walls::gui::ShowDiagram).
function(walls_diagram target prefix svg)
  get_filename_component(name ${svg} NAME_WE)
  set(pixels ${CMAKE_CURRENT_BINARY_DIR}/${name}.pixels)
  add_custom_command(
    OUTPUT ${pixels}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:draw_diagram>
            ${CMAKE_CURRENT_SOURCE_DIR}/${svg} ${pixels}
    DEPENDS draw_diagram ${CMAKE_CURRENT_SOURCE_DIR}/${svg}
    COMMENT "Drawing ${svg}"
    VERBATIM)
  qt_add_resources(${target} ${name}_picture PREFIX ${prefix} BASE ${CMAKE_CURRENT_BINARY_DIR}
                   OPTIONS --no-compress FILES ${pixels})
endfunction()
