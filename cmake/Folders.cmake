# Makes src/<folder> a library that links the folders declared before it. They are object
# libraries because nothing but a tree may refer to a component, and an archive would drop it.
macro(korvel_folder folder)
    list(APPEND KORVEL_FOLDERS ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        get_filename_component(name ${folder} NAME)
        add_library(korvel_${name} OBJECT ${sources})
        target_include_directories(korvel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(korvel_${name} PUBLIC ${KORVEL_LIBRARIES})
        list(APPEND KORVEL_LIBRARIES korvel_${name})
    endif()
endmacro()
