# bramble_library(NAME [DEPS targets...])
# One static library from every source file of the calling folder (subfolders included).
function(bramble_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|c)$")
  if(NOT sources)
    return() # a folder whose code has not arrived yet
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  add_library(${name} STATIC ${sources})
  # A re-glob that found new headers must run moc again; autogen alone does not notice.
  file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  # A folder library that has no code yet is left out of the links.
  foreach(dep ${ARG_DEPS})
    if(TARGET ${dep})
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
  target_precompile_headers(${name} PRIVATE
    <QtCore/QString> <QtCore/QList> <QtCore/QVariant> <QtCore/QHash> <QtGui/QPainter> <QtWidgets/QWidget>)
endfunction()

# bramble_test(NAME SOURCES_DIR dir LIBS targets...)
# One GoogleTest program from every .cpp of a test folder; each test case becomes a CTest test.
function(bramble_test name)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  target_link_libraries(${name} PRIVATE test_support ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE
    TEST_FIXTURE_DIR="${ARG_DIR}/fixtures")
  target_precompile_headers(${name} REUSE_FROM test_support)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_NUMERIC=C")
endfunction()

# bramble_executable(NAME SOURCES... LIBS targets...)
# A program of ours: it carries the version marker that GetFileVersionNumber reads.
function(bramble_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  configure_file(${CMAKE_SOURCE_DIR}/cmake/VersionMarker.cpp.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.cpp @ONLY)
  add_executable(${name} ${ARG_SOURCES} ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()
