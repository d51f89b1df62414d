# How scripts/web-deps builds each library for wasm, sourced by it: the cache key hashes this
# file, so a change here builds the libraries again. Each build_* runs in a subshell with the
# unpacked sources in $work/src and installs into $stage; $jobs caps its parallel compiles.

# The unpacked tree of a source package.
source_tree() {
  local dirs=("$work/src/$1"-[0-9]*/)
  echo "${dirs[0]%/}"
}

# Compiles C sources in parallel into one static library.
compile_archive() {
  local archive=$1 flags=$2 objects=$work/objects/${1%.a}
  shift 2
  mkdir -p "$objects"
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c \
    'emcc '"$flags"' -c "$1" -o "$2/$(echo "$1" | tr / _).o"' _ {} "$objects"
  emar rcs "$stage/lib/$archive" "$objects"/*.o
}

# SDL's own emscripten configuration header instead of its CMake build, whose configure checks
# take five minutes under emcc. Only the drivers a browser has.
build_sdl2() {
  local src
  src=$(source_tree libsdl2)
  cd "$src/src"
  local dirs=(. atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file
    filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten libm loadso/dlopen locale
    locale/emscripten misc misc/emscripten power power/emscripten render render/opengles2
    render/software sensor sensor/dummy stdlib thread thread/generic timer timer/unix video
    video/emscripten video/yuv2rgb)
  local sources=()
  for dir in "${dirs[@]}"; do sources+=("$dir"/*.c); done
  compile_archive libSDL2.a "-Oz -DNDEBUG -I$src/include" "${sources[@]/#/$src/src/}"
  mkdir -p "$stage/include/SDL2"
  cp "$src"/include/*.h "$stage/include/SDL2/"
}

build_freetype() {
  emcmake cmake -S "$(source_tree freetype)" -B "$work/freetype" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-Oz -DNDEBUG" -DCMAKE_INSTALL_PREFIX="$stage" \
    -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake --build "$work/freetype" -j "$jobs" --target install
}

build_sdl2_ttf() {
  local src
  src=$(source_tree libsdl2-ttf)
  compile_archive libSDL2_ttf.a "-Oz -DNDEBUG -I$stage/include/SDL2 -I$stage/include/freetype2" \
    "$src/SDL_ttf.c"
  cp "$src/SDL_ttf.h" "$stage/include/SDL2/"
}

build_box2d() {
  emcmake cmake -S "$(source_tree box2d)" -B "$work/box2d" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_INSTALL_PREFIX="$stage" \
    -DBUILD_SHARED_LIBS=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
  cmake --build "$work/box2d" -j "$jobs" --target install
}

# Autotools, not FFTW's CMake build, which spends six minutes in configure checks. Only the
# library: no tests, tools or benchmarks.
build_fftw() {
  cd "$(source_tree fftw3)"
  emconfigure ./configure --host=wasm32 --build="$(./config.guess)" --prefix="$stage" \
    --enable-float --disable-fortran --disable-threads --disable-openmp --disable-doc \
    --disable-shared --enable-static CFLAGS="-O2"
  for dir in support kernel simd-support dft rdft reodft api; do
    emmake make -j "$jobs" -C "$dir"
  done
  emmake make libfftw3f.la
  emmake make install-libLTLIBRARIES install-pkgconfigDATA
  emmake make -C api install-includeHEADERS
  rm -f "$stage"/lib/*.la
}

# Only the PNG writer, which screen capture uses.
build_stb() {
  local src
  src=$(source_tree libstb)
  mkdir -p "$stage/include/stb"
  cp "$src/stb_image_write.h" "$stage/include/stb/"
  compile_archive libstb.a "-Oz -DNDEBUG -DSTB_IMAGE_WRITE_IMPLEMENTATION -x c" \
    "$src/stb_image_write.h"
  cat >"$stage/lib/pkgconfig/stb.pc" <<EOF
prefix=$prefix
Name: stb
Description: single-file image libraries (the PNG writer only)
Version: 0.0
Libs: -L\${prefix}/lib -lstb
Cflags: -I\${prefix}/include
EOF
}
