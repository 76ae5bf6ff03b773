#!/usr/bin/env bash
# The test suite again with other Chinese fonts beside AR PL UMing: Noto CJK
# and WenQuanYi Zen Hei, which many desktops have. The two packages are
# downloaded and unpacked into build/other-fonts/, not installed: the tests
# see them through a fontconfig file of their own (FONTCONFIG_FILE) that adds
# them, and the packages' own fontconfig rules, to the system's fonts. So the
# machine stays as it was for the other checks, and the check works as well
# where the fonts are installed already. The soak test then runs a longer
# session there too, since font caches are what warm up in it.
#
#   bash scripts/checks/other-fonts.sh [REPO_ROOT]
# shellcheck source=../lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
packages=(fonts-noto-cjk fonts-wqy-zenhei)
long_soak_rounds=40000
need fontconfig

build="$root/build"
dir="$build/other-fonts"
mkdir -p "$build"
log="$build/other-fonts.log"

step build
"$root/scripts/build.sh" >"$log" 2>&1 || { tail -n 40 "$log"; fail "build, see $log"; }

# As root apt would hand the download to its own user, who may not write
# here.
apt_options=()
if ((EUID == 0)); then
    apt_options=(-o APT::Sandbox::User=root)
fi

step "fetching ${packages[*]}"
rm -rf "$dir"
mkdir -p "$dir/debs" "$dir/tree" "$dir/cache"
if ! (cd "$dir/debs" && apt-get "${apt_options[@]}" download -q "${packages[@]}") >>"$log" 2>&1; then
    # A fresh machine may not have the package lists yet.
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 update -q >>"$log" 2>&1
    (cd "$dir/debs" && apt-get "${apt_options[@]}" download -q "${packages[@]}") >>"$log" 2>&1 ||
        { tail -n 20 "$log"; fail "apt-get download ${packages[*]}"; }
fi
for deb in "$dir"/debs/*.deb; do
    dpkg-deb -x "$deb" "$dir/tree"
done

# The packages' rules, as their conf.d links would bring them in, in the
# same order. The links point at /usr/share or at ../conf.avail; both are
# found inside the unpacked tree.
rules=()
for link in "$dir"/tree/etc/fonts/conf.d/*.conf; do
    [[ -L "$link" || -f "$link" ]] || continue
    target=$(readlink "$link" || true)
    if [[ -z "$target" ]]; then
        rules+=("$link")
    elif [[ "$target" == /* ]]; then
        rules+=("$dir/tree$target")
    else
        rules+=("$(dirname "$link")/$target")
    fi
done

conf="$dir/fonts.conf"
{
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    # First, so that the cache of the unpacked fonts is written here and not
    # into the system's cache.
    echo "  <cachedir>$dir/cache</cachedir>"
    echo '  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>'
    echo "  <dir>$dir/tree/usr/share/fonts</dir>"
    for rule in "${rules[@]}"; do
        echo "  <include ignore_missing=\"yes\">$rule</include>"
    done
    echo '</fontconfig>'
} >"$conf"
export FONTCONFIG_FILE="$conf"
fc-cache "$dir/tree/usr/share/fonts" >>"$log" 2>&1 || fail "fc-cache"

families=$(fc-list : family)
for family in "AR PL UMing CN" "Noto Serif CJK SC" "Noto Sans CJK SC" "WenQuanYi Zen Hei"; do
    grep -qxF "$family" <<<"$(tr ',' '\n' <<<"$families")" ||
        fail "fontconfig does not see \"$family\" with $conf"
done
echo "fonts seen: AR PL UMing, Noto Serif and Sans CJK, WenQuanYi Zen Hei"

step tests
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" || fail "tests"
step "soak test, $long_soak_rounds rounds"
soak_log="$dir/long-soak.log"
status=0
ORVELIN_SOAK_ROUNDS=$long_soak_rounds ctest --test-dir "$build" --output-on-failure -V \
    -R '^orvelin_soak_test$' >"$soak_log" 2>&1 || status=$?
grep -E "heap in use|Failure|FAILED|rises by" "$soak_log" | sed 's/^[0-9]*: //' || true
((status == 0)) || fail "long soak test, see $soak_log"
passed
