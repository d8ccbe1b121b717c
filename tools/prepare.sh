# What ./run and ./check share: installing what is missing, and building. Sourced, not run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "$*" >&2
    exit 1
}

missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' |
        sed -n 's/^installed //p')
    sed 's/#.*//' "$root/tools/packages.txt" | xargs printf '%s\n' "$@" |
        grep -vxFf <(echo "$installed") || true
}

# install_packages [PACKAGE...]: those of packages.txt, and these.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: see tools/packages.txt for what has to be installed." >&2
        return
    fi
    local missing apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "Install these as root first: ${missing[*]}"
        apt=(sudo "${apt[@]}")
    fi
    echo "Installing ${missing[*]}" >&2
    # One unreachable source fails the update, though the others may have all that is needed.
    "${apt[@]}" update >&2 || true
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}" >&2
}

# configure FOLDER [CMAKE OPTION...]: does nothing when that has been done for this very tree.
configure() {
    local folder=$1 cache=$1/CMakeCache.txt
    shift
    if [[ -f $folder/build.ninja ]] &&
        grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$cache" &&
        grep -qsxF "CMAKE_BUILD_TYPE:STRING=Release" "$cache"; then
        return
    fi
    cmake --fresh -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >&2
}

# build FOLDER TARGET...
build() {
    cmake --build "$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:2}" >&2
}
