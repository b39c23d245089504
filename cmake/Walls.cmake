# Helpers that the programs' CMakeLists share.

include(GoogleTest)

# walls_gtest(NAME source... LIBS lib...): a GoogleTest executable whose tests
# CTest finds one by one.
function(walls_gtest name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LIBS")
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# walls_gui_test(NAME source... LIBS lib...): a QtTest executable run as one
# test on the offscreen platform.
function(walls_gui_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LIBS")
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# walls_program(EXE WINDOW_LIBRARY): the program, installed with its desktop
# entry and icon (EXE.desktop, EXE.svg beside its code), and EXE_screenshot,
# which tools/screenshots runs, built from SCREENSHOT_SOURCE.
function(walls_program exe window_library screenshot_source)
  add_executable(${exe} main.cpp)
  target_link_libraries(${exe} PRIVATE ${window_library})
  install(TARGETS ${exe} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${exe}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${exe}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

  add_executable(${exe}_screenshot ${screenshot_source})
  target_link_libraries(${exe}_screenshot PRIVATE ${window_library})
endfunction()
