#!/usr/bin/env bash
# Builds the Debian package the Debian way, tests included, in a clean Debian 12 root: debootstrap's
# minbase with build-essential, dpkg-dev and what apt-get build-dep brings (clean-root.sh keeps
# it in a cache outside the tree), from a copy of the source tree, so that a missing
# Build-Depends fails here. Then checks it: its files, its control fields, the desktop entry and
# AppStream metadata with their validators, lintian on the source and the binaries, that its
# dependencies resolve on the plain minbase root, its autopkgtest in a throwaway copy of that
# root, and that the program unpacked from it shows its window at its size in a real X session.
# Needs root for the clean roots; asks sudo otherwise.
# Usage: package-test.sh
if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=DVIZHENIE_CACHE,DVIZHENIE_TEST_RUN,TMPDIR "$0" "$@"
fi
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/clean-root.sh"
root=$(cd "$(dirname "$0")/../.." && pwd)
started=$SECONDS
# A user's TMPDIR names a folder of this machine, which the clean roots do not have: whatever
# runs in them runs so here too.
export TMPDIR="$e2e_work/tmp"
mkdir "$TMPDIR"

# The tree as a fresh clone would have it, with what is not yet committed: no build folders.
source_tree="$e2e_work/src/dvizhenie"
mkdir -p "$source_tree"
if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$root" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' path; do [ -e "$root/$path" ] && printf '%s\0' "$path"; done |
    tar -C "$root" --null -T - -cf - | tar -C "$source_tree" -xf -
else
  tar -C "$root" --exclude='./build*' --exclude=./.cache -cf - . | tar -C "$source_tree" -xf -
fi

minbase=$(minbase_root)
build=$(build_root "$source_tree")
echo "ok: clean roots ready in $((SECONDS - started)) s"

# The clean roots used from a plain chroot, as build helpers make one: its root is no mount point,
# and the mount it lies on is shared, as a desktop's root is, with a namespace that must see
# nothing of what is mounted from the chroot.
plain=$(mktemp -d "$clean_cache/overlay.plain-XXXXXX")
cp -a "$minbase/." "$plain"
cp "$root/tests/e2e/clean-root.sh" "$plain/srv/clean-root.sh"
cat >"$plain/srv/check" <<'EOF'
fail() { echo "$*" >&2; exit 1; }
source /srv/clean-root.sh
# shellcheck disable=SC2016  # with_root's shell expands it
with_root / - sh -c 'mountpoint -q "$clean_root/proc" && mountpoint -q "$clean_root/tmp"'
EOF
# shellcheck disable=SC2016  # the inner shell expands its own variables
unshare --mount --propagation unchanged bash -euc '
  nsenter --mount=/proc/self/ns/mnt sh -c "mount --make-rprivate / && mount --make-rshared /"
  mount -t proc proc "$1/proc"
  chroot "$1" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin TMPDIR=/nowhere \
    DVIZHENIE_CACHE=/var/cache/check bash -eu /srv/check
  leaked=$(awk -v plain="$1/" "index(\$5, plain) == 1 && \$5 != plain \"proc\"" /proc/self/mountinfo)
  [ -z "$leaked" ] || { echo "mounts left outside the chroot: $leaked"; exit 1; }
' plain-chroot "$plain" >"$e2e_work/plain-chroot.log" 2>&1 ||
  fail "the clean roots from a plain chroot: $(cat "$e2e_work/plain-chroot.log")"
rm -rf "$plain"
echo "ok: the clean roots work from a plain chroot, their mounts kept inside it"

# Source and binaries, built as a user without privileges, as Debian's build daemons do, through
# the cache of compiled objects.
chown -R 65534:65534 "$e2e_work/src" "$clean_cache/ccache"
building=$SECONDS
in_root "$build" "$e2e_work/src" setpriv --reuid=65534 --regid=65534 --clear-groups \
  env HOME=/nonexistent DEB_BUILD_OPTIONS="parallel=$(nproc)" \
  CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DIR=/var/cache/ccache CCACHE_MAXSIZE=2G \
  sh -c 'cd /srv/work/dvizhenie && dpkg-buildpackage -us -uc' >"$e2e_work/build.log" 2>&1 ||
  fail "dpkg-buildpackage in the clean root: $(grep -m 5 -e 'error:' -e 'Failed' "$e2e_work/build.log")
$(tail -n 20 "$e2e_work/build.log")"
grep -q '^100% tests passed' "$e2e_work/build.log" || fail "the package build ran no tests"
echo "ok: built with its tests in the clean root in $((SECONDS - building)) s"
version=$(dpkg-parsechangelog -l "$source_tree/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
out="$e2e_work/src"
package="$out/dvizhenie_${version}_$arch.deb"
debug_package="$out/dvizhenie-dbgsym_${version}_$arch.deb"
changes="$out/dvizhenie_${version}_$arch.changes"
dsc="$out/dvizhenie_$version.dsc"
for file in "$package" "$debug_package" "$changes" "$out/dvizhenie_${version}_$arch.buildinfo" "$dsc"; do
  [ -s "$file" ] || fail "dpkg-buildpackage made no $(basename "$file")"
done
echo "ok: dpkg-buildpackage made $(basename "$package"), its debug symbols and $(basename "$dsc")"

# Exactly these files, and nothing else.
expected=(
  usr/bin/dvizhenie
  usr/share/applications/dvizhenie.desktop
  usr/share/doc/dvizhenie/changelog.gz
  usr/share/doc/dvizhenie/copyright
  usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/dvizhenie.png
  usr/share/icons/hicolor/scalable/apps/dvizhenie.svg
  usr/share/man/man1/dvizhenie.1.gz
  usr/share/metainfo/io.github.dvizhenie.metainfo.xml
)
expect_eq "$(dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)" \
  "$(printf '%s\n' "${expected[@]}" | sort)" "the package's files"

field() { dpkg-deb -f "$package" "$1"; }
expect_eq "$(field Section)" "education" "section education, as the desktop entry's category"
depends=$(field Depends)
for needed in libqt6widgets6 libqt6gui6 libc6 fonts-dejavu-core; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends has no $needed: $depends"
done
! grep -q qt6-qpa-plugins <<<"$depends" || fail "Depends has qt6-qpa-plugins: $depends"
echo "ok: Depends: $depends"
expect_eq "$(field Recommends)" "fonts-dejavu-extra, qt6-translations-l10n" "Recommends"
[ "$(field Description | wc -l)" -gt 3 ] || fail "no extended description"
echo "ok: an extended description"

unpacked="$e2e_work/root"
dpkg-deb -x "$package" "$unpacked"
program="$unpacked/usr/bin/dvizhenie"
dynamic=$(readelf -d "$program")
! grep -Eq 'RPATH|RUNPATH' <<<"$dynamic" || fail "the program has a run-time search path"
grep -q 'FLAGS.*NOW' <<<"$dynamic" || fail "the program is not linked with -z now"
echo "ok: linked for hardening, no run-time search path"
build_id=$(readelf -n "$program" | sed -n 's/.*Build ID: //p')
debug_files=$(dpkg-deb -c "$debug_package")
grep -q "/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug$" <<<"$debug_files" ||
  fail "the debug-symbols package has no symbols for build id $build_id"
echo "ok: the debug symbols match the program"

desktop-file-validate "$unpacked/usr/share/applications/dvizhenie.desktop" || fail "desktop entry"
echo "ok: desktop entry validates"
appstreamcli validate --pedantic --no-net "$unpacked/usr/share/metainfo/io.github.dvizhenie.metainfo.xml" \
  >"$e2e_work/appstream.log" || fail "AppStream metadata: $(cat "$e2e_work/appstream.log")"
echo "ok: AppStream metadata validates"
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
  [[ $(file "$unpacked/usr/share/icons/hicolor/$size/apps/dvizhenie.png") == *"${size/x/ x },"* ]] ||
    fail "icon $size"
done
echo "ok: icons in every size"

# The .changes file brings the source, the two packages and the .buildinfo file along. Any tag
# fails, and so does an override that is no longer needed.
lintian -EvIL +pedantic --fail-on error,warning,info,pedantic,experimental "$changes" \
  >"$e2e_work/lintian.log" 2>&1 || fail "lintian: $(cat "$e2e_work/lintian.log")"
! grep -E '^[EWIPX]: ' "$e2e_work/lintian.log" || fail "lintian: $(cat "$e2e_work/lintian.log")"
echo "ok: lintian finds nothing in the source or the binaries"

# Resolved against the plain minbase root; apt only simulates. The model of such a root, which
# tells newcomers what the set-up brings, must hold exactly its packages.
"$root/scripts/plain-debian-status" >"$e2e_work/model.status"
expect_eq "$(awk '/^Package:/ {print $2}' "$e2e_work/model.status" | sort)" \
  "$(dpkg-query --admindir="$minbase/var/lib/dpkg" -W -f '${Package}\n' | sort)" \
  "scripts/plain-debian-status models the packages of a real minbase root"
apt-get --simulate -o Dir::State::status="$minbase/var/lib/dpkg/status" install \
  --no-install-recommends "$package" >"$e2e_work/apt.log" 2>&1 ||
  fail "apt-get --simulate: $(tail -n 20 "$e2e_work/apt.log")"
grep -q '^Inst dvizhenie ' "$e2e_work/apt.log" || fail "apt would not install the package"
echo "ok: its dependencies resolve on a plain Debian 12 ($(grep -c '^Inst ' "$e2e_work/apt.log") packages)"

# The package's own tests, as Debian's CI runs them: installed into a throwaway copy of a clean
# root that holds only minbase and what the package and its tests declare, and run there.
testing=$SECONDS
tester=$(test_root "$source_tree" "$package")
# The testbed makes its temporary folders inside the root, where TMPDIR's folder is not.
with_root "$tester" - bash -c 'env -u TMPDIR autopkgtest --output-dir "$1" "$2" "$3" -- chroot "$clean_root"' \
  autopkgtest "$e2e_work/autopkgtest" "$package" "$dsc" >"$e2e_work/autopkgtest.log" 2>&1 ||
  fail "autopkgtest: $(grep -v -e '^Get:' -e '^Selecting' -e '^Preparing' -e '^Unpacking' \
    -e '^Setting up' "$e2e_work/autopkgtest.log" | tail -n 40)"
grep -Eq '^window +PASS' "$e2e_work/autopkgtest/summary" ||
  fail "autopkgtest did not pass the test window: $(cat "$e2e_work/autopkgtest/summary")"
echo "ok: its autopkgtest passes in a clean root in $((SECONDS - testing)) s"

start_session 96
launch "$program"
read -r _ _ cw ch < <(client_geometry)
read -r fl fr ft fb < <(frame_extents)
expect_eq "$((cw + fl + fr))x$((ch + ft + fb))" "548x404" "the packaged program's window"
close_window
expect_eq "$app_exit" "0" "the packaged program ends with exit code 0"
echo "package: passed in $((SECONDS - started)) s"
