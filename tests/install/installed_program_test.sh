#!/usr/bin/env bash
# Installs the build into a fresh prefix (and once more through DESTDIR), checks the tree and
# the desktop files, then starts the installed launcher from another folder on the test's
# display: it shows its window, named and iconed as the desktop entry says, and ends cleanly.
# Usage: installed_program_test.sh BUILD_DIR VERSION SCREENSHOTS_DIR
set -euo pipefail
build=$1
version=$2
screenshots=$3
app=com.vantyr.desktop
work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Every file written lies below DESTDIR and the prefix, and nothing else appears there.
DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/vantyr >"$work/stage.log"
outside=$(find "$work/stage" -mindepth 1 -not -path "$work/stage/opt" -not -path "$work/stage/opt/vantyr" \
  -not -path "$work/stage/opt/vantyr/*")
[ -z "$outside" ] || fail "written outside DESTDIR/prefix: $outside"
[ -x "$work/stage/opt/vantyr/bin/vantyr" ] || fail "no launcher below DESTDIR"
rm -rf "$work/stage"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
while IFS= read -r file; do
  case "$file" in "$prefix"/*) ;; *) fail "installed outside the prefix: $file" ;; esac
done <"$build/install_manifest.txt"

# The tree: the bundle as it ships under lib/vantyr, the launcher, the desktop files and icons.
expect=(bin lib share bin/vantyr lib/vantyr lib/vantyr/desktop_host lib/vantyr/lib
  lib/vantyr/lib/libapp_library.so lib/vantyr/lib/libengine.so lib/vantyr/lib/libnative_plugins.so
  lib/vantyr/assets lib/vantyr/assets/.env lib/vantyr/assets/sounds/default_sound.mp3
  lib/vantyr/assets/icons/Adwaita/index.theme
  share/applications "share/applications/$app.desktop" share/metainfo "share/metainfo/$app.metainfo.xml"
  share/icons share/icons/hicolor "share/icons/hicolor/scalable/apps/$app.svg")
sizes=(16 24 32 48 64 128 256 512)
for size in "${sizes[@]}"; do expect+=("share/icons/hicolor/${size}x${size}/apps/$app.png"); done
for path in "${expect[@]}"; do [ -e "$prefix/$path" ] || fail "missing $path"; done
declare -A only=([.]="bin lib share" [bin]="vantyr" [lib]="vantyr"
  [lib/vantyr]="assets desktop_host lib" [share]="applications icons metainfo" [share/icons]="hicolor")
for folder in "${!only[@]}"; do
  found=$(cd "$prefix/$folder" && ls -A | paste -sd' ')
  [ "$found" = "${only[$folder]}" ] || fail "$folder holds $found, not ${only[$folder]}"
done
[ "$(readlink -f "$prefix/bin/vantyr")" = "$(readlink -f "$prefix/lib/vantyr/desktop_host")" ] ||
  fail "the launcher does not lead to the bundle's program"
readelf -d "$prefix/lib/vantyr/desktop_host" | grep -q 'R.*PATH.*\[\$ORIGIN/lib\]' ||
  fail "the program's run path is not its own lib/"
# Each rendered icon has its folder's size (a PNG's width and height follow its signature).
for size in "${sizes[@]}"; do
  dims=$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png" | tr -s ' ')
  [ "$dims" = " 0 0 $((size >> 8)) $((size & 255)) 0 0 $((size >> 8)) $((size & 255))" ] ||
    fail "the ${size}x${size} icon is not that size: $dims"
done

entry="$prefix/share/applications/$app.desktop"
metainfo="$prefix/share/metainfo/$app.metainfo.xml"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate"
else
  echo "desktop-file-validate not installed: not run"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
else
  echo "appstreamcli not installed: not run"
fi
for line in "Icon=$app" "StartupWMClass=$app" "Exec=vantyr" "Categories=Office;Finance;" \
  "StartupNotify=true"; do
  grep -qxF "$line" "$entry" || fail "the desktop entry lacks $line"
done
for lang in ms zh_CN zh_TW; do
  grep -q "^Comment\[$lang\]=." "$entry" || fail "no $lang comment in the desktop entry"
  for tag in summary p; do
    grep -q "<$tag xml:lang=\"$lang\">" "$metainfo" || fail "no $lang $tag in the metadata"
  done
done
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata's release is not $version"
# The screenshot the metadata shows is one the source tree keeps, at the size it gives.
shot=$(sed -n 's|.*<image width="\([0-9]*\)" height="\([0-9]*\)">[^<]*/\([^/<]*\)</image>.*|\1 \2 \3|p' "$metainfo")
read -r shot_width shot_height shot_file <<<"$shot"
[ -f "$screenshots/${shot_file:-none}" ] || fail "the metadata's screenshot ${shot_file:-} is not kept"
dims=$(od -An -tu4 --endian=big -j16 -N8 "$screenshots/$shot_file" | tr -s ' ')
[ "$dims" = " $shot_width $shot_height" ] || fail "the screenshot is $dims, not $shot_width x $shot_height"

# The installed program, started from an unrelated folder as a user starts it.
if [ -z "${DISPLAY:-}" ]; then
  echo "no display: the start is not tried"
  exit 77
fi
elsewhere="$work/elsewhere"
mkdir -p "$elsewhere"
cd "$elsewhere"
VANTYR_STARTUP_REPORT="exit" "$prefix/bin/vantyr" 2>"$work/exit.err" || {
  cat "$work/exit.err" >&2
  fail "the installed program did not end cleanly"
}
grep -q "first frame after" "$work/exit.err" || fail "no first frame"

VANTYR_STARTUP_REPORT=1 "$prefix/bin/vantyr" 2>"$work/run.err" &
pid=$!
window=""
for _ in $(seq 300); do
  if grep -q "first frame after" "$work/run.err"; then
    window=$(xwininfo -root -tree | awk '/"Vantyr": \(/ {print $1; exit}')
    [ -n "$window" ] && xprop -id "$window" _NET_WM_ICON | grep -q "Icon (" && break
  fi
  kill -0 "$pid" 2>/dev/null || { cat "$work/run.err" >&2; fail "the program ended early"; }
  sleep 0.1
done
[ -n "$window" ] || fail "no window named Vantyr"
[ "$(xprop -id "$window" _NET_WM_PID | awk '{print $3}')" = "$pid" ] || fail "the window is another's"
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)".*/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ "$wm_class" = "$startup_class" ] || fail "WM_CLASS $wm_class, the desktop entry says $startup_class"
# The first image of the icon list, 32x32: most of its pixels are the drawing's, not clear.
icon=$(xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n')
[ "$(echo "$icon" | sed -n 1,2p | paste -sd,)" = "32,32" ] || fail "no 32x32 window icon"
drawn=$(echo "$icon" | sed -n 3,1026p | grep -vcx 0 || true)
[ "$drawn" -gt 512 ] || fail "the window's icon is nearly blank ($drawn of 1024 pixels)"
# Its libraries are the installed ones, not the build folder's.
while IFS= read -r library; do
  case "$library" in "$prefix"/lib/vantyr/lib/*) ;; *) fail "loaded $library" ;; esac
done < <(awk '$6 ~ /lib(app_library|engine|native_plugins)\.so$/ {print $6}' "/proc/$pid/maps" | sort -u)
grep -q "$prefix/lib/vantyr/lib/libapp_library.so" "/proc/$pid/maps" || fail "no application library"
echo "installed, validated and started from $elsewhere"
