#!/usr/bin/env bash
# installed_programs_test.sh BUILD_DIR: installs the build into a temporary
# prefix as `cmake --install` does for a system-wide installation, then starts
# each installed program from a folder outside the source and build trees on
# the offscreen platform. A program that lacked its fonts or pictures would
# say so on standard error; one that cannot start ends before the wait is up.
set -euo pipefail

build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
fail() { echo "FAIL: $*"; status=1; }

for program in telquist morvane brandock; do
    exe="$prefix/bin/$program"
    entry="$prefix/share/applications/$program.desktop"
    icon="$prefix/share/icons/hicolor/scalable/apps/$program.svg"
    [ -x "$exe" ] || { fail "$exe not installed"; continue; }
    [ -f "$icon" ] || fail "$icon not installed"
    [ -f "$entry" ] || { fail "$entry not installed"; continue; }
    grep -q "^Exec=$program$" "$entry" || fail "$entry: no Exec=$program"
    grep -q '^Name\[zh_CN\]=.' "$entry" || fail "$entry: no Name[zh_CN]"
    grep -q '^Comment\[zh_CN\]=.' "$entry" || fail "$entry: no Comment[zh_CN]"

    # Started from an empty folder, it must still be running after three
    # seconds (timeout then ends it with 124) and have complained of nothing
    # it could not find.
    run="$(mktemp -d)"
    set +e
    (cd "$run" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$run" timeout 3 "$exe" 2>"$run/stderr")
    code=$?
    set -e
    [ "$code" -eq 124 ] || fail "$program ended with $code: $(cat "$run/stderr")"
    if grep -Ei 'cannot|could not|not found|no such file|error' "$run/stderr"; then
        fail "$program complained at start"
    fi
    rm -rf "$run"
    [ $status -eq 0 ] && echo "ok: $program installed and started from $prefix/bin"
done
exit $status
