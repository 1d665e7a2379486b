#!/usr/bin/env bash
# Checks that every tracked C++ source is laid out as the checked-in .clang-format says, with
# clang-format 14 (other versions lay some constructs out differently). Shows what would change.
#   tools/format-check.sh [clang-format program]
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=${1:-clang-format-14}

mapfile -d '' sources < <(git ls-files -z -- '*.cpp' '*.h')
if [ ${#sources[@]} -eq 0 ]; then
  echo "format check: no tracked C++ sources (not a git checkout?)" >&2
  exit 2
fi
# --dry-run names each place it would change; one line per file is enough to list them.
mapfile -t unformatted < <(printf '%s\0' "${sources[@]}" |
  xargs -0 "$formatter" --style=file --dry-run 2>&1 |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ ${#unformatted[@]} -eq 0 ]; then
  echo "format check: ${#sources[@]} sources formatted"
  exit 0
fi
for file in "${unformatted[@]}"; do
  "$formatter" --style=file "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - || true
done
echo "format check: ${#unformatted[@]} of ${#sources[@]} sources are not formatted:" >&2
printf '  %s\n' "${unformatted[@]}" >&2
echo "format them with: $formatter -i <file>..." >&2
exit 1
