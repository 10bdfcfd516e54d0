# shellcheck shell=bash
# A fresh Debian 12 root to install packages into; sourced, not run. The root is
# made once by mmdebstrap from this machine's own Debian mirrors and kept, never
# changed, in VPQ_ROOT_CACHE (outside the source tree, since a fresh clone on the
# same machine should find it); every test mounts an overlay of its own over it,
# so each install starts from the same untouched root. Downloaded packages are
# kept beside it.
readonly VPQ_ROOT_CACHE=${VPQ_ROOT_CACHE:-/var/cache/vpq}
readonly fresh_root_base=$VPQ_ROOT_CACHE/bookworm
readonly fresh_root_archives=$VPQ_ROOT_CACHE/archives

# fresh_root_sources: this machine's Debian sources files (the ones apt uses).
fresh_root_sources() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [[ -s $file ]] && grep -q '^[^#]*/debian' "$file" && echo "$file"
    done
    return 0
}

# fresh_root_make: the cached root, made when missing. A root half made by a
# run that was stopped lies under another name and is made anew; only a
# finished one is renamed into place, and one without apt is made anew. One
# run at a time makes it.
fresh_root_make() {
    mkdir -p "$VPQ_ROOT_CACHE" "$fresh_root_archives/partial"
    exec {fresh_root_lock}>"$VPQ_ROOT_CACHE/lock"
    flock "$fresh_root_lock"
    if [[ -d $fresh_root_base && ! -x $fresh_root_base/usr/bin/apt-get ]]; then
        echo "fresh root: $fresh_root_base has no apt: making it anew" >&2
        rm -rf "$fresh_root_base"
    fi
    if [[ ! -d $fresh_root_base ]]; then
        local sources partial=$fresh_root_base.partial
        mapfile -t sources < <(fresh_root_sources)
        ((${#sources[@]} > 0)) || { echo "fresh root: no Debian mirror in /etc/apt" >&2; return 1; }
        echo "fresh root: making a Debian 12 root in $fresh_root_base from ${sources[*]}" >&2
        rm -rf "$partial"
        mmdebstrap --variant=apt --quiet bookworm "$partial" "${sources[@]}" >&2
        mv "$partial" "$fresh_root_base"
    fi
    exec {fresh_root_lock}>&-
}

# fresh_root_mount DIR: DIR/root is a fresh copy of the cached root (an overlay
# whose changes go to DIR), with /proc, /dev, the X server's sockets and the
# network's name server; fresh_root_unmount DIR undoes it.
fresh_root_mount() {
    local dir=$1
    mkdir -p "$dir/upper" "$dir/work" "$dir/root"
    mount -t overlay overlay -o "lowerdir=$fresh_root_base,upperdir=$dir/upper,workdir=$dir/work" "$dir/root"
    mount -t proc proc "$dir/root/proc"
    mount --rbind /dev "$dir/root/dev"
    mount --make-rslave "$dir/root/dev"
    mkdir -p "$dir/root/tmp/.X11-unix"
    mount --bind /tmp/.X11-unix "$dir/root/tmp/.X11-unix"
    mount --bind "$fresh_root_archives" "$dir/root/var/cache/apt/archives"
    cp /etc/resolv.conf "$dir/root/etc/resolv.conf"
    # The root is thrown away after the test: dpkg need not wait for the disk.
    echo force-unsafe-io >"$dir/root/etc/dpkg/dpkg.cfg.d/unsafe-io"
}
# fresh_root_hold_archives / fresh_root_release_archives: the kept downloads are
# shared by every root mounted on this machine, and apt in each root locks them
# (and fails at once when another holds them), so one apt at a time uses them.
fresh_root_hold_archives() {
    exec {fresh_root_archives_lock}>"$VPQ_ROOT_CACHE/archives.lock"
    flock "$fresh_root_archives_lock"
}
fresh_root_release_archives() {
    exec {fresh_root_archives_lock}>&-
}
fresh_root_unmount() {
    local dir=$1 mounted
    [[ -d $dir/root ]] || return 0
    # The deepest first.
    mapfile -t mounted < <(awk -v root="$dir/root" '$2 == root || index($2, root "/") == 1 { print $2 }' /proc/self/mounts | sort -r)
    for point in "${mounted[@]}"; do
        umount -l "$point" 2>/dev/null || true
    done
}
