# Shared set-up of scripts/play, scripts/test and the CI run: install what is missing, then configure and build.
set -euo pipefail
MRV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_DIR="${CCACHE_DIR:-$MRV_ROOT/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
MRV_JOBS="${MRV_JOBS:-$(nproc)}"

mrv_step() { printf '\n\033[1m==> %s\033[0m\n' "$*"; }

# Installs the packages of scripts/packages.txt that are not yet installed, with sudo only when not root.
mrv_install_packages() {
    local wanted missing=()
    wanted=$(grep -vE '^\s*(#|$)' "$MRV_ROOT/scripts/packages.txt")
    for p in $wanted; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    mrv_step "Installing ${#missing[@]} packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}

# Configures and builds one preset (release, debug, sanitize) with its assets.
mrv_build() {
    local preset="$1"; shift
    mrv_step "Configuring ($preset)"
    cmake --preset "$preset" -S "$MRV_ROOT" "$@" >/dev/null
    mrv_step "Building code and assets ($preset)"
    cmake --build "$MRV_ROOT/build/$preset" -j "$MRV_JOBS"
}
