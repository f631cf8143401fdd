#!/usr/bin/env bash
# The Debian package: packs the given build tree with CPack once, then checks what the package
# holds and declares, validates its desktop entry and metadata, and runs the programs it unpacks.
#   tests/package.sh BUILD_FOLDER VERSION APP_ID SOURCE_FOLDER DEBIAN_REVISION
set -u
build=$1 version=$2 app_id=$3 source=$4 package_version=$2-$5

if ! command -v dpkg-deb >/dev/null; then
  echo "SKIPPED: dpkg-deb is not installed, so no Debian package can be made or read here."
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
icon_sizes="16 32 48 64 128 256"

# check NAME COMMAND...: runs one check; its output is shown only when it fails.
check() {
  local name=$1 output
  shift
  if output=$("$@" 2>&1); then
    passed=$((passed + 1))
  else
    echo "FAILED: $name"
    echo "$output"
    failed=$((failed + 1))
  fi
}

deb="$work/out/mur-gm_${package_version}_$(dpkg --print-architecture).deb"
root="$work/root"
if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  [ ! -f "$deb" ]; then
  echo "FAILED: cpack made no $(basename "$deb")"
  cat "$work/cpack.log"
  ls "$work/out" 2>/dev/null
  echo "0 passed, 1 failed"
  exit 1
fi
dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/contents"
dpkg-deb --info "$deb" >"$work/info"
dpkg-deb --extract "$deb" "$root"

expected_files() {
  echo /usr/bin/mur-gm
  echo /usr/bin/mur-gm-demo
  echo "/usr/share/applications/$app_id.desktop"
  echo "/usr/share/metainfo/$app_id.metainfo.xml"
  echo "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  for size in $icon_sizes; do
    echo "/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  done
  echo /usr/share/man/man1/mur-gm.1.gz
  echo /usr/share/man/man1/mur-gm-demo.1.gz
  echo /usr/share/doc/mur-gm/copyright
  echo /usr/share/doc/mur-gm/changelog.Debian.gz
}

holds_every_file() {
  local missing
  missing=$(expected_files | grep -vxF -f "$work/contents")
  [ -z "$missing" ] || { echo "missing from the package:"; echo "$missing"; return 1; }
}

# Everything lies beneath /usr: a file elsewhere would clash with the system or the user's data.
installs_only_below_usr() {
  ! grep -v -e '^/$' -e '^/usr/' -e '^/usr$' "$work/contents"
}

# info_field NAME: the value of one control field.
info_field() {
  sed -n "s/^ $1: //p" "$work/info"
}

declares_name_and_version() {
  [ "$(info_field Package)" = mur-gm ] && [ "$(info_field Version)" = "$package_version" ] &&
    [ "$(info_field Architecture)" = "$(dpkg --print-architecture)" ] ||
    { cat "$work/info"; return 1; }
}

# The dependencies come from the libraries the programs link, so Qt's widgets and the C++
# runtime must be among them, each with a lower version bound.
depends_on_the_linked_libraries() {
  local depends
  depends=$(info_field Depends)
  for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qx "$library (>= [^)]*)" <<<"${depends//, /$'\n'}" ||
      { echo "no versioned dependency on $library in: $depends"; return 1; }
  done
}

desktop_entry() {
  echo "$root/usr/share/applications/$app_id.desktop"
}

desktop_entry_starts_the_last_league() {
  local entry
  entry=$(desktop_entry)
  grep -qx 'Exec=mur-gm --last-league' "$entry" && grep -qx "Icon=$app_id" "$entry" &&
    grep -Eqx 'Categories=(.*;)?Game;.*' "$entry" || { cat "$entry"; return 1; }
}

metainfo() {
  echo "$root/usr/share/metainfo/$app_id.metainfo.xml"
}

metainfo_names_this_release_and_entry() {
  local file
  file=$(metainfo)
  grep -q "<release version=\"$version\" date=\"[0-9-]*\"/>" "$file" &&
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$file" &&
    grep -q "<id>$app_id</id>" "$file" ||
    { cat "$file"; return 1; }
}

# MUR-GM has no web address of its own yet, so the metadata names none: neither a home page nor
# screenshots, which AppStream takes only from the web, and no stand-in address either.
metainfo_names_no_made_up_address() {
  ! grep -n -e 'example\.' -e '<url' -e '<image' "$(metainfo)"
}

# Every PNG has the size of the folder it lies in, and shows what the SVG shows at that size.
icons_match_the_emblem() {
  local size png
  for size in $icon_sizes; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] ||
      { echo "$png is $(identify -format '%wx%h' "$png")"; return 1; }
  done
  "$source/packaging/icons/render" "$work/icons" || return 1
  for size in $icon_sizes; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    # compare prints the number of differing pixels; a few allow for another renderer's rounding.
    differing=$(compare -metric AE -fuzz 2% "$png" "$work/icons/mur-gm-$size.png" null: 2>&1)
    [ "${differing%% *}" -le $((size * size / 100)) ] 2>/dev/null ||
      { echo "the ${size}px PNG differs from the SVG in $differing pixels; run packaging/icons/render"; return 1; }
  done
}

# man_page PROGRAM: each page is gzipped, carries this version and formats without a warning.
man_page_formats_cleanly() {
  local page="$root/usr/share/man/man1/$1.1.gz" warnings
  gzip -t "$page" || return 1
  zcat "$page" | grep -q "^\.TH .* \"MUR-GM $version\"" || { echo "no version $version in $page"; return 1; }
  warnings=$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || { echo "$warnings"; return 1; }
}

prints_its_version() {
  local output
  output=$("$root/usr/bin/mur-gm" --version) || return 1
  [ "$output" = "MUR-GM $version" ] || { echo "mur-gm --version printed: $output"; return 1; }
}

demo_writes_a_league() {
  "$root/usr/bin/mur-gm-demo" "$work/league" >/dev/null || return 1
  for file in mur1.mur mur2.mur mur3.mur mur4.mur; do
    [ -s "$work/league/$file" ] || { echo "no $file"; return 1; }
  done
}

check "the package holds every file" holds_every_file
check "the package installs only below /usr" installs_only_below_usr
check "the package declares its name, version and architecture" declares_name_and_version
check "the package depends on the libraries it links" depends_on_the_linked_libraries
check "the desktop entry is valid" desktop-file-validate "$(desktop_entry)"
check "the desktop entry starts the last league with our icon" desktop_entry_starts_the_last_league
check "the AppStream metadata is valid" appstreamcli validate --no-net "$(metainfo)"
check "the AppStream metadata names this release" metainfo_names_this_release_and_entry
check "the AppStream metadata names no made-up address" metainfo_names_no_made_up_address
check "the icons match the emblem" icons_match_the_emblem
check "the manual page of mur-gm" man_page_formats_cleanly mur-gm
check "the manual page of mur-gm-demo" man_page_formats_cleanly mur-gm-demo
check "lintian finds no error and no warning" lintian --fail-on error,warning "$deb"
check "the unpacked mur-gm prints its version" prints_its_version
check "the unpacked mur-gm-demo writes a league" demo_writes_a_league

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
