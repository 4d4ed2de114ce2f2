# Sourced after env.sh by the scripts that run Windows programs: a throw-away
# Wine prefix under build/, quiet, without the browser and .NET add-ons, with
# Qt's and the compiler's DLLs on the search path.
export WINEPREFIX="$PWD/build/windows/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mingw_runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
export WINEPATH="Z:$qt_prefix/bin;Z:$mingw_runtime;Z:/usr/x86_64-w64-mingw32/lib"
export QT_PLUGIN_PATH="Z:$qt_prefix/plugins"

# Makes the prefix on first use, then starts Wine's server and its background
# services with their output detached, and keeps them until the calling script
# ends. Started by the first test program instead, they would inherit its
# output pipe and keep ctest waiting for it to close until the test's timeout.
start_wine() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init </dev/null >/dev/null 2>&1 || true
  fi
  wineserver --persistent </dev/null >/dev/null 2>&1 &
  disown
  trap 'wineserver --kill >/dev/null 2>&1 || true' EXIT
  wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}
