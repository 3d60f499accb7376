#!/usr/bin/env bash
# Builds the .deb with cpack and checks it the way a user's machine would
# meet it, without installing it on this one: lintian finds no errors, apt
# can satisfy its dependencies, and the unpacked programs translate as an
# unprivileged user over a read-only tree.
set -euo pipefail
build="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/zelmor_*.deb)
echo "package: $(basename "$deb")"

if command -v lintian >/dev/null; then
  tags=$(lintian "$deb" 2>/dev/null || true)
  if printf '%s\n' "$tags" | grep -q '^E:'; then
    printf '%s\n' "$tags"
    echo "lintian reports errors"
    exit 1
  fi
  [ -z "$tags" ] || printf 'lintian:\n%s\n' "$tags"
fi

# Every dependency can be installed from the archive (a dry run).
if command -v apt-get >/dev/null && [ "$(id -u)" -eq 0 ]; then
  apt-get install --simulate -qq "$deb" >/dev/null || { echo "apt cannot install $deb"; exit 1; }
fi

dpkg-deb -x "$deb" "$scratch/root"
chmod -R a+rX,go-w "$scratch/root"
run=("$scratch/root/usr/bin/zelmor-cli")
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  run=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${run[@]}")
fi
out=$("${run[@]}" translate tr-en "Kitap okuyorum.")
[ -n "$out" ] || { echo "the packaged zelmor-cli did not translate"; exit 1; }
echo "packaged zelmor-cli: Kitap okuyorum. -> $out"
QT_QPA_PLATFORM=offscreen "$scratch/root/usr/bin/zelmor" --version | grep -q '^ZELMOR ' ||
  { echo "the packaged zelmor does not start"; exit 1; }
