# Adds the sources under a folder to a target, all but a main.cpp and those that match the other patterns.
function(plinkett_add_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    foreach(pattern "/main\\.cpp$" ${ARGN})
        list(FILTER sources EXCLUDE REGEX ${pattern})
    endforeach()
    target_sources(${target} PRIVATE ${sources})
endfunction()

# A static library of the given folders of src/. Includes are written from src/ down.
function(plinkett_add_layer target)
    add_library(${target} STATIC)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    foreach(folder ${ARGN})
        plinkett_add_sources(${target} ${PROJECT_SOURCE_DIR}/src/${folder})
    endforeach()
endfunction()

# A program that needs the baked assets, from its main file and the libraries that it links.
function(plinkett_add_program target main)
    add_executable(${target} ${main})
    target_link_libraries(${target} PRIVATE ${ARGN})
    add_dependencies(${target} plinkett_assets)
endfunction()
