# Sourced by run.sh and test.sh: makes sure the Debian packages the build needs are
# installed. As root it installs missing ones with apt-get; otherwise it prints the
# exact command and stops.

GATEHOLD_PACKAGES="cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
libsqlite3-dev sqlite3 libglm-dev libsdl2-dev libsdl2-mixer-dev libepoxy-dev libfreetype-dev \
libpng-dev fonts-wqy-microhei libgl1-mesa-dri"
# Only the test command needs these: screenshots under Xvfb and the fuzzers.
GATEHOLD_TEST_PACKAGES="xvfb xauth clang libclang-rt-14-dev"

gatehold_missing_packages() {
    local missing="" pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $pkg"
        fi
    done
    echo "$missing"
}

gatehold_ensure_packages() {
    local missing
    missing=$(gatehold_missing_packages "$@")
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing missing packages:$missing"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q && apt-get install -y -q --no-install-recommends $missing
    else
        echo "Missing Debian packages:$missing"
        echo "Install them with:"
        echo "  sudo apt-get install -y$missing"
        exit 1
    fi
}
