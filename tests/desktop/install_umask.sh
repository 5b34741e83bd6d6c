#!/usr/bin/env bash
# Installed under umask 077, as some administrators work, every folder is
# still rwxr-xr-x, the programs (the clock and its help viewer) rwxr-xr-x and
# every other file rw-r--r--: the help document and the licence stay readable
# for every user.
# Usage: install_umask.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
(umask 077 && cmake --install "$build" --prefix "$prefix/usr" >/dev/null)

failed=0
while IFS= read -r line; do
  echo "FAIL: $line"
  failed=1
done < <(
  cd "$prefix/usr"
  find . -type d ! -perm 0755 -printf '%M %p (a folder must be drwxr-xr-x)\n'
  programs=(-path ./bin/marlix-clock -o -path './libexec/marlix-clock/*')
  find . -type f \( "${programs[@]}" \) ! -perm 0755 -printf '%M %p (must be -rwxr-xr-x)\n'
  find . -type f ! \( "${programs[@]}" \) ! -perm 0644 -printf '%M %p (must be -rw-r--r--)\n'
)
[ "$(find "$prefix/usr" -type d | wc -l)" -gt 10 ] || { echo "FAIL: the install made hardly any folder"; failed=1; }
[ $failed -eq 0 ] && echo "installed under umask 077: $(find "$prefix/usr" -type d | wc -l) folders, every one 0755"
exit $failed
