# zr_library(NAME DEPS ... PRIVATE_DEPS ... NATIVE_ONLY ... WEB_ONLY ...): the folder's .cpp files
# (and those of its subfolders, except subfolders with a CMakeLists.txt of their own, which are
# libraries of their own) as one static library. Headers are included from the repository root
# ("engine/core/Event.h"). NATIVE_ONLY files are left out of the web build, WEB_ONLY files out of
# the native one (paths relative to the folder).
function(zr_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;NATIVE_ONLY;WEB_ONLY" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE own_lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list ${own_lists})
    get_filename_component(subfolder ${list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${subfolder}/")
  endforeach()
  if(EMSCRIPTEN)
    set(left_out ${ARG_NATIVE_ONLY})
  else()
    set(left_out ${ARG_WEB_ONLY})
  endif()
  foreach(file ${left_out})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ZR_LIBRARIES ${name})
  if(NOT sources)
    # Headers only (or not written yet).
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt.
function(zr_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# zr_test(NAME DEPS ...): the folder's .cpp files (subfolders with a CMakeLists.txt of their own are
# tests of their own) compiled as NAME, an object library. Every folder of an area (tests/engine,
# tests/kit, tests/game, tests/e2e, tests/layout, and each app's tests/apps/<app>) links into the
# area's one executable, build/<preset>/tests/zr_tests_<area> (zr_test_executables makes them):
# a link per area instead of one per folder costs a fraction of the time and the disk. Tests find
# the game's data through ZR_TEST_ASSETS_DIR.
function(zr_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE own_lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list ${own_lists})
    get_filename_component(subfolder ${list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${subfolder}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC zr_test_support ${ARG_DEPS} GTest::gtest GTest::gmock)
  if(ZR_PRECOMPILE_TESTS)
    target_precompile_headers(${name} REUSE_FROM zr_test_pch)
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" ";" parts "${folder}")
  list(GET parts 0 area)
  if(area STREQUAL "apps")
    list(GET parts 1 area)
  endif()
  set_property(GLOBAL APPEND PROPERTY ZR_TEST_AREAS ${area})
  set_property(GLOBAL APPEND PROPERTY ZR_TEST_OBJECTS_${area} ${name})
endfunction()

# zr_test_executables(): each area's executable from its folders' objects, every test registered
# with CTest. Linked without position independence: a test process then starts without
# relocating the whole game, which every one of the suite's runs pays.
function(zr_test_executables)
  get_property(areas GLOBAL PROPERTY ZR_TEST_AREAS)
  list(REMOVE_DUPLICATES areas)
  foreach(area ${areas})
    get_property(objects GLOBAL PROPERTY ZR_TEST_OBJECTS_${area})
    add_executable(zr_tests_${area})
    target_link_libraries(zr_tests_${area} PRIVATE ${objects} GTest::gtest_main)
    target_link_options(zr_tests_${area} PRIVATE -no-pie)
    gtest_discover_tests(zr_tests_${area} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  endforeach()
endfunction()
