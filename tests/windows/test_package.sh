#!/usr/bin/env bash
# Tests MUR-GM for Windows under Wine, in a Wine prefix of its own (tools/package-windows --test):
# every test of the Windows build, the window tests on the offscreen platform; the setup program installed
# silently for the current user; the installed program and the Linux one through the same
# typical run on a virtual X display, writing the same bytes; and the uninstaller.
#   tests/windows/test_package.sh BUILD QT_PREFIX SETUP
# BUILD: the Windows build with its tests; QT_PREFIX: the Qt it was built with; SETUP: the
# setup program made from it. MUR_SCREENSHOT names a picture to take of the installed program.
set -euo pipefail
build=$(realpath "$1")
qt_prefix=$2
setup=$(realpath "$3")
cd "$(dirname "$0")/../.."

# The programs show their windows on the virtual display, whatever platform the caller's tests
# chose (tools/test runs them offscreen); the window tests get theirs below.
unset QT_QPA_PLATFORM
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEDEBUG=-all
xvfb_pid=
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

windows_path() {
  "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'
}

unix_path() {
  "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'
}

registry_value() {
  "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_SZ *//p"
}

"$wine" wineboot --init 2>/dev/null
# Windows has Courier New, the fixed-pitch font Qt gives the lists; a Wine prefix has none, so
# Wine shows Debian's Liberation Mono, made to the same measures, under that name.
"$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /t REG_SZ \
  /d 'Liberation Mono' /f >/dev/null 2>&1
"$wineserver" -w

# Wine hands no QT_ variable on to a Windows program, so the window tests get theirs from the
# prefix's own environment: the offscreen platform, and a folder of Debian's fonts for it (on
# Windows it reads fonts from a folder, not from the system).
set_environment() {
  "$wine" reg add 'HKCU\Environment' /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1
}
unset_environment() {
  "$wine" reg delete 'HKCU\Environment' /v "$1" /f >/dev/null 2>&1
}

echo "== the tests of the Windows build, under Wine"
mkdir "$work/fonts"
ln -s /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf \
  /usr/share/fonts/truetype/liberation/LiberationMono-*.ttf "$work/fonts/"
set_environment QT_QPA_PLATFORM offscreen
set_environment QT_QPA_FONTDIR "$(windows_path "$work/fonts")"
"$wineserver" -w
WINEPATH=$(windows_path "$qt_prefix/bin") \
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
unset_environment QT_QPA_PLATFORM
unset_environment QT_QPA_FONTDIR
"$wineserver" -w

echo "== the setup program, silently for the current user"
"$wine" "$setup" /S /CurrentUser
"$wineserver" -w
instdir_windows=$(registry_value 'HKCU\Software\MUR-GM' InstallFolder)
[ -n "$instdir_windows" ] || fail "no install folder in the registry"
instdir=$(unix_path "$instdir_windows")
for file in mur-gm.exe mur-gm.com Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll LICENSE.txt licences/Qt/SOURCE.txt uninstall.exe; do
  [ -f "$instdir/$file" ] || fail "$file is not installed in $instdir_windows"
done
start_menu=$(unix_path "$("$wine" cmd /c echo '%APPDATA%' 2>/dev/null | tr -d '\r')")
shortcut="$start_menu/Microsoft/Windows/Start Menu/Programs/MUR-GM.lnk"
[ -f "$shortcut" ] || fail "no Start-menu entry"
strings -el "$shortcut" | grep -qx -- "--last-league" || fail "the Start-menu entry does not open the last league"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\MUR-GM'
[ -n "$(registry_value "$uninstall_key" UninstallString)" ] || fail "no uninstaller registered"
# Apps lists the size of what was installed, in KiB, within a little of the files' own.
listed_kib=$(( $("$wine" reg query "$uninstall_key" /v EstimatedSize 2>/dev/null | tr -d '\r' |
  sed -n 's/^ *EstimatedSize *REG_DWORD *//p') ))
installed_kib=$(du -sk --apparent-size "$instdir" | cut -f1)
[ "$listed_kib" -gt $((installed_kib * 9 / 10)) ] && [ "$listed_kib" -le "$installed_kib" ] ||
  fail "Apps lists $listed_kib KiB for the $installed_kib KiB installed"
# Every DLL that the program and its DLLs import is installed beside them or is Windows' own:
# in its system folder, or one of its API sets (api-ms-win-…), which no file holds.
system32="$WINEPREFIX/drive_c/windows/system32"
for module in "$instdir"/*.exe "$instdir"/*.com "$instdir"/*.dll "$instdir"/*/*.dll; do
  for dll in $(x86_64-w64-mingw32-objdump -p "$module" | sed -n 's/^\tDLL Name: //p'); do
    [ -f "$instdir/$dll" ] || [ -f "$system32/${dll,,}" ] || [ -f "$system32/$dll" ] ||
      [[ ${dll,,} == api-ms-win-* ]] ||
      fail "$(basename "$module") needs $dll, which is not installed"
  done
done

echo "== mur-gm in cmd: its console companion mur-gm.com answers there, with the exit code"
# Delayed expansion (!errorlevel!) reads the exit code after each command, not when cmd reads
# the line; echo keeps the blank before the next "&", which goes. The output goes to a file, not
# a pipe: under Wine a program started from cmd holds the pipe of cmd's output until it ends.
in_cmd() {
  "$wine" cmd /v:on /c "cd /d $instdir_windows && $1" >"$work/cmd.txt" 2>&1
  tr -d '\r' <"$work/cmd.txt" | sed 's/ *$//'
}
version=$(sed -n 's/^project(mur-gm VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
answered=$(in_cmd 'mur-gm --version & echo rc=!errorlevel! & mur-gm --bogus & echo rc=!errorlevel!')
[ "$(head -2 <<<"$answered")" = "MUR-GM $version"$'\n'rc=0 ] ||
  fail "mur-gm --version in cmd printed: $answered"
grep -q "^mur-gm: unknown option --bogus" <<<"$answered" && [ "$(tail -1 <<<"$answered")" = rc=2 ] ||
  fail "mur-gm --bogus in cmd printed: $answered"

echo "== a typical run: the installed program and the Linux one write the same bytes"
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMUR_BUILD_TESTS=OFF >/dev/null
cmake --build build-release --target mur-gm mur-gm-demo >/dev/null
display=$((100 + RANDOM % 100))
Xvfb ":$display" -screen 0 1600x1000x24 -nolisten tcp 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done
export DISPLAY=":$display"
build-release/mur-gm-demo "$work/linux" >/dev/null
cp -r "$work/linux" "$work/windows"

typical_run() {
  "$@" >/dev/null 2>&1 &
  local program=$!
  timeout 300 tests/windows/typical_run_keys.sh || fail "the typical run of $1 stopped"
  timeout 60 tail --pid="$program" -f /dev/null || fail "$1 did not end"
}
HOME=$work/home typical_run build-release/mur-gm "$work/linux"
typical_run "$wine" "$instdir/mur-gm.exe" "$(windows_path "$work/windows")"
[ -f "$work/linux/Kallmora.lns" ] || fail "the typical run wrote no line file"
diff -r "$work/linux" "$work/windows" || fail "the installed program wrote other bytes"

echo "== the keyboard after a system dialog, under Wine"
"$wine" "$instdir/mur-gm.exe" "$(windows_path "$work/windows")" >/dev/null 2>&1 &
program=$!
timeout 120 tests/windows/dialog_focus_keys.sh || fail "the keyboard was lost after a dialog"
timeout 60 tail --pid="$program" -f /dev/null || fail "mur-gm.exe did not end after the dialogs"

echo "== the uninstaller"
"$wine" "$instdir/uninstall.exe" /S
"$wineserver" -w
[ ! -e "$instdir" ] || fail "the uninstaller left $(ls -A "$instdir")"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu entry"
[ -z "$(registry_value "$uninstall_key" UninstallString)" ] || fail "the uninstaller stays registered"
echo "MUR-GM for Windows passed under Wine"
