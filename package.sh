#!/usr/bin/env bash
# Installs what is missing, builds Release trees and writes the packages a player
# installs: dist/vpq_VERSION_amd64.deb (Debian 12), dist/vpq-VERSION-windows.msi
# (the Windows installer) and dist/vpq-VERSION-windows.zip (vpq.exe and its
# README.txt). VERSION is the project's, from CMakeLists.txt.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

vpq_install_packages "${VPQ_PACKAGES[@]}" "${VPQ_PACKAGING_PACKAGES[@]}"

# The Debian package: Debian's own hardening flags, the Debian file layout.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
vpq_build build/package -DCMAKE_BUILD_TYPE=Release -DVPQ_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/package/CMakeCache.txt)
[[ -n $version ]] || { echo "package: no project version in build/package" >&2; exit 1; }
echo "package: the Debian package of VPQ $version"
rm -rf build/package/cpack
cpack --config build/package/CPackConfig.cmake -B build/package/cpack
mkdir -p dist
deb=dist/vpq_${version}_amd64.deb
cp build/package/cpack/"$(basename "$deb")" "$deb"

# The Windows packages, from a Windows tree of their own without the tests: the
# zip of vpq.exe and README.txt, and the installer.
echo "package: the Windows zip and installer of VPQ $version"
vpq_build build/windows-package --toolchain cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DVPQ_TESTS=OFF
cmake --build build/windows-package --target vpq_zip vpq_msi
zip=$PWD/dist/vpq-${version}-windows.zip
rm -f "$zip"
(cd build/windows-package/app && cmake -E tar cf "$zip" --format=zip vpq.exe README.txt)
msi=dist/vpq-${version}-windows.msi
cp build/windows-package/app/vpq-windows.msi "$msi"

echo "package: wrote $deb, dist/$(basename "$zip") and $msi"
