#!/usr/bin/env bash
# tools/windows-qt: the deb-src lines it fetches Qt's source with come from the machine's own
# apt sources, in either of apt's two forms; a packed Qt is unpacked into the cache only when its
# checksum holds.
set -u
tool=$1
failures=0
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
name=qt-$(dpkg-query -W -f='${Version}' qt6-base-dev)-mingw-w64

check() {
  local what=$1 wanted=$2 got=$3
  if [ "$got" != "$wanted" ]; then
    echo "FAILED: $what; wanted:"
    echo "$wanted"
    echo "got:"
    echo "$got"
    failures=$((failures + 1))
  fi
}

# The one-line form, options and all, and the deb822 form with two archives and two suites;
# switched-off stanzas, source lines, continuation lines and other distributions' suites are
# passed by.
apt=$folder/apt
mkdir -p "$apt/sources.list.d"
cat >"$apt/sources.list" <<LIST
# deb http://commented.example/debian $codename main
deb [ arch=amd64 signed-by=/keys/local.gpg ] http://mirror.example/debian $codename main contrib
deb-src http://sources.example/debian $codename main
deb http://mirror.example/debian-security $codename-security main
LIST
cat >"$apt/sources.list.d/extra.sources" <<SOURCES
Types: deb deb-src
URIs: http://one.example/debian http://two.example/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /keys/debian.gpg

Types: deb
Enabled: no
URIs: http://off.example/debian
Suites: $codename

Types: deb
URIs: http://third-party.example/apt
Suites: nodistro
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 -----END PGP PUBLIC KEY BLOCK-----
SOURCES
echo "deb http://ignored.example/debian $codename main" >"$apt/sources.list.d/old.list.disabled"
check "deb-src lines of both forms" "deb-src [signed-by=/keys/debian.gpg] http://one.example/debian $codename main
deb-src [signed-by=/keys/debian.gpg] http://one.example/debian $codename-updates main
deb-src [signed-by=/keys/debian.gpg] http://two.example/debian $codename main
deb-src [signed-by=/keys/debian.gpg] http://two.example/debian $codename-updates main
deb-src [signed-by=/keys/local.gpg] http://mirror.example/debian $codename main
deb-src http://mirror.example/debian-security $codename-security main" "$("$tool" --sources "$apt")"

# A pack whose checksum fails is named and passed by; the next one is unpacked.
make_pack() {
  local pack=$1 content=$2
  mkdir -p "$pack/$name/lib/cmake/Qt6Widgets"
  echo "$content" >"$pack/$name/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake"
  tar -cJf "$pack/$name.tar.xz" -C "$pack" "$name"
  rm -r "${pack:?}/$name"
  (cd "$pack" && sha256sum "$name.tar.xz" >SHA256SUMS)
}
make_pack "$folder/spoilt" spoilt
echo "# changed after its checksum" | xz >>"$folder/spoilt/$name.tar.xz"
make_pack "$folder/good" good
output=$(MUR_QT_CACHE=$folder/cache MUR_QT_PACKS="$folder/missing $folder/spoilt $folder/good" \
  "$tool" 2>"$folder/said")
check "the folder it names" "$folder/cache/$name" "$output"
check "the Qt unpacked" good "$(cat "$folder/cache/$name/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" 2>&1)"
grep -q "spoilt/$name.tar.xz does not match its SHA256SUMS" "$folder/said" ||
  { echo "FAILED: the spoilt pack is not named"; failures=$((failures + 1)); }
check "the cache's contents" "$name" "$(ls -A "$folder/cache")"

# Nothing to unpack and no build asked for: it says so and ends with 3.
MUR_QT_CACHE=$folder/empty MUR_QT_PACKS=$folder/spoilt "$tool" >/dev/null 2>&1
check "the exit code without a Qt" 3 "$?"

[ "$failures" -eq 0 ] && echo "all checks passed"
[ "$failures" -eq 0 ]
