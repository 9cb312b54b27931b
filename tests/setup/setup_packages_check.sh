#!/usr/bin/env bash
# The set-up list must stand on its own on a fresh Debian machine: every name on it is a real
# package (a virtual one is never reported installed, so set-up would run apt-get on every call,
# and it hides which package really comes), and everything the build found on this machine (CMake
# packages, tools, the libraries the programs load, the Qt platform plugins the tests use) belongs
# to a package that installing the list brings in. A package that is here only because someone
# installed it by hand fails this check.
# Usage: setup_packages_check.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
src="$1"
build="$2"
fail=0
complain() {
  echo "$*" >&2
  fail=1
}

mapfile -t listed < <("$src/scripts/setup" --list)
[ ${#listed[@]} -gt 0 ] || complain "scripts/setup --list printed no packages"
# apt-cache shows a virtual package's providers under their own names, so a name must come back.
declare -A shown
while read -r name; do
  shown["$name"]=1
done < <(apt-cache show --no-all-versions "${listed[@]}" 2>/dev/null | sed -n 's/^Package: //p')
for p in "${listed[@]}"; do
  [ -n "${shown[$p]:-}" ] || complain "not a real package: $p"
done

# What installing the list brings in: the list and everything it depends on.
declare -A brought
while read -r name; do
  brought["$name"]=1
done < <(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances "${listed[@]}" 2>/dev/null | grep -v '^ ' | sed 's/:.*//')

# Files to check, as "what it is|path"; their owners are looked up in one dpkg call at the end.
wanted=()
want() {
  wanted+=("$1|$2")
}

cache="$build/CMakeCache.txt"
ninja="$build/build.ninja"
[ -f "$cache" ] || complain "no $cache"
[ -f "$ninja" ] || complain "no $ninja"
# Every CMake package configuration the build found (each Qt module, GoogleTest, benchmark). The
# cache keeps the folder of a package that an older configuration used; only the files that this
# one read (build.ninja reruns CMake when one changes) count.
while IFS='=' read -r key dir; do
  config="$(ls "$dir"/*[Cc]onfig.cmake 2>/dev/null | head -n1)"
  [ -n "$config" ] && grep -qF "$config" "$ninja" && want "CMake package ${key%%_DIR*}" "$config"
done < <(sed -n 's/^\([A-Za-z0-9_]*_DIR\):PATH=\(\/usr\/.*\)$/\1=\2/p' "$cache")
# Every library found through pkg-config that the build links (its development link belongs to the
# -dev package that brings the headers too).
while IFS='=' read -r key lib; do
  grep -qF "$lib" "$ninja" && want "pkg-config library ${key#pkgcfg_lib_}" "$lib"
done < <(sed -n 's/^\(pkgcfg_lib_[A-Za-z0-9_-]*\):FILEPATH=\(\/.*\)$/\1=\2/p' "$cache")
# The tools the build runs.
for key in CMAKE_MAKE_PROGRAM CMAKE_CXX_COMPILER CMAKE_AR; do
  tool="$(sed -n "s/^$key:[A-Z]*=//p" "$cache" | head -n1)"
  [ -n "$tool" ] && want "$key" "$tool"
done
for tool in /usr/lib/qt6/libexec/rcc /usr/lib/qt6/libexec/moc; do
  grep -q "${tool##*/}" "$ninja" 2>/dev/null && want "Qt tool" "$tool"
done
# The libraries the built programs load, and the platforms the GUI tests and the program use.
# A program that the build no longer makes (a test since renamed) is left over, not checked.
for exe in "$build"/kestrova/kestrova "$build"/kestrova/kestrova-cli "$build"/tests/*_guitest; do
  [ -x "$exe" ] && grep -q "^build ${exe#"$build"/}:" "$ninja" || continue
  while read -r lib; do
    want "library of ${exe##*/}" "$lib"
  done < <(ldd "$exe" | sed -n 's/.*=> \(\/[^ ]*\).*/\1/p')
done
for plugin in offscreen xcb; do
  want "Qt platform" "$(ls /usr/lib/*/qt6/plugins/platforms/libq$plugin.so 2>/dev/null | head -n1)"
done

# dpkg knows a file by the path its package installed, which may be the /lib or the /usr/lib
# spelling of the same file, or the target of a link.
declare -A owner seen
candidates=()
for w in "${wanted[@]}"; do
  path="${w#*|}"
  for c in "$path" "$(readlink -f "$path")"; do
    candidates+=("$c" "${c/#\/usr\/lib\//\/lib\/}" "${c/#\/lib\//\/usr\/lib\/}")
  done
done
while IFS= read -r line; do
  pkg="${line%%: /*}"
  owner["/${line#*: /}"]="${pkg%%:*}"
done < <(printf '%s\n' "${candidates[@]}" | sort -u | xargs -r dpkg -S 2>/dev/null | grep -v '^diversion')
for w in "${wanted[@]}"; do
  what="${w%%|*}"
  path="${w#*|}"
  [ -n "${seen[$path]:-}" ] && continue
  seen["$path"]=1
  found=""
  for c in "$path" "$(readlink -f "$path")"; do
    for v in "$c" "${c/#\/usr\/lib\//\/lib\/}" "${c/#\/lib\//\/usr\/lib\/}"; do
      [ -z "$found" ] && found="${owner[$v]:-}"
    done
  done
  if [ -z "$found" ]; then
    complain "$what: $path belongs to no package"
  elif [ -z "${brought[$found]:-}" ]; then
    complain "$what: $path comes from $found, which scripts/setup does not bring in"
  fi
done
exit $fail
