# Each layer of src/ is one static library whose sources are every .cpp below its folder.
# Includes point one way (game -> devkit -> core -> platform); the link graph holds the rule.
function(mrv_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  # A layer still being written may have no sources yet; an empty unit keeps it a library.
  set(anchor ${CMAKE_BINARY_DIR}/anchors/${name}.cpp)
  if(NOT EXISTS ${anchor})
    file(WRITE ${anchor} "")
  endif()
  add_library(${name} STATIC ${sources} ${anchor})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_definitions(${name} PUBLIC MRV_VERSION="${PROJECT_VERSION}"
    $<$<CONFIG:Debug>:MRV_DEBUG_LOG=1>)
endfunction()

# One test executable per layer: every .cpp below tests/<dir>, plus the shared support code.
function(mrv_test_suite name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_compile_definitions(${name} PRIVATE MRV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    MRV_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endfunction()
