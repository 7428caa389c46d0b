# One library per layer, its sources gathered from its folder, so adding a file needs no edit here.
function(quadrel_layer name)
  cmake_parse_arguments(L "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources MATCHES "\\.cpp")
    # A layer that has no sources yet stays an interface target.
    add_library(quadrel_${name} INTERFACE)
    target_include_directories(quadrel_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(quadrel_${name} INTERFACE ${L_LINKS})
    return()
  endif()
  add_library(quadrel_${name} STATIC ${sources})
  target_include_directories(quadrel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(quadrel_${name} PUBLIC ${L_LINKS})
  quadrel_warnings(quadrel_${name})
endfunction()

function(quadrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# One GoogleTest program per layer, from every .cpp in the test folder.
function(quadrel_tests name)
  cmake_parse_arguments(T "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(quadrel_${name}_tests ${sources})
  target_link_libraries(quadrel_${name}_tests PRIVATE ${T_LINKS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(quadrel_${name}_tests PRIVATE
    QUADREL_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    QUADREL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QUADREL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  quadrel_warnings(quadrel_${name}_tests)
  gtest_discover_tests(quadrel_${name}_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
