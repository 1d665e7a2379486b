#!/usr/bin/env bash
# Sets zentari up on Debian 12 and then plays it or runs its checks:
#   ./setup.sh play    install what is missing, build, lay out build/game, start the game
#   ./setup.sh test    install what is missing, then run the four checks and say which failed:
#                      format     the C++ sources against .clang-format (tools/format-check.sh)
#                      suite      build (build/) and run the whole test suite
#                      sanitized  build with clang under ASan and UBSan, fuzz targets included
#                                 (build-sanitize/), and run the whole suite there
#                      fuzzing    each fuzz target for 60 s from its seeds (tools/fuzz.sh)
set -euo pipefail
cd "$(dirname "$0")"

what=${1:-play}
case "$what" in
  play|test) ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libphysfs-dev libfontconfig-dev zlib1g-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  libcairo2-dev libpango1.0-dev libfluidsynth-dev fluid-soundfont-gm libvorbis-dev
  libgtest-dev libbenchmark-dev
)
if [ "$what" = test ]; then
  # The sanitizer and fuzzing build, and the formatter the sources are laid out with.
  packages+=(clang-14 libclang-rt-14-dev clang-format-14)
fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [ "$what" = play ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build
  cd build/game
  exec ./zentari
fi

jobs=$(nproc)

suite() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
    cmake --build build &&
    ctest --test-dir build --output-on-failure -j "$jobs"
}

sanitized() {
  # SDL unloads Mesa's EGL driver and software rasteriser when its video ends, before
  # LeakSanitizer looks at the heap, and what their globals held would show as leaks; loaded
  # from the start, they stay. Only the real-backend tests load them otherwise.
  local keep=()
  for library in /usr/lib/"$(gcc -dumpmachine)"/{libEGL_mesa.so.0,dri/swrast_dri.so}; do
    [ -e "$library" ] && keep+=("$library")
  done
  local preload
  preload=$(IFS=:; echo "${keep[*]}")
  CC=clang-14 CXX=clang++-14 cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZENTARI_SANITIZE=ON -DZENTARI_FUZZ=ON &&
    (source .ci/sanitizers.sh && cmake --build build-sanitize) &&
    (source .ci/sanitizers.sh &&
      LD_PRELOAD=$preload ctest --test-dir build-sanitize --output-on-failure -j "$jobs")
}

fuzzing() {
  tools/fuzz.sh build-sanitize 60
}

format() {
  tools/format-check.sh
}

failed=()
report=()
for check in format suite sanitized fuzzing; do
  echo "=== $check"
  start=$SECONDS
  if "$check"; then
    result=passed
  else
    result=FAILED
    failed+=("$check")
  fi
  report+=("$(printf '%-10s %s in %d s' "$check" "$result" $((SECONDS - start)))")
done
echo "=== checks"
printf '%s\n' "${report[@]}"
[ ${#failed[@]} -eq 0 ]
