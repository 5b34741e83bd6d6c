# Shared by the desktop tests that start the program on a display server of
# their own: sourced, not run.

# Skips the test (exit 77) unless every named tool is installed.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: $tool is not installed (tools/install-deps.sh test installs it)"
      exit 77
    fi
  done
}

# A scratch folder in $work, and the processes in $pids, go when the test ends.
work=$(mktemp -d)
pids=()
end_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap end_session EXIT
