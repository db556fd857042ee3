#!/usr/bin/env bash
# Builds the Debian package the Debian way from a copy of the source tree, so that neither the
# checkout nor its parent folder gets anything, and checks it without installing it: its files,
# its control fields, the desktop entry and AppStream metadata with their validators, lintian,
# that its dependencies resolve on a plain Debian 12, and that the program unpacked from it
# starts and shows its window in a real X session.
# Usage: package-test.sh
source "$(dirname "$0")/session.sh"
root=$(cd "$(dirname "$0")/../.." && pwd)
started=$SECONDS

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

# The tests ran before this; the package build compiles the program alone.
(cd "$source_tree" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" DEB_BUILD_PROFILES=nocheck \
  dpkg-buildpackage -us -uc -b >"$e2e_work/build.log" 2>&1) ||
  fail "dpkg-buildpackage: $(tail -n 40 "$e2e_work/build.log")"
version=$(dpkg-parsechangelog -l "$source_tree/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
out="$e2e_work/src"
package="$out/dvizhenie_${version}_$arch.deb"
debug_package="$out/dvizhenie-dbgsym_${version}_$arch.deb"
changes="$out/dvizhenie_${version}_$arch.changes"
for file in "$package" "$debug_package" "$changes" "$out/dvizhenie_${version}_$arch.buildinfo"; do
  [ -s "$file" ] || fail "dpkg-buildpackage made no $(basename "$file")"
done
echo "ok: dpkg-buildpackage made $(basename "$package") and its debug symbols"

# Exactly these files, and nothing else.
expected=(
  usr/bin/dvizhenie
  usr/share/applications/dvizhenie.desktop
  usr/share/doc/dvizhenie/changelog.gz
  usr/share/doc/dvizhenie/copyright
  usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/dvizhenie.png
  usr/share/icons/hicolor/scalable/apps/dvizhenie.svg
  usr/share/lintian/overrides/dvizhenie
  usr/share/man/man1/dvizhenie.1.gz
  usr/share/metainfo/io.github.dvizhenie.metainfo.xml
)
expect_eq "$(dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)" \
  "$(printf '%s\n' "${expected[@]}" | sort)" "the package's files"

field() { dpkg-deb -f "$package" "$1"; }
expect_eq "$(field Section)" "education" "section education, as the desktop entry's category"
depends=$(field Depends)
for needed in libqt6widgets6 libqt6gui6 libc6 fonts-dejavu-core fonts-dejavu-extra; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends has no $needed: $depends"
done
! grep -q qt6-qpa-plugins <<<"$depends" || fail "Depends has qt6-qpa-plugins: $depends"
echo "ok: Depends: $depends"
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

# The .changes file brings the two packages and the .buildinfo file along.
lintian -EvIL +pedantic --fail-on error,warning "$changes" >"$e2e_work/lintian.log" 2>&1 ||
  fail "lintian: $(cat "$e2e_work/lintian.log")"
echo "ok: lintian finds no error and no warning"

# Resolved against a dpkg status of a plain Debian 12 of our own; apt only simulates.
"$root/scripts/plain-debian-status" >"$e2e_work/plain.status"
apt-get --simulate -o Dir::State::status="$e2e_work/plain.status" install --no-install-recommends \
  "$package" >"$e2e_work/apt.log" 2>&1 || fail "apt-get --simulate: $(tail -n 20 "$e2e_work/apt.log")"
grep -q '^Inst dvizhenie ' "$e2e_work/apt.log" || fail "apt would not install the package"
echo "ok: its dependencies resolve on a plain Debian 12 ($(grep -c '^Inst ' "$e2e_work/apt.log") packages)"

start_session 96
launch "$program"
read -r _ _ cw ch < <(client_geometry)
read -r fl fr ft fb < <(frame_extents)
expect_eq "$((cw + fl + fr))x$((ch + ft + fb))" "548x404" "the packaged program's window"
close_window
expect_eq "$app_exit" "0" "the packaged program ends with exit code 0"
echo "package: passed in $((SECONDS - started)) s"
