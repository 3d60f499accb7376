#!/bin/sh
# The largest functions of a source folder by cyclomatic complexity:
#   tools/tr-en-compare/complexity.sh core/engine_tr_en | sort -n -r | head
# Columns: modified and traditional complexity, statements, first line,
# lines, place and name (pmccabe, Debian package pmccabe).
# pmccabe does not read C++17 nested namespace heads: rewrite them first.
tmp=$(mktemp -d)
for f in $(find "$1" -name '*.cpp' | sort); do
  out=$tmp/$(echo "$f" | tr / _)
  sed -E 's/^namespace ([a-z_]+)::([a-z_]+) \{/namespace \1 { namespace \2 {/; s/^\}  \/\/ namespace [a-z_]+::[a-z_]+/}}/' "$f" > "$out"
  pmccabe "$out" | sed "s|$out|$f|"
done
rm -rf "$tmp"
