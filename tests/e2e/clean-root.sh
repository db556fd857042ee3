# Clean Debian 12 roots for the package test, sourced by it. A root made by debootstrap's minbase
# variant, and one with what building the package needs, are kept in a cache outside the tree
# (/var/cache/dvizhenie, or DVIZHENIE_CACHE), each refreshed from the archive once a day; the
# build root is named by a digest of the Build-Depends, so a change to them makes a new one. Every use runs in a throwaway overlay of a root, so the cached
# roots keep only what was put there on purpose. Needs root, debootstrap and the archive.

clean_cache=${DVIZHENIE_CACHE:-/var/cache/dvizhenie}
clean_suite=bookworm
mkdir -p "$clean_cache"
# One user of the cache at a time: apt in two roots at once would fight over the shared downloads.
exec {clean_lock}>"$clean_cache/lock"
flock "$clean_lock"
rm -rf "$clean_cache"/overlay.*  # left by a run that was killed; their mounts ended with it

# The Debian archive as this machine's apt knows it, with its updates and security suites.
archive_sources() {
  # shellcheck disable=SC2016  # apt fills in $(...) itself
  apt-get indextargets --format '$(REPO_URI) $(CODENAME) $(COMPONENT) $(TARGET_OF)' |
    awk -v suite="$clean_suite" '$4 == "deb" && $2 ~ "^" suite "(-|$)" && $3 == "main" {
      print "deb", $1, $2, $3}' | sort -u
}

# Runs a command of this machine with ROOT made ready at $clean_root: /proc, /dev, a fresh /tmp,
# the shared caches of downloaded packages and of compiled objects mounted, and BIND (a folder of this machine, or "-")
# at /srv/work. With --keep the command changes ROOT itself; otherwise $clean_root is an overlay
# of ROOT that is thrown away afterwards. The mounts end with the command.
# Usage: with_root [--keep] ROOT BIND COMMAND...
with_root() {
  local keep=
  [ "$1" = --keep ] && { keep=1 && shift; }
  local root=$1 bind=$2
  shift 2
  local scratch status=0
  mkdir -p "$clean_cache/archives/partial" "$clean_cache/ccache"
  scratch=$(mktemp -d "$clean_cache/overlay.XXXXXX")
  # shellcheck disable=SC2016  # the inner shell expands its own variables
  # Nothing mounted here may reach the machine's own namespace: every mount is made private. In
  # a chroot whose root is no mount point, "/" names none, but the namespace's own root, which
  # entering the namespace again goes to, does.
  unshare --mount --propagation unchanged --pid --fork --kill-child bash -euc '
    root=$1 bind=$2 scratch=$3 keep=$4 cache=$5
    shift 5
    nsenter --mount=/proc/self/ns/mnt mount --make-rprivate /
    if [ -z "$keep" ]; then
      mkdir "$scratch/upper" "$scratch/work" "$scratch/merged"
      mount -t overlay overlay \
        -o "lowerdir=$root,upperdir=$scratch/upper,workdir=$scratch/work" "$scratch/merged"
      root=$scratch/merged
    fi
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/tmp"
    mount --bind "$cache/archives" "$root/var/cache/apt/archives"
    mkdir -p "$root/var/cache/ccache"
    mount --bind "$cache/ccache" "$root/var/cache/ccache"
    mkdir -p "$root/srv/work"
    [ "$bind" = - ] || mount --bind "$bind" "$root/srv/work"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    clean_root=$root exec "$@"
  ' with_root "$root" "$bind" "$scratch" "$keep" "$clean_cache" "$@" || status=$?
  rm -rf "$scratch"
  return "$status"
}

# Runs a command inside ROOT, as with_root makes it ready, with a plain environment.
# Usage: in_root [--keep] ROOT BIND COMMAND...
in_root() {
  local keep=()
  [ "$1" = --keep ] && { keep=(--keep) && shift; }
  # shellcheck disable=SC2016  # the inner shell expands its own variables
  with_root "${keep[@]}" "$1" "$2" bash -c 'exec chroot "$clean_root" env -i \
    PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"' \
    in_root "${@:3}"
}

# Runs apt-get in ROOT itself, its output kept in the cache's apt.log.
# Usage: apt_in ROOT BIND APT-GET-ARGUMENTS...
apt_in() {
  local root=$1 bind=$2
  shift 2
  echo "== $(date -u '+%F %T') $root: apt-get $*" >>"$clean_cache/apt.log"
  in_root --keep "$root" "$bind" apt-get -q -o DPkg::Use-Pty=0 \
    -o APT::Keep-Downloaded-Packages=1 "$@" >>"$clean_cache/apt.log" 2>&1 ||
    fail "apt-get $* in $root: $(tail -n 20 "$clean_cache/apt.log")"
}

# Brings a root to the archive's versions when it was last brought there more than a day ago.
refresh_root() {
  local root=$1
  [ -n "$(find "$root/.refreshed" -mmin -1440 2>/dev/null)" ] && return 0
  apt_in "$root" - update
  apt_in "$root" - -y upgrade
  apt_in "$root" - autoclean
  touch "$root/.refreshed"
}

# Prints the minbase root, made if missing.
minbase_root() {
  local root=$clean_cache/minbase-$clean_suite
  if [ ! -d "$root" ]; then
    local mirror making=$clean_cache/making-minbase
    mirror=$(archive_sources | awk -v suite="$clean_suite" '$3 == suite {print $2; exit}')
    rm -rf "$making"
    mkdir -p "$clean_cache"
    debootstrap --variant=minbase "$clean_suite" "$making" "${mirror:-http://deb.debian.org/debian/}" \
      >"$clean_cache/debootstrap.log" 2>&1 ||
      fail "debootstrap: $(tail -n 20 "$clean_cache/debootstrap.log")"
    archive_sources >"$making/etc/apt/sources.list"
    # As Debian's build tools set up their roots: a root lost in a crash is made again anyway.
    echo force-unsafe-io >"$making/etc/dpkg/dpkg.cfg.d/unsafe-io"
    mv "$making" "$root"
  fi
  refresh_root "$root"
  echo "$root"
}

# Prints the root for building the source tree SOURCE: minbase with build-essential, dpkg-dev and
# what apt-get build-dep brings for SOURCE's Build-Depends, made if missing; and ccache, which
# brings no header or library a build could come to depend on, so that a build of a tree little
# changed since the last one is quick.
build_root() {
  local source=$1 minbase digest tools=(build-essential dpkg-dev ccache)
  minbase=$(minbase_root)
  digest=$({
    echo "${tools[*]}"
    awk '/^$/ {exit} /^[^ ]/ {keep = /^Build-(Depends|Conflicts)/} keep' "$source/debian/control"
  } | sha256sum | cut -c1-16)
  local root=$clean_cache/build-$clean_suite-$digest
  if [ ! -d "$root" ]; then
    local making=$clean_cache/making-build
    rm -rf "$making" "$clean_cache"/build-"$clean_suite"-*
    cp -a "$minbase" "$making"
    apt_in "$making" - -y install --no-install-recommends "${tools[@]}"
    apt_in "$making" "$source" -y build-dep --no-install-recommends /srv/work
    mv "$making" "$root"
  fi
  refresh_root "$root"
  echo "$root"
}

# Prints the root for the autopkgtest of the built PACKAGE of SOURCE: minbase with what the tests
# declare they need and what PACKAGE depends on, made if missing, so that autopkgtest has little
# left to install and the root still holds nothing that is not declared.
test_root() {
  local source=$1 package=$2 minbase needs digest
  minbase=$(minbase_root)
  needs=$({
    dpkg-deb -f "$package" Depends
    awk '/^[^ ]/ {keep = /^Depends:/} keep' "$source/debian/tests/control" | sed 's/^Depends://'
  } | tr ',' '\n' | sed 's/^ *//; s/ *$//' | grep -v -x -e '@' -e '' | paste -sd,)
  digest=$(sha256sum <<<"$needs" | cut -c1-16)
  local root=$clean_cache/test-$clean_suite-$digest
  if [ ! -d "$root" ]; then
    local making=$clean_cache/making-test
    rm -rf "$making" "$clean_cache"/test-"$clean_suite"-*
    cp -a "$minbase" "$making"
    apt_in "$making" - -y satisfy --no-install-recommends "$needs"
    mv "$making" "$root"
  fi
  refresh_root "$root"
  echo "$root"
}
