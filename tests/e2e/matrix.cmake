# The desktop matrix: one game on each desktop of tests/desktop/desktops/, its
# scenarios (tests/e2e/matrix/) played in this order by matrix_game.sh, and the
# contract suite on the desktops that keep its screen. Desktops take turns like
# every desktop run.
add_executable(vpq_matrix_look ${CMAKE_CURRENT_SOURCE_DIR}/matrix_look.cpp)
target_include_directories(vpq_matrix_look PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(vpq_matrix_look PRIVATE vpq_with_headless x_probe)

set(matrix_scenarios wayland_without_x first_look enter_after_click enter_on_new_balloon
    player_xterm back_to_the_box version_box typed_after_version_box end_from_menu)
list(TRANSFORM matrix_scenarios PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/matrix/)
list(TRANSFORM matrix_scenarios APPEND .sh)

# Desktops whose game still shows an open fault (docs/testing.md, "Known faults"): their
# games run and report, but test.sh does not count them until the fault is mended.
set(vpq_open_fault_games)

file(GLOB matrix_desktops CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/desktop/desktops/*.sh)
foreach(desktop_file ${matrix_desktops})
    get_filename_component(desktop ${desktop_file} NAME_WE)
    add_test(NAME e2e.matrix.${desktop}
        COMMAND ${VPQ_RUN_DESKTOP} --desktop ${desktop} bash ${CMAKE_CURRENT_SOURCE_DIR}/matrix_game.sh
            $<TARGET_FILE:vpq> $<TARGET_FILE:vpq_shape_watch> $<TARGET_FILE:vpq_screen_read>
            $<TARGET_FILE:vpq_shape_dump> $<TARGET_FILE:vpq_bind_keys> $<TARGET_FILE:vpq_matrix_look>
            ${matrix_scenarios})
    set(labels e2e matrix)
    if(desktop IN_LIST vpq_open_fault_games)
        list(APPEND labels open_fault)
    endif()
    set_tests_properties(e2e.matrix.${desktop} PROPERTIES
        ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;VPQ_JUDGE=$<TARGET_FILE:vpq_judge>"
        TIMEOUT 180
        RESOURCE_LOCK desktop
        LABELS "${labels}")
endforeach()

# The window-system contract on the other window managers and compositors whose
# screen is the contract's own (1280 x 800, the work area ending at y 770).
#
# The cases that still fail on a desktop are open faults, named here one by one
# (docs/testing.md, "Known faults"): that desktop's run leaves out only those, so every
# other case is held to the contract there. A case fixed comes off its list.
# A case that fails on one desktop only is named in vpq_open_faults_<desktop>, a
# colon-separated list of cases, and runs there on its own, labelled open_fault.
#
# mutter under load: a colour-only window's new colour is in the window's own
# pixels, yet mutter now and then keeps showing the previous colour.
set(vpq_open_faults_mutter ServerWork.AWindowOfOnlyItsColourIsPaintedByTheServerWithoutExposeEvents)
# Desktops whose contract run as a whole is not yet steady.
set(vpq_open_fault_contracts "")
foreach(desktop fluxbox kwin mutter picom xcompmgr two-panels)
    add_test(NAME contract.qt.desktop.${desktop}
        COMMAND ${VPQ_RUN_DESKTOP} --desktop ${desktop} $<TARGET_FILE:vpq_contract_qt>)
    set(environment ASAN_OPTIONS=detect_leaks=0)
    if(vpq_open_faults_${desktop})
        list(APPEND environment "GTEST_FILTER=-${vpq_open_faults_${desktop}}")
        add_test(NAME contract.qt.desktop.${desktop}.open_faults
            COMMAND ${VPQ_RUN_DESKTOP} --desktop ${desktop} $<TARGET_FILE:vpq_contract_qt>)
        set_tests_properties(contract.qt.desktop.${desktop}.open_faults PROPERTIES
            ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;GTEST_FILTER=${vpq_open_faults_${desktop}}"
            TIMEOUT 120
            RESOURCE_LOCK desktop
            LABELS "contract;qt;desktop;matrix;open_fault")
    endif()
    set(labels contract qt desktop matrix)
    if(desktop IN_LIST vpq_open_fault_contracts)
        list(APPEND labels open_fault)
    endif()
    # The suite takes seconds where it passes; 120 s bounds a desktop that hangs it.
    set_tests_properties(contract.qt.desktop.${desktop} PROPERTIES
        ENVIRONMENT "${environment}"
        TIMEOUT 120
        RESOURCE_LOCK desktop
        LABELS "${labels}")
endforeach()
