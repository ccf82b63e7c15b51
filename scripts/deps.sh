# Sourced by run.sh and test.sh: makes sure the Debian packages the build needs are
# installed. As root it installs missing ones with apt-get; otherwise it prints the
# exact command and stops. Everything it says goes to standard error, so the game's
# own output (a headless report) stays alone on standard output.

GATEHOLD_PACKAGES="cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
libsqlite3-dev sqlite3 libglm-dev libsdl2-dev libsdl2-mixer-dev libepoxy-dev libfreetype-dev \
libpng-dev fonts-wqy-microhei libgl1-mesa-dri"
# The web build (./run.sh --web): Emscripten and the acorn module its optimiser needs.
# Node.js and npm come with them only where their commands are missing: a Node.js from
# elsewhere is installed under other names, or under the same names from another source.
GATEHOLD_WEB_PACKAGES="emscripten node-acorn"
command -v node >/dev/null 2>&1 || GATEHOLD_WEB_PACKAGES="$GATEHOLD_WEB_PACKAGES nodejs"
command -v npm >/dev/null 2>&1 || GATEHOLD_WEB_PACKAGES="$GATEHOLD_WEB_PACKAGES npm"
# Only the test command needs these: screenshots under Xvfb, the X events of the replay
# test (xdotool), the fuzzers, the Debian package's dependency list (dpkg-shlibdeps), and
# the web build with the browser its tests drive, and openssl for the https server's test.
GATEHOLD_TEST_PACKAGES="xvfb xauth xdotool clang libclang-rt-14-dev dpkg-dev $GATEHOLD_WEB_PACKAGES chromium openssl"
# The balancing report (tools/balance.py) needs these; the test command installs them too,
# since a test checks that the committed report is what the game makes now:
#   . scripts/deps.sh && gatehold_ensure_packages $GATEHOLD_TOOL_PACKAGES
GATEHOLD_TOOL_PACKAGES="python3 python3-matplotlib python3-numpy"
GATEHOLD_TEST_PACKAGES="$GATEHOLD_TEST_PACKAGES $GATEHOLD_TOOL_PACKAGES"
# On a fresh machine another package manager (unattended upgrades, cloud set-up) may
# hold apt's locks for a while: wait for it this many seconds at most.
GATEHOLD_APT_LOCK_WAIT=${GATEHOLD_APT_LOCK_WAIT:-600}

gatehold_missing_packages() {
    local missing="" pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $pkg"
        fi
    done
    echo "$missing"
}

# apt-get update gives up at once when the package lists are locked (the lock timeout
# below covers only dpkg's lock), so it is tried again while that is the reason.
gatehold_apt_update() {
    local log waited=0 status
    log=$(mktemp)
    while :; do
        status=0
        LC_ALL=C apt-get update -q >"$log" 2>&1 || status=$?
        if [ "$status" -eq 0 ] || ! grep -q "Could not get lock" "$log" || [ "$waited" -ge "$GATEHOLD_APT_LOCK_WAIT" ]; then
            cat "$log" >&2
            rm -f "$log"
            return "$status"
        fi
        [ "$waited" -eq 0 ] && echo "Another package manager holds apt's lock; waiting (at most ${GATEHOLD_APT_LOCK_WAIT} s)" >&2
        sleep 5
        waited=$((waited + 5))
    done
}

gatehold_ensure_packages() {
    local missing
    missing=$(gatehold_missing_packages "$@")
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing missing packages:$missing" >&2
        export DEBIAN_FRONTEND=noninteractive
        gatehold_apt_update &&
            apt-get -o DPkg::Lock::Timeout="$GATEHOLD_APT_LOCK_WAIT" install -y -q --no-install-recommends $missing >&2
    else
        {
            echo "Missing Debian packages:$missing"
            echo "Install them with:"
            echo "  sudo apt-get install -y$missing"
        } >&2
        exit 1
    fi
}
