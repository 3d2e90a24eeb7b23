# The web build's libraries, under the same target names the native build uses, from the prefix
# scripts/web-deps.sh fills: Bullet, Recast/Detour, SQLite and zlib compiled from Debian's source
# packages, and the header-only libraries' own include folders (never the host's /usr/include).
set(ZR_WEB_DEPS_PREFIX "" CACHE PATH "What scripts/web-deps.sh printed: include/ and lib/ of the web libraries")
if(NOT ZR_WEB_DEPS_PREFIX)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/web-deps.sh
    OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "scripts/web-deps.sh could not build the web libraries")
  endif()
  string(REGEX REPLACE ".*\n" "" prefix "${prefix}")
  set(ZR_WEB_DEPS_PREFIX "${prefix}" CACHE PATH "" FORCE)
endif()
set(web_include "${ZR_WEB_DEPS_PREFIX}/include")
set(web_lib "${ZR_WEB_DEPS_PREFIX}/lib")

function(zr_web_library target)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(files)
  foreach(lib ${ARG_LIBS})
    list(APPEND files "${web_lib}/lib${lib}.a")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${files}")
endfunction()

zr_web_library(PkgConfig::BULLET LIBS BulletDynamics BulletCollision LinearMath INCLUDES "${web_include}/bullet")
foreach(lib Recast Detour DetourCrowd)
  zr_web_library(recast::${lib} LIBS ${lib} INCLUDES "${web_include}/recastnavigation")
endforeach()
zr_web_library(SQLite::SQLite3 LIBS sqlite3 INCLUDES "${web_include}")
zr_web_library(ZLIB::ZLIB LIBS z INCLUDES "${web_include}")
zr_web_library(nlohmann_json::nlohmann_json INCLUDES "${web_include}")
zr_web_library(glm::glm INCLUDES "${web_include}")
zr_web_library(PkgConfig::STB INCLUDES "${web_include}/stb")
# No threads in the page: the game never starts one.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# Emscripten 3.1.6's libc++ has C++20 coroutines only as <experimental/coroutine> (and there only
# for the old coroutines TS), while its clang 14 compiles C++20's: the same header, moved into
# namespace std, stands in for <coroutine>.
set(web_shims ${CMAKE_BINARY_DIR}/web-include)
set(coroutine_ts "${EMSCRIPTEN_SYSROOT}/include/c++/v1/experimental/coroutine")
if(NOT EXISTS "${coroutine_ts}")
  set(coroutine_ts "${EMSCRIPTEN_ROOT_PATH}/cache/sysroot/include/c++/v1/experimental/coroutine")
endif()
file(READ "${coroutine_ts}" header)
string(REPLACE "#include <experimental/__config>" "#include <__config>" header "${header}")
string(REPLACE "_LIBCPP_BEGIN_NAMESPACE_EXPERIMENTAL_COROUTINES" "_LIBCPP_BEGIN_NAMESPACE_STD" header "${header}")
string(REPLACE "_LIBCPP_END_NAMESPACE_EXPERIMENTAL_COROUTINES" "_LIBCPP_END_NAMESPACE_STD" header "${header}")
string(REPLACE "_VSTD_CORO::" "std::" header "${header}")
string(REPLACE "#ifdef _LIBCPP_HAS_NO_COROUTINES" "#if 0" header "${header}")
string(REPLACE "#ifndef _LIBCPP_HAS_NO_COROUTINES" "#if 1" header "${header}")
string(REPLACE "#if !defined(_LIBCPP_HAS_NO_COROUTINES)" "#if 1" header "${header}")
string(REPLACE "_LIBCPP_EXPERIMENTAL_COROUTINE" "ZR_WEB_COROUTINE" header "${header}")
file(WRITE ${web_shims}/coroutine.new "${header}")
file(COPY_FILE ${web_shims}/coroutine.new ${web_shims}/coroutine ONLY_IF_DIFFERENT)
include_directories(BEFORE SYSTEM ${web_shims})

# Its libc++ also lacks <charconv>'s floating-point overloads and std::array's <=>: every C++ file
# of the web build sees them (cmake/web/include/zr_web_libcxx.h).
include_directories(${PROJECT_SOURCE_DIR})
add_library(zr_web_toolchain STATIC ${PROJECT_SOURCE_DIR}/cmake/web/FloatChars.cpp)
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${PROJECT_SOURCE_DIR}/cmake/web/include/zr_web_libcxx.h>")
link_libraries(zr_web_toolchain)
# clang warns where GCC does not: typeid of a dereferenced pointer is how the code names a
# component's dynamic type, on purpose.
add_compile_options(-Wno-potentially-evaluated-expression)
# Coroutines resume each other by tail calls, which WebAssembly has as a feature of its own.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
