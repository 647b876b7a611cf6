#!/usr/bin/env bash
# Installs the build into a throwaway DESTDIR with prefix /usr and checks what
# lands there: exactly the program, its desktop entry, its AppStream metadata,
# its icons, its manual page, its changelog and its copyright file; the entry
# and the metadata pass their validators and point at files that were
# installed, and the metadata and the manual page carry the project's version.
# Usage: install_test.sh <cmake> <build dir> <icon source dir> <app id> <version> <changelog>
set -euo pipefail
cmake=$1 build=$2 icons=$3 id=$4 version=$5 changelog=$6

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$tmp/root "$cmake" --install "$build" --prefix /usr >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log"; fail "cmake --install failed"; }
usr=$tmp/root/usr
[ -d "$usr" ] || fail "nothing installed under /usr"

# The whole layout, and nothing besides: an icon for every size drawn.
expected=(bin/wenderal "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
          share/doc/wenderal/copyright share/doc/wenderal/changelog.gz share/man/man1/wenderal.1.gz
          share/lintian/overrides/wenderal)
sizes=()
for png in "$icons"/wenderal-*.png; do
  [ -e "$png" ] || continue
  n=${png##*/wenderal-}; n=${n%.png}
  [[ $n =~ ^[0-9]+$ ]] || continue
  sizes+=("$n")
  expected+=("share/icons/hicolor/${n}x${n}/apps/$id.png")
done
(cd "$tmp/root" && find . ! -type d | sed 's|^\./usr/||' | sort) >"$tmp/actual"
printf '%s\n' "${expected[@]}" | sort >"$tmp/expected"
diff -u "$tmp/expected" "$tmp/actual" >&2 || fail "installed files differ from the expected layout (- expected, + installed)"

[ -x "$usr/bin/wenderal" ] || fail "bin/wenderal is not executable"
# The font compiled into the program travels with its licence.
grep -q "SIL Open Font License" "$usr/share/doc/wenderal/copyright" ||
  fail "the copyright file lacks the font's licence"

# Each icon is a PNG of the size its directory names; once the icon is drawn,
# 32x32 must be among them: it is the size every desktop looks for first.
if [ -d "$icons" ]; then
  [ -f "$usr/share/icons/hicolor/32x32/apps/$id.png" ] || fail "no 32x32 icon"
fi
for n in "${sizes[@]}"; do
  f=$usr/share/icons/hicolor/${n}x${n}/apps/$id.png
  [ "$(od -An -tx1 -N8 "$f" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$f is not a PNG"
  w=$(od -An -tu4 --endian=big -j16 -N4 "$f" | tr -d ' ')
  h=$(od -An -tu4 --endian=big -j20 -N4 "$f" | tr -d ' ')
  [ "$w" = "$n" ] && [ "$h" = "$n" ] || fail "${n}x${n}/apps/$id.png is ${w}x${h}"
done

# Desktop entry: valid, without warnings or hints, and its Exec and Icon name
# what was installed.
desktop=$usr/share/applications/$id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || { echo "$out"; fail "desktop-file-validate failed"; }
[ -z "$out" ] || { echo "$out"; fail "desktop-file-validate complained"; }
key() { sed -n "s/^$1=//p" "$desktop"; }
exec_cmd=$(key Exec); exec_cmd=${exec_cmd%% *}
[ -x "$usr/bin/$exec_cmd" ] || fail "Exec=$exec_cmd is not an installed program"
[ "$(key Icon)" = "$id" ] || fail "Icon=$(key Icon), the installed icon is $id"

# AppStream metadata: valid on its own, and with the installed tree (its
# launchable must be the installed desktop entry). Of the pedantic hints only
# the one about the upper-case letter of the id passes: the id is the desktop
# entry's and the icon's name, and no setting of the validator silences it.
metainfo=$usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net --strict "$metainfo" ||
  fail "appstreamcli validate failed"
appstreamcli validate-tree --no-net --strict "$tmp/root" ||
  fail "appstreamcli validate-tree failed"
out=$(appstreamcli validate --no-net --pedantic --explain "$metainfo" 2>&1) ||
  { echo "$out"; fail "appstreamcli validate --pedantic failed"; }
hints=$(grep -E '^[EWIP]: ' <<<"$out" |
        grep -vx "P: $id:[0-9]*: cid-contains-uppercase-letter $id" || true)
[ -z "$hints" ] || { echo "$out"; fail "pedantic validation hints: $hints"; }
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"

# The release: the project's version, dated as the changelog's newest entry.
release=$(grep -o '<release [^>]*>' "$metainfo") || fail "metainfo has no <release>"
[ "$(wc -l <<<"$release")" -eq 1 ] || fail "more than one <release>: $release"
released=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
[[ $release = *"version=\"$version\""* ]] || fail "release is not version $version: $release"
[[ $release = *"date=\"$released\""* ]] || fail "release is not dated $released: $release"

# The changelog as installed is the project's, and the manual page renders
# without a warning and names the version.
zcmp -s "$usr/share/doc/wenderal/changelog.gz" "$changelog" ||
  fail "the installed changelog is not $changelog"
man_page=$usr/share/man/man1/wenderal.1.gz
page=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$man_page" 2>"$tmp/man.err") ||
  fail "man cannot render $man_page"
[ ! -s "$tmp/man.err" ] || { cat "$tmp/man.err"; fail "man warns about $man_page"; }
for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' FILES; do
  grep -qx "$section" <<<"$page" || fail "the manual page has no $section section"
done
grep -q "wenderal $version" <<<"$page" || fail "the manual page does not name version $version"

echo "install layout OK: ${#expected[@]} files, icon sizes: ${sizes[*]:-none}"
