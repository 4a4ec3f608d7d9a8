#!/usr/bin/env bash
# Set-up, build, run and test on a Debian machine.
#   tools/dev.sh run    installs what is missing, builds, starts the configurator
#   tools/dev.sh test   installs what is missing, checks that the grid's non-public rows and
#                       columns are typed and that the published names' lists equal the
#                       headers, builds, runs every test and the check for
#                       virtual calls in constructors and destructors; then builds again with
#                       clang under AddressSanitizer and UndefinedBehaviorSanitizer, runs
#                       every test there and replays the fuzz targets' corpora
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build ccache pkg-config
          qt6-base-dev libqt6printsupport6 libgl-dev libpugixml-dev libjpeg62-turbo-dev
          libzip-dev mdbtools mdbtools-dev python3-openpyxl python3-docx poppler-utils
          googletest libgtest-dev libgmock-dev xvfb xauth fonts-dejavu-core
          clang libclang-rt-dev llvm python3 smitools libxml2-utils libx11-dev libxtst6
          libreoffice-calc-nogui libreoffice-writer-nogui python3-clang)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

configure() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
}

build() {
  configure "$@"
  cmake --build "$1"
}

# A CI log keeps only its end, which would otherwise hold the count of failed test groups but
# not which case failed, where, or what a sanitizer said.
run_tests() {
  local dir=$1
  ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" && return 0
  echo "=== What failed in $dir ===" >&2
  grep -E '^\[  FAILED  \]|: Failure$|ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: ' \
    "$dir/Testing/Temporary/LastTest.log" | awk '!seen[$0]++' | head -60 >&2 || true
  return 1
}

case "${1:-}" in
  run)
    install_missing
    build build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_TESTS=OFF
    if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
      echo "No display: the configurator is built (build-run/src/Vantrel_EtherNetIP_Master)," >&2
      echo "but it is a desktop program and needs DISPLAY or WAYLAND_DISPLAY to start." >&2
      exit 1
    fi
    exec build-run/src/Vantrel_EtherNetIP_Master
    ;;
  test)
    install_missing
    # The large files the tests make once (workbooks of a million cells, the peers' copies)
    # serve both builds.
    export VANTREL_TEST_CACHE="$PWD/build-test-cache"
    python3 tools/check_grid_index_types.py
    # Line tables and function names are all a failing test's backtrace needs; full debug
    # information would double what this build writes and links.
    configure build-test -DCMAKE_BUILD_TYPE=Debug -DVANTREL_UNITY=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1
    # The configured build's compile commands give each library's include paths.
    python3 tools/check_public_api.py --build build-test
    cmake --build build-test
    run_tests build-test
    tools/check_virtual_calls.py build-test -j "$(nproc)"
    # A sanitizer's report names functions and lines, which the line tables give.
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DVANTREL_SANITIZE=ON \
      -DCMAKE_CXX_FLAGS_DEBUG=-g1
    run_tests build-sanitize
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
