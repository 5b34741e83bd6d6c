#!/usr/bin/env bash
# Runs a desktop-file validator on a file: validate.sh TOOL FILE [OPTIONS...].
# Exits 77 (skipped) when the tool is not installed.
set -euo pipefail
tool=$1 file=$2
shift 2
if ! command -v "$tool" >/dev/null; then
  echo "SKIPPED: $tool is not installed (tools/install-deps.sh installs it)"
  exit 77
fi
case $tool in
  appstreamcli) appstreamcli validate "$@" "$file" ;;
  *) "$tool" "$@" "$file" ;;
esac
