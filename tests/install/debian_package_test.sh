#!/usr/bin/env bash
# Makes the Debian package from this build folder (quickly compressed: the contents are what
# counts) and checks its fields and contents against the install rules. In CI, as root, it is
# also installed with apt-get, started once and removed, leaving none of its files behind.
# Usage: debian_package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
  echo "no dpkg-deb or dpkg-shlibdeps here: not run"
  exit 77
fi
work=$(mktemp -d)
installed=""
cleanup() {
  if [ -n "$installed" ]; then apt-get remove --purge -y -q vantyr >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" \
  -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip -D CPACK_STRIP_FILES=OFF >"$work/cpack.log") ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
package=$(ls "$work"/*.deb)
[ "$(basename "$package")" = "vantyr_${version}_amd64.deb" ] || fail "package named $package"
field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = vantyr ] || fail "package $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), the build's is $version"
depends=$(field Depends)
# Found by dpkg-shlibdeps in the libraries linked, and the modules loaded by name.
for needed in 'libgtk-3-0 (>= ' 'libsoup-3.0-0 (>= ' 'libgtkmm-3.0-1v5 (>= ' 'libc6 (>= ' \
  glib-networking gstreamer1.0-plugins-good hicolor-icon-theme; do
  [[ "$depends" == *"$needed"* ]] || fail "no $needed among the dependencies: $depends"
done

# The package holds exactly what an install into its prefix writes.
DESTDIR="$work/tree" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/tree" && find . -mindepth 1 \( -type f -o -type l \) | sort) >"$work/expected"
dpkg-deb -c "$package" | awk '$1 !~ /^d/ {sub(/ -> .*/, ""); print $NF}' | sort >"$work/packaged"
diff "$work/expected" "$work/packaged" || fail "the package's files differ from the install's"
grep -qx './usr/share/applications/com.vantyr.desktop.desktop' "$work/packaged" || fail "no entry"
[ "$(dpkg-deb -c "$package" | awk '$6 == "./usr/bin/vantyr" {print $8}')" = \
  ../lib/vantyr/desktop_host ] || fail "the launcher is not the link into the bundle"

if [ "${CI:-}" != true ] || [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null ||
  dpkg-query -W -f='${Status}' vantyr 2>/dev/null | grep -q 'install ok installed'; then
  echo "packaged and listed; installing it is left to CI"
  exit 0
fi
installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=120 \
  "$package" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get install"; }
dpkg -L vantyr >"$work/files"
[ -n "${DISPLAY:-}" ] || fail "no display to start the installed program on"
(cd "$work" && VANTYR_STARTUP_REPORT="exit" /usr/bin/vantyr 2>"$work/run.err") ||
  { cat "$work/run.err" >&2; fail "the installed program did not end cleanly"; }
DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q -o DPkg::Lock::Timeout=120 vantyr \
  >>"$work/apt.log" 2>&1 || fail "apt-get remove"
installed=""
while IFS= read -r path; do
  [ -f "$path" ] || [ -L "$path" ] || continue
  fail "left behind: $path"
done <"$work/files"
[ ! -e /usr/lib/vantyr ] || fail "left behind: /usr/lib/vantyr"
echo "installed, started and removed"
