# Shared by ./play and ./check, which source it from the project's root.

# Installs whatever packages.txt lists and this machine lacks.
install_missing_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    local folder=$1 target=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -B "$folder" -G Ninja --log-level=WARNING "$@" >&2
    cmake --build "$folder" --target "$target" >&2
}
