#!/usr/bin/env bash
# Installs the program as a desktop user meets it: checks the installed desktop entry and
# AppStream metadata with their validators, builds the Debian package, installs it with apt-get,
# and starts the installed program in a real X session.
# Usage: package-test.sh BUILD_DIR
source "$(dirname "$0")/session.sh"
build_dir=$(realpath "$1")
started=$SECONDS
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

tree="$e2e_work/tree"
DESTDIR="$tree" cmake --install "$build_dir" --prefix /usr >/dev/null
desktop-file-validate "$tree/usr/share/applications/dvizhenie.desktop" || fail "desktop entry"
echo "ok: desktop entry validates"
appstreamcli validate --no-net "$tree/usr/share/metainfo/io.github.dvizhenie.metainfo.xml" \
  >"$e2e_work/appstream.log" || fail "AppStream metadata: $(cat "$e2e_work/appstream.log")"
echo "ok: AppStream metadata validates"
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
  file "$tree/usr/share/icons/hicolor/$size/apps/dvizhenie.png" | grep -q "${size/x/ x }," ||
    fail "icon $size"
done
[ -s "$tree/usr/share/icons/hicolor/scalable/apps/dvizhenie.svg" ] || fail "scalable icon"
echo "ok: icons in every size"

(cd "$build_dir" && cpack >"$e2e_work/cpack.log" 2>&1) || fail "cpack: $(cat "$e2e_work/cpack.log")"
package=$(ls "$build_dir"/dvizhenie_*.deb)
dpkg-deb -f "$package" Depends | grep -q "libqt6widgets6" || fail "the package declares Qt"
dpkg-deb -f "$package" Depends | grep -q "qt6-qpa-plugins" || fail "the package declares Qt's platforms"
dpkg-deb -f "$package" Depends | grep -q "fonts-dejavu-core" || fail "the package declares the font"
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --reinstall "$package" \
  >"$e2e_work/apt.log" 2>&1 || fail "apt-get install: $(cat "$e2e_work/apt.log")"
echo "ok: $(basename "$package") installed"

start_session 96
launch /usr/bin/dvizhenie
read -r _ _ cw ch < <(client_geometry)
read -r fl fr ft fb < <(frame_extents)
expect_eq "$((cw + fl + fr))x$((ch + ft + fb))" "548x404" "the installed program's window"
close_window
expect_eq "$app_exit" "0" "the installed program ends with exit code 0"
echo "package: passed in $((SECONDS - started)) s"
