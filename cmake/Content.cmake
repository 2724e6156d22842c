# The target `content` bakes assets/ into resources/ and checks the result.

pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
find_package(PNG REQUIRED)

# The bake takes only the few pieces of the engine that it calls.
add_library(korvel_engine_archive STATIC $<TARGET_OBJECTS:korvel_engine>)
target_include_directories(korvel_engine_archive INTERFACE src)
# A shared library's reference can draw in a piece that it did not mean to, for an inline function
# that the piece happens to hold a copy of; the window's libraries then resolve what that piece
# calls, and stay unlinked when nothing does.
target_link_libraries(korvel_engine_archive INTERFACE fmt::fmt spdlog::spdlog PkgConfig::Io
                                                      PkgConfig::Sdl)

file(GLOB_RECURSE sources CONFIGURE_DEPENDS tools/bake/*.cpp)
add_executable(korvel-bake ${sources})
target_include_directories(korvel-bake PRIVATE tools)
target_link_libraries(korvel-bake PRIVATE korvel_engine_archive PkgConfig::Rsvg PNG::PNG)
target_link_options(korvel-bake PRIVATE LINKER:--as-needed)

file(GLOB_RECURSE sources CONFIGURE_DEPENDS tools/check/*.cpp)
add_executable(korvel-check ${sources})
target_include_directories(korvel-check PRIVATE tools)
target_link_libraries(korvel-check PRIVATE ${KORVEL_LIBRARIES})

# The list is a file of its own so that removing an asset counts as a change.
file(GLOB_RECURSE assets CONFIGURE_DEPENDS assets/*)
file(CONFIGURE OUTPUT assets.list CONTENT "${assets}" @ONLY)

add_custom_command(OUTPUT baked.stamp
    COMMAND korvel-bake ${PROJECT_SOURCE_DIR}/assets resources
    COMMAND ${CMAKE_COMMAND} -E touch baked.stamp
    DEPENDS korvel-bake ${assets} ${PROJECT_BINARY_DIR}/assets.list
    COMMENT "Baking the content")
add_custom_command(OUTPUT checked.stamp
    COMMAND korvel-check resources ${PROJECT_SOURCE_DIR}/src
    COMMAND ${CMAKE_COMMAND} -E touch checked.stamp
    DEPENDS korvel-check ${PROJECT_BINARY_DIR}/baked.stamp
    COMMENT "Checking the content")
add_custom_target(content ALL DEPENDS checked.stamp)
