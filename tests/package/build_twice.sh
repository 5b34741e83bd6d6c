#!/usr/bin/env bash
# Builds the Debian packages twice from the sources as they stand (the files
# git tracks or would track), as two builders would: two copies in folders of
# different names and lengths, made under umasks 002 and 022, their files
# dated a day apart, built one after the other. The first copy also makes the
# source package. The tests that read them (package.*) need this one first.
# Usage: build_twice.sh SOURCE_DIR OUT_DIR JOBS
# Exits 77 (skipped) when the Debian build tools are not installed or the
# sources are not a git work tree.
set -euo pipefail
src=$1 out=$2 jobs=$3
for tool in dpkg-buildpackage dh git; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (tools/install-deps.sh test installs it)"
    exit 77
  fi
done
if ! git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "SKIPPED: $src is not a git work tree"
  exit 77
fi

rm -rf "$out"
mkdir -p "$out"

# copy DEST: the working tree's files that git tracks or would track.
copy() {
  mkdir -p "$1"
  git -C "$src" ls-files -z --cached --others --exclude-standard |
    (cd "$src" && while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done) |
    tar -C "$src" --null -T - -cf - | tar -C "$1" --no-same-permissions -xf -
}

# build DIR UMASK DATE [SOURCE]: a copy in DIR/marlix-clock built there; the
# packages and the build logs land in DIR.
build() {
  local dir=$1 mask=$2 date=$3 source=${4:-}
  (
    umask "$mask"
    copy "$dir/marlix-clock"
    find "$dir/marlix-clock" -exec touch -h -d "$date" {} +
    cd "$dir/marlix-clock"
    export DEB_BUILD_OPTIONS="nocheck parallel=$jobs" DEB_BUILD_PROFILES=nocheck
    if [ -n "$source" ]; then
      dpkg-buildpackage -us -uc -S >"$dir/source.log" 2>&1 ||
        { echo "FAIL: the source package did not build:"; tail -n 40 "$dir/source.log"; exit 1; }
    fi
    dpkg-buildpackage -us -uc -b >"$dir/binary.log" 2>&1 ||
      { echo "FAIL: the binary packages did not build in $dir:"; tail -n 60 "$dir/binary.log"; exit 1; }
  )
  # The packages and the logs stay; the copy and its build tree go.
  rm -rf "$dir/marlix-clock"
}

start=$(date +%s)
build "$out/a" 002 "2 days ago" source
build "$out/builder-two" 022 "1 day ago"
echo "built twice in $(($(date +%s) - start)) s:"
ls "$out/a" "$out/builder-two"
