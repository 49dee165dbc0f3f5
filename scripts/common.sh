# Sourced by the scripts beside it. Nothing here reads standard input or writes to standard output.
set -euo pipefail
root=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")

BUILD_PACKAGES=(g++ cmake ninja-build)

say() { echo "${0##*/}: $*" >&2; }

# Shows a command's output only if it fails.
quietly() {
  local output
  output=$("$@" </dev/null 2>&1) || { echo "$output" >&2; return 1; }
}

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

# Installs those of the Debian packages that are missing. Elsewhere they are the user's to provide.
need() {
  command -v dpkg-query >/dev/null || return 0
  local package missing=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *ii* ]] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  say "installing ${missing[*]}"
  [[ ${missing[*]} != *:i386* ]] || quietly as_root dpkg --add-architecture i386
  quietly as_root apt-get update
  quietly as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Runs a command while no other script builds.
locked() (
  mkdir -p "$root/build"
  exec 9>"$root/build/.lock"
  flock 9
  "$@"
)

# A build folder that came along with a copied or moved checkout still points at the old sources.
is_ours() { grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$root/build/$1/CMakeCache.txt"; }

# Configuring anew finds the libraries that were installed since the last time.
configure_and_build() { # preset, targets...
  local preset=$1
  shift
  say "building build/$preset"
  is_ours "$preset" || rm -rf "$root/build/$preset"
  quietly env -C "$root" PWD="$root" cmake --preset "$preset" && quietly ninja -C "$root/build/$preset" "$@"
}

build() { locked configure_and_build "$@"; }
