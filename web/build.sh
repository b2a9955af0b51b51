#!/usr/bin/env bash
# Builds the game as a web page into build-web/: glimmer.html with its script (glimmer.js), its
# WebAssembly (glimmer.wasm) and its packed resources (glimmer.data). The pictures and sounds are the
# native generator's, so the native build's resource step runs first when build/resources is missing.
#   bash web/build.sh            then: cd build-web && python3 -m http.server 8000
#   GLIMMER_WEB_JOBS=N           compile jobs (default: every core)
#   GLIMMER_WEB_OUT=DIR          build there instead of build-web/
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${GLIMMER_WEB_OUT:-$root/build-web}
jobs=${GLIMMER_WEB_JOBS:-$(nproc)}
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# Debian's emscripten compiles offline; its tools need node's acorn, found through NODE_PATH.
packages=(emscripten node-acorn libstb-dev dpkg-dev cmake make python3)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
export NODE_PATH=/usr/share/nodejs

# pugixml and zlib come as C/C++ sources from Debian's source packages, from the archive the machine
# already uses, and are compiled to WebAssembly with the game.
deps="$out/deps"
fetch_source() { # package, a file that shows it is unpacked
    local pkg=$1 marker=$2
    ls "$deps"/"$pkg"-*/"$marker" >/dev/null 2>&1 && return 0
    if ! apt-get source --print-uris "$pkg" >/dev/null 2>&1; then
        # The same archive as the binary packages, for sources.
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
                $sudo tee /etc/apt/sources.list.d/glimmer-web-src.sources >/dev/null
        else
            grep -h '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' |
                $sudo tee /etc/apt/sources.list.d/glimmer-web-src.list >/dev/null
        fi
        $sudo apt-get update -q
    fi
    mkdir -p "$deps"
    # A mirror may lack the newest upload (a security update's source): older versions are tried next.
    local v
    for v in $(apt-cache showsrc "$pkg" | awk '/^Version:/ {print $2}' | sort -ruV); do
        (cd "$deps" && apt-get source -q "$pkg=$v" >/dev/null 2>&1) && break
    done
    ls "$deps"/"$pkg"-*/"$marker" >/dev/null 2>&1 ||
        { echo "web/build.sh: cannot fetch the source package $pkg from the Debian archive" >&2; exit 1; }
}
fetch_source pugixml src/pugixml.cpp
fetch_source zlib inflate.c
fetch_source libpng1.6 pngread.c
fetch_source libjpeg-turbo jdapimin.c
pugixml_dir=$(ls -d "$deps"/pugixml-*/ | head -1)
zlib_dir=$(ls -d "$deps"/zlib-*/ | head -1)
png_dir=$(ls -d "$deps"/libpng1.6-*/ | head -1)
jpeg_dir=$(ls -d "$deps"/libjpeg-turbo-*/ | head -1)

# The resources: the generator of the native build draws and renders them into build/resources.
if [ ! -f "$root/build/CMakeCache.txt" ]; then
    bash "$root/.ci/setup"
    cmake -S "$root" -B "$root/build"
fi
cmake --build "$root/build" --target resources -j"$jobs"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
emcmake cmake -S "$root/web" -B "$out/obj" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
    -DGLIMMER_PUGIXML_DIR="$pugixml_dir" -DGLIMMER_ZLIB_DIR="$zlib_dir" -DGLIMMER_PNG_DIR="$png_dir" \
    -DGLIMMER_JPEG_DIR="$jpeg_dir" \
    -DGLIMMER_RESOURCES_DIR="$root/build/resources" -DGLIMMER_WEB_OUT="$out" >/dev/null
cmake --build "$out/obj" -j"$jobs"
echo "web page: $out/glimmer.html (serve it: cd build-web && python3 -m http.server 8000, open http://127.0.0.1:8000/glimmer.html)"
