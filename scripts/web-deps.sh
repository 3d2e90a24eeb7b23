#!/usr/bin/env bash
# Builds the libraries the web build links (Bullet, Recast/Detour, SQLite, zlib) for WebAssembly from
# Debian's own source packages, and gathers the header-only ones (nlohmann-json, glm, stb) into an
# include folder of their own, since the host's /usr/include must never reach Emscripten.
# The sources come from the same Debian mirrors apt already uses (a private deb-src list; the
# system's apt set-up is not touched). Everything lands in one cache folder outside the source
# tree, $ZR_WEB_DEPS (default ~/.cache/zrgame/web-deps), and a second run with the same package
# versions does nothing. Prints the prefix (include/ and lib/) on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."

deps=${ZR_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/zrgame/web-deps}
jobs=${ZR_JOBS:-$(( $(nproc) < 4 ? $(nproc) : 4 ))}
prefix=$deps/prefix
apt_dir=$deps/apt
src_dir=$deps/src
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # emscripten's JS optimiser needs Debian's acorn

log() { echo "web-deps: $*" >&2; }

# The versions wanted: the ones the native build uses, so both builds run the same library code.
installed_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || true; }
stamp_text="bullet $(installed_version libbullet-dev) recast $(installed_version librecast-dev) \
sqlite $(installed_version libsqlite3-dev) zlib $(installed_version zlib1g-dev) script $(sha1sum "$0" | cut -c1-12) $(em++ --version | head -1)"
if [ -f "$prefix/.stamp" ] && [ "$(cat "$prefix/.stamp")" = "$stamp_text" ]; then
  log "up to date in $prefix"
  echo "$prefix"
  exit 0
fi

# A deb-src list built from the system's own deb entries (same mirrors, suites and keys).
write_source_list() {
  mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  local out=$apt_dir/sources/web-deps.sources
  : >"$out"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -e 's/^Types:.*/Types: deb-src/' "$f" >>"$out"
    echo >>"$out"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$apt_dir/sources/web-deps.list" || true
  fi
}

apt_private() {
  apt-get -q -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources" \
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" \
    -o Debug::NoLocking=1 "$@"
}

fetch_sources() {
  write_source_list
  log "reading the source package lists"
  apt_private update >"$deps/apt-update.log" 2>&1 || { cat "$deps/apt-update.log" >&2; exit 1; }
  rm -rf "$src_dir"
  mkdir -p "$src_dir"
  local pkg
  for pkg in bullet=$(source_version libbullet-dev) recastnavigation=$(source_version librecast-dev) \
    sqlite3=$(source_version libsqlite3-dev) zlib=$(source_version zlib1g-dev); do
    log "fetching source $pkg"
    (cd "$src_dir" && apt_private source --download-only "$pkg" >>"$deps/apt-source.log" 2>&1) || {
      # The exact version may have left the mirror: take the current one.
      (cd "$src_dir" && apt_private source --download-only "${pkg%%=*}" >>"$deps/apt-source.log" 2>&1) ||
        { cat "$deps/apt-source.log" >&2; exit 1; }
    }
  done
  local dsc
  for dsc in "$src_dir"/*.dsc; do
    (cd "$src_dir" && dpkg-source --no-check -x "$(basename "$dsc")" >>"$deps/unpack.log" 2>&1)
  done
}

# The source package's version behind an installed binary package (binNMU suffixes dropped).
source_version() {
  local v
  v=$(dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || true)
  echo "${v:-}"
}

source_dir() { find "$src_dir" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -1; }

build_recast() {
  local dir
  dir=$(source_dir recastnavigation)
  log "building Recast/Detour from $(basename "$dir")"
  local out=$deps/obj/recast
  rm -rf "$out"
  mkdir -p "$out" "$prefix/include/recastnavigation" "$prefix/lib"
  local lib
  for lib in Recast Detour DetourCrowd; do
    mkdir -p "$out/$lib"
    find "$dir/$lib/Source" -name '*.cpp' -print0 |
      xargs -0 -P "$jobs" -I{} sh -c 'em++ -O2 -I"$1/Recast/Include" -I"$1/Detour/Include" -I"$1/DetourCrowd/Include" \
        -c "$2" -o "$3/$(basename "$2" .cpp).o"' _ "$dir" {} "$out/$lib"
    emar rcs "$prefix/lib/lib$lib.a" "$out/$lib"/*.o
    cp "$dir/$lib/Include/"*.h "$prefix/include/recastnavigation/"
  done
}

build_bullet() {
  local dir
  dir=$(source_dir bullet)
  log "building Bullet from $(basename "$dir")"
  local out=$deps/obj/bullet
  rm -rf "$out"
  mkdir -p "$out" "$prefix/include/bullet" "$prefix/lib"
  # The three libraries the game uses; each compiled from its own sources, single precision as
  # Debian's (the pkg-config file defines nothing else).
  local lib
  for lib in LinearMath BulletCollision BulletDynamics; do
    mkdir -p "$out/$lib"
    (cd "$dir/src/$lib" && find . -name '*.cpp' -print0) |
      xargs -0 -P "$jobs" -I{} sh -c 'f=$(echo "$2" | sed "s|^\./||"); o="$3/$(echo "$f" | tr / _ | sed "s/\.cpp$/.o/")"; \
        em++ -O2 -fno-exceptions -I"$1/src" -c "$1/src/$4/$f" -o "$o"' _ "$dir" {} "$out/$lib" "$lib"
    emar rcs "$prefix/lib/lib$lib.a" "$out/$lib"/*.o
  done
  # Headers as Debian installs them: <bullet/btBulletDynamicsCommon.h> and the folders beside it.
  (cd "$dir/src" && find . -name '*.h' -print0 | xargs -0 -I{} cp --parents {} "$prefix/include/bullet/")
}

build_sqlite() {
  local dir
  dir=$(source_dir sqlite3)
  log "building SQLite from $(basename "$dir")"
  local out=$deps/obj/sqlite
  rm -rf "$out"
  mkdir -p "$out" "$prefix/include" "$prefix/lib"
  # The Debian package carries the canonical tree; its configure makes the amalgamation.
  (cd "$out" && "$dir/configure" --disable-tcl --disable-readline >"$deps/sqlite-configure.log" 2>&1 &&
    make sqlite3.c >"$deps/sqlite-make.log" 2>&1)
  # No threads and no shared memory in the page: one connection, rollback journal.
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_DQS=0 -c "$out/sqlite3.c" -o "$out/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$out/sqlite3.o"
  cp "$out/sqlite3.h" "$out/sqlite3ext.h" "$prefix/include/" 2>/dev/null || cp "$out/sqlite3.h" "$prefix/include/"
}

build_zlib() {
  local dir
  dir=$(source_dir zlib)
  log "building zlib from $(basename "$dir")"
  local out=$deps/obj/zlib
  rm -rf "$out"
  mkdir -p "$prefix/include" "$prefix/lib"
  # zlib's own configure writes the zconf.h that matches the library (unistd.h, off_t).
  cp -r "$dir" "$out"
  (cd "$out" && CC=emcc AR=emar RANLIB=emranlib CFLAGS=-O2 ./configure --static >"$deps/zlib-configure.log" 2>&1 &&
    make -j"$jobs" libz.a >"$deps/zlib-make.log" 2>&1) || { cat "$deps/zlib-configure.log" "$deps/zlib-make.log" >&2; exit 1; }
  cp "$out/libz.a" "$prefix/lib/"
  cp "$out/zlib.h" "$out/zconf.h" "$prefix/include/"
}

# Header-only libraries: their own folders from the Debian packages, never /usr/include itself.
copy_headers() {
  mkdir -p "$prefix/include"
  rm -rf "$prefix/include/nlohmann" "$prefix/include/glm" "$prefix/include/stb"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/include/glm "$prefix/include/"
  cp -r /usr/include/stb "$prefix/include/"
}

mkdir -p "$deps"
rm -f "$prefix/.stamp"
fetch_sources
copy_headers
build_recast
build_sqlite
build_bullet
build_zlib
echo "$stamp_text" >"$prefix/.stamp"
log "done in $prefix"
echo "$prefix"
