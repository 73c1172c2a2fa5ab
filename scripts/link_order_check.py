#!/usr/bin/env python3
"""Link order check of static libraries.

  scripts/link_order_check.py NM LIBRARY...

The LIBRARYs are given in link order, and each may use only itself and those after it. Fails on
a symbol that a library needs and an earlier one defines: a circle the linker does not report
while some earlier object happens to pull the definition in already.
"""
import subprocess
import sys
from pathlib import Path


def symbols(nm, library):
    """The global names the library defines, and those it needs from outside itself."""
    out = subprocess.run([nm, "-P", "-g", library], capture_output=True, text=True,
                         check=True).stdout
    defined, undefined = set(), set()
    for line in out.splitlines():
        fields = line.split()
        if len(fields) < 2 or line.endswith(":"):
            continue  # an archive member's header
        (undefined if fields[1] in "Uw" else defined).add(fields[0])
    return defined, undefined - defined


def faults(nm, libraries):
    tables = [symbols(nm, library) for library in libraries]
    found = []
    for i, (_, needed) in enumerate(tables):
        for j in range(i):
            for name in sorted(needed & tables[j][0]):
                found.append(f"{Path(libraries[i]).name} uses {name} of the earlier "
                             f"{Path(libraries[j]).name}")
    return found


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    libraries = sys.argv[2:]
    found = faults(sys.argv[1], libraries)
    for fault in found:
        print(f"link_order_check: {fault}")
    names = " -> ".join(Path(library).name for library in libraries)
    print(f"link_order_check: {names}: " +
          (f"{len(found)} uses of an earlier library" if found else "in order"))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
