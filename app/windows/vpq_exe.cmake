# vpq.exe: the game on the Win32 backend, one statically linked executable with
# its icon and manifest, and a zip to hand to a Windows player.

# The icon is drawn from the icon art by a small tool built for this machine.
find_program(VPQ_HOST_CXX NAMES g++ c++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(vpq_write_ico ${CMAKE_CURRENT_BINARY_DIR}/vpq_write_ico)
add_custom_command(OUTPUT ${vpq_write_ico}
    COMMAND ${VPQ_HOST_CXX} -std=c++20 -O1 -I${PROJECT_SOURCE_DIR}/src -I${CMAKE_CURRENT_SOURCE_DIR}
        ${CMAKE_CURRENT_SOURCE_DIR}/windows/write_ico.cpp -o ${vpq_write_ico}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/windows/write_ico.cpp ${CMAKE_CURRENT_SOURCE_DIR}/icon_picture.h
        ${PROJECT_SOURCE_DIR}/src/shaping/art/icon_art.h ${PROJECT_SOURCE_DIR}/src/shaping/art_legend.h
    COMMENT "Building the icon writer for the build machine")
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/vpq.ico
    COMMAND ${vpq_write_ico} ${CMAKE_CURRENT_BINARY_DIR}/vpq.ico
    DEPENDS ${vpq_write_ico}
    COMMENT "Drawing the icon")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/windows/vpq.rc.in ${CMAKE_CURRENT_BINARY_DIR}/vpq.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/vpq.rc PROPERTIES
    OBJECT_DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/vpq.ico;${CMAKE_CURRENT_SOURCE_DIR}/windows/vpq.manifest")

add_executable(vpq WIN32 main.cpp game_options.cpp ${CMAKE_CURRENT_BINARY_DIR}/vpq.rc)
target_link_libraries(vpq PRIVATE vpq_with_win32)
# A player gets no use of the debug information of the static runtime.
target_link_options(vpq PRIVATE -s)

# The players' README lies next to vpq.exe, and both go into the zip.
set(vpq_readme ${CMAKE_CURRENT_BINARY_DIR}/README.txt)
add_custom_command(OUTPUT ${vpq_readme}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/windows/README.txt ${vpq_readme}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/windows/README.txt
    COMMENT "Copying the players' README.txt")
set(vpq_zip ${CMAKE_CURRENT_BINARY_DIR}/vpq-windows.zip)
add_custom_command(OUTPUT ${vpq_zip}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${vpq_zip} --format=zip
        $<TARGET_FILE_NAME:vpq> README.txt
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DEPENDS vpq ${vpq_readme}
    COMMENT "Packing vpq-windows.zip")
add_custom_target(vpq_zip ALL DEPENDS ${vpq_zip})

# The Windows installer, where wixl (msitools) is installed: package.sh builds it.
find_program(VPQ_WIXL wixl)
if(VPQ_WIXL)
    set(vpq_msi ${CMAKE_CURRENT_BINARY_DIR}/vpq-windows.msi)
    add_custom_command(OUTPUT ${vpq_msi}
        COMMAND ${VPQ_WIXL} -a x64 -D Version=${PROJECT_VERSION}
            -o ${vpq_msi} ${CMAKE_CURRENT_SOURCE_DIR}/windows/vpq.wxs
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}  # where wixl looks for the files
        DEPENDS vpq ${vpq_readme} ${CMAKE_CURRENT_BINARY_DIR}/vpq.ico ${CMAKE_CURRENT_SOURCE_DIR}/windows/vpq.wxs
        COMMENT "Building the installer vpq-windows.msi")
    add_custom_target(vpq_msi DEPENDS ${vpq_msi})
endif()
