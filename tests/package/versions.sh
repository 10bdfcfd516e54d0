#!/usr/bin/env bash
# Both packages carry the project's one version everywhere a player or a tool
# reads it: the Debian package's control file, its changelog, its AppStream
# release and manual page, vpq.exe's version resource in the Windows zip (which
# holds vpq.exe and README.txt), the Windows installer's product version, and
# the top entry of CHANGELOG.md.
#
#   versions.sh VERSION DEB ZIP MSI CHANGELOG.md
set -euo pipefail
if [[ $# -ne 5 ]]; then
    echo "usage: $0 VERSION DEB ZIP MSI CHANGELOG.md" >&2
    exit 2
fi
version=$1 deb=$2 zip=$3 msi=$4 changelog=$5
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for file in "$deb" "$zip" "$msi"; do
    [[ -f $file ]] || fail "no package at $file: run ./package.sh first"
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

control=$(dpkg-deb -f "$deb" Version)
[[ $control =~ ^${version//./\\.}-[0-9]+$ ]] || fail "the Debian package's version is $control, not $version-N"
dpkg-deb -x "$deb" "$scratch/deb"
gzip -dc "$scratch/deb/usr/share/doc/vpq/changelog.Debian.gz" >"$scratch/changelog.Debian"
entry=$(dpkg-parsechangelog -l "$scratch/changelog.Debian" -S Version)
[[ $entry == "$control" ]] || fail "changelog.Debian's top entry is $entry, the package $control"
release=$(grep -o -m1 '<release version="[^"]*"' "$scratch"/deb/usr/share/metainfo/*.metainfo.xml)
[[ $release == "<release version=\"$version\"" ]] || fail "the metainfo's newest release is $release, not $version"
gzip -dc "$scratch/deb/usr/share/man/man6/vpq.6.gz" | head -n 1 | grep -qF "\"VPQ $version\"" ||
    fail "the manual page's header does not say VPQ $version"

heading=$(grep -m1 '^## ' "$changelog")
[[ $heading == "## $version "* || $heading == "## $version" ]] ||
    fail "CHANGELOG.md starts with \"$heading\", not with $version"

(cd "$scratch" && cmake -E tar xf "$zip")
for file in vpq.exe README.txt; do
    [[ -f $scratch/$file ]] || fail "the Windows zip holds no $file"
done
# The version resource's strings are UTF-16: each name, then its value.
for name in FileVersion ProductVersion; do
    value=$(strings -el "$scratch/vpq.exe" | grep -A1 -x "$name" | sed -n 2p)
    [[ $value == "$version" ]] || fail "vpq.exe's $name is \"$value\", not $version"
done
product=$(msiinfo export "$msi" Property | sed -n 's/^ProductVersion\t//p' | tr -d '\r')
[[ $product == "$version" ]] || fail "the Windows installer's ProductVersion is \"$product\", not $version"
echo "versions: $version in every package and CHANGELOG.md (the Debian package $control)" >&2
