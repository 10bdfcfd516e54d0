# What a packaged game carries beside its binary: the manual page, the AppStream
# metainfo, and the copyright and changelogs in the Debian layout (compressed the
# way Debian asks: gzip -9n, so that the same sources give the same bytes).

set(VPQ_MAINTAINER "VPQ maintainers <maintainers@vpq.example.org>"
    CACHE STRING "The packages' maintainer, name and address")
set(VPQ_HOMEPAGE "https://vpq.example.org" CACHE STRING "The project's web address")
set(VPQ_APPSTREAM_ID "org.example.vpq" CACHE STRING "The AppStream component id")
set(VPQ_DEB_REVISION 1 CACHE STRING "The Debian revision of the package")
set(VPQ_DEB_VERSION ${PROJECT_VERSION}-${VPQ_DEB_REVISION})

find_program(VPQ_GZIP gzip REQUIRED)
set(vpq_docs ${CMAKE_CURRENT_BINARY_DIR}/docs)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/linux/vpq.6 ${vpq_docs}/vpq.6 @ONLY)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/linux/changelog.Debian.in ${vpq_docs}/changelog.Debian @ONLY)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/linux/vpq.metainfo.xml.in
    ${vpq_docs}/${VPQ_APPSTREAM_ID}.metainfo.xml @ONLY)

# vpq_gzip(IN OUT): OUT is IN compressed.
function(vpq_gzip in out)
    add_custom_command(OUTPUT ${out}
        COMMAND ${VPQ_GZIP} -9 -n -c ${in} > ${out}
        DEPENDS ${in}
        COMMENT "Compressing ${out}")
endfunction()
vpq_gzip(${vpq_docs}/vpq.6 ${vpq_docs}/vpq.6.gz)
vpq_gzip(${vpq_docs}/changelog.Debian ${vpq_docs}/changelog.Debian.gz)
vpq_gzip(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${vpq_docs}/changelog.gz)
vpq_gzip(${PROJECT_SOURCE_DIR}/README.md ${vpq_docs}/README.md.gz)
add_custom_target(vpq_docs ALL
    DEPENDS ${vpq_docs}/vpq.6.gz ${vpq_docs}/changelog.Debian.gz ${vpq_docs}/changelog.gz
        ${vpq_docs}/README.md.gz)

install(FILES ${vpq_docs}/vpq.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${vpq_docs}/${VPQ_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/linux/copyright ${vpq_docs}/changelog.Debian.gz
    ${vpq_docs}/changelog.gz ${vpq_docs}/README.md.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vpq)
