#!/usr/bin/env bash
# Installs the built program into a scratch prefix with DESTDIR, as a
# package build does, and runs the installed command line from there: it
# must find its data in PREFIX/share/zelmor, also as a user who cannot
# write anywhere in the installed tree.
set -euo pipefail
build="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"

DESTDIR="$scratch/root" cmake --install "$build" --prefix /opt/zelmor-test >/dev/null
prefix="$scratch/root/opt/zelmor-test"

for f in bin/zelmor-cli share/zelmor/pavolkx.txt share/zelmor/zelmorx.txt share/zelmor/abc1.rtf \
         share/applications/org.zelmor.Zelmor.desktop share/metainfo/org.zelmor.Zelmor.metainfo.xml \
         share/icons/hicolor/48x48/apps/org.zelmor.Zelmor.png share/icons/hicolor/scalable/apps/org.zelmor.Zelmor.svg \
         share/man/man1/zelmor-cli.1.gz share/bash-completion/completions/zelmor-cli; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
if [ -e "$build/zelmor" ]; then
  [ -x "$prefix/bin/zelmor" ] || { echo "not installed: bin/zelmor"; exit 1; }
fi

check() {
  local out
  out=$("$@" translate en-tr "I read a book.")
  [ -n "$out" ] && [ "$out" != "I read a book." ] || { echo "installed zelmor-cli did not translate: '$out'"; exit 1; }
  echo "installed: $out"
}
check "$prefix/bin/zelmor-cli"
# The same as an unprivileged user over a tree it cannot write.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  chmod -R a+rX,go-w "$scratch/root"
  check setpriv --reuid=nobody --regid=nogroup --clear-groups "$prefix/bin/zelmor-cli"
fi
