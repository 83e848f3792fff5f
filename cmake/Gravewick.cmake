# gravewick_library(NAME DIR DEPS...): one library per folder, its sources globbed, linking only
# the folders below it. The include check in scripts/test keeps the sources to the same rule.
function(gravewick_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${GRAVEWICK_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# gravewick_test(NAME SOURCES... LIBS ...): a GoogleTest executable registered with ctest.
function(gravewick_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
  target_compile_options(${name} PRIVATE ${GRAVEWICK_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# The typeface of the game's lettering, from which the build draws the bitmap fonts.
find_file(GRAVEWICK_LETTERING_TYPEFACE RobotoSlab-Bold.otf
  PATHS /usr/share/fonts /usr/local/share/fonts
  PATH_SUFFIXES opentype/roboto/slab truetype/roboto/slab
  NO_DEFAULT_PATH)
if(NOT GRAVEWICK_LETTERING_TYPEFACE)
  message(FATAL_ERROR "Roboto Slab Bold is not installed (Debian: fonts-roboto-slab); scripts/setup installs it")
endif()
