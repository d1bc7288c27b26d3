#!/bin/sh
# Writes src/Makevars and src/Makevars.win, which list the object of every C++ source under src/:
# run it after adding, moving or removing a source file. With --check it changes nothing and
# fails, saying so, when the committed files are out of step with the sources.
set -eu
cd "$(dirname "$0")/../src"

render() {
    echo "# Written by tools/makevars.sh from the sources under src/: run it again after adding,"
    echo "# moving or removing a source file."
    echo "CXX_STD = CXX17"
    echo "PKG_CPPFLAGS = -I../inst/include -DTANDREL_BUILDING_LIBRARY"
    echo "PKG_CXXFLAGS = \$(CXX_VISIBILITY)"
    echo ""
    printf 'OBJECTS ='
    find . -name '*.cpp' | sed -e 's|^\./||' -e 's|\.cpp$|.o|' | LC_ALL=C sort |
        while read -r object; do printf ' \\\n    %s' "$object"; done
    echo ""
}

expected=$(render)
if [ "${1:-}" = "--check" ]; then
    for file in Makevars Makevars.win; do
        if [ ! -f "$file" ] || [ "$(cat "$file")" != "$expected" ]; then
            echo "src/$file is out of step with the sources under src/: run tools/makevars.sh" >&2
            exit 1
        fi
    done
else
    echo "$expected" >Makevars
    echo "$expected" >Makevars.win
fi
