#!/usr/bin/env bash
# Sets zentari up on Debian 12 and then plays it or runs its tests:
#   ./setup.sh play    install what is missing, build, lay out build/game, start the game
#   ./setup.sh test    install what is missing, build, run the whole test suite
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

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build

if [ "$what" = play ]; then
  cd build/game
  exec ./zentari
fi
ctest --test-dir build --output-on-failure -j "$(nproc)"
