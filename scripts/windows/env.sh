# Sourced by the scripts that build and test Quillet for Windows: the packages
# they need and the cache outside the repository that keeps the one-time
# builds (Qt for Windows) between runs and checkouts.
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64 ninja-build dpkg-dev googletest
                  xvfb xauth zip)
windows_cache="${QUILLET_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quillet}/windows"
windows_toolchain="$PWD/scripts/windows/mingw-toolchain.cmake"

# The Windows Qt is built from the source of the very version of the host Qt
# whose moc, rcc and uic it uses.
qt_version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null || true)"
qt_cache="$windows_cache/qt-$qt_version"
qt_prefix="$qt_cache/install"
qt_ready() { [ -n "$qt_version" ] && [ -f "$qt_prefix/.built" ]; }

# The libraries the model links (libsquish, libjpeg, libpng with zlib), built
# for Windows from Debian's sources of the installed Linux versions.
deps_packages=(libsquish-dev libjpeg62-turbo-dev libpng-dev)
deps_prefix="$windows_cache/deps-$(dpkg-query -W -f='${source:Package}-${source:Version};' "${deps_packages[@]}" 2>/dev/null \
  | md5sum | cut -c1-12)"
deps_ready() { [ -f "$deps_prefix/.complete" ]; }

# Unpacks Debian's source package of an installed binary package into DEST
# through a private apt configuration whose only line is the deb-src twin of
# the system's source of that package, so the system's sources stay untouched.
# Takes the installed version or, when the archive no longer serves it, the
# next one it lists. Prints the unpacked folder.
fetch_debian_source() {
  local package="$1" dest="$2"
  local source installed apt_dir version uri suite
  source="$(dpkg-query -W -f='${source:Package}' "$package")"
  installed="$(dpkg-query -W -f='${Version}' "$package")"
  apt_dir="$dest.apt"
  while read -r version uri suite; do
    rm -rf "$apt_dir" "$dest"
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d" "$dest"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri ${suite%/*} ${suite#*/}" \
      > "$apt_dir/sources.list"
    local options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
                   -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
    if apt-get "${options[@]}" update -qq >/dev/null 2>&1 \
       && (cd "$dest" && apt-get "${options[@]}" source -qq "$source=$version" >/dev/null 2>&1); then
      rm -rf "$apt_dir"
      find "$dest" -mindepth 1 -maxdepth 1 -type d | head -n 1
      return 0
    fi
  done < <(apt-cache policy "$package" | awk -v installed="$installed" '
    /^ (\*\*\*|   ) [^ ]+ [0-9]+$/ { candidate = $(NF - 1); next }
    candidate != "" && $2 ~ /:\/\// { line = candidate " " $2 " " $3
      if (candidate == installed) print line; else others = others line "\n" }
    END { printf "%s", others }')
  rm -rf "$apt_dir"
  echo "no source of $package could be fetched" >&2
  return 1
}
