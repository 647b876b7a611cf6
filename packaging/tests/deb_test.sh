#!/usr/bin/env bash
# Builds the Debian package into a throwaway directory and checks its control
# data and contents: every shared library the program is linked against comes
# from a declared dependency, and so do the Qt platform plugins it loads at run
# time (qt6-qpa-plugins). Debian's package checker, lintian, finds no error
# and no warning in it.
# Usage: deb_test.sh <cpack> <build dir> <built program> <icon source dir> <app id> <version>
set -euo pipefail
cpack=$1 build=$2 program=$3 icons=$4 id=$5 version=$6

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; fail "cpack failed"; }
debs=("$tmp"/wenderal_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one wenderal_*.deb, got: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = wenderal ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the project's is $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[[ ${deb##*/} = "wenderal_$(field Version)_$(field Architecture).deb" ]] || fail "file name ${deb##*/}"
[[ $(field Maintainer) =~ \<[^@]+@example\.org\>$ ]] || fail "Maintainer: $(field Maintainer)"
[ -n "$(field Section)" ] || fail "no Section"
description=$(field Description)
grep -q "Olympic" <<<"$description" || fail "no English description"
grep -q "medalistów" <<<"$description" || fail "no Polish description"

# Depends, as a list of package names.
depends=$(field Depends)
echo "Depends: $depends"
names=$(tr ',|' '\n' <<<"$depends" | sed 's/(.*//; s/:any//; s/[[:space:]]//g' | sort -u)
declared() { grep -qx "$1" <<<"$names"; }
for p in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libjpeg62-turbo libxcb1 libc6 libstdc++6; do
  declared "$p" || fail "Depends lacks $p"
done
# Every library the program names directly belongs to a declared package.
for lib in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  path=$(ldd "$program" | awk -v l="$lib" '$1 == l { print $3 }')
  [ -n "$path" ] || fail "ldd does not resolve $lib"
  real=$(readlink -f "$path")
  owner=$(dpkg -S "$real" 2>/dev/null || dpkg -S "${real#/usr}" 2>/dev/null || dpkg -S "/usr$real" 2>/dev/null) ||
    fail "no package owns $real ($lib)"
  owner=${owner%%:*}
  declared "$owner" || fail "$lib comes from $owner, which Depends lacks"
done

# Contents: the installed layout under /usr, the program stripped.
dpkg-deb -c "$deb" | awk '{ print $NF }' >"$tmp/contents"
wanted=(./usr/bin/wenderal "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml"
        ./usr/share/doc/wenderal/copyright ./usr/share/doc/wenderal/changelog.gz
        ./usr/share/man/man1/wenderal.1.gz)
[ -d "$icons" ] && wanted+=("./usr/share/icons/hicolor/32x32/apps/$id.png")
for f in "${wanted[@]}"; do
  grep -qx "$f" "$tmp/contents" || { cat "$tmp/contents"; fail "package lacks $f"; }
done
outside=$(grep -v -e '^\./$' -e '^\./usr/' "$tmp/contents" || true)
[ -z "$outside" ] || fail "package installs outside /usr: $outside"
dpkg-deb -x "$deb" "$tmp/x"
sections=$(readelf -S "$tmp/x/usr/bin/wenderal")
if grep -q '\.debug_info' <<<"$sections"; then fail "packaged program is not stripped"; fi

# lintian: errors and warnings fail; the informational tags are printed.
command -v lintian >/dev/null || fail "lintian is not installed (tools/setup.sh installs it)"
status=0
lintian --display-info --fail-on error,warning "$deb" >"$tmp/lintian.out" 2>"$tmp/lintian.err" || status=$?
cat "$tmp/lintian.out"
grep -v 'running with root privileges' "$tmp/lintian.err" >&2 || true
if ((status != 0)) || grep -q '^[EW]: ' "$tmp/lintian.out"; then
  fail "lintian reports errors or warnings (exit status $status)"
fi

echo "package OK: ${deb##*/}"
