#!/usr/bin/env python3
"""Link check of the device build, without a device SDK.

  scripts/ce_link_check.py OBJECT_FOLDER FILE...

Reads the undefined symbols of the device build's 32-bit ARM objects (made by ce_check.sh from
the FILEs) and the names the FILEs look up at run time with GetProcAddress, and fails on any that
no library of the device exports. The export lists come from ../shared/ce-exports beside the
checkout (for a git worktree, beside the main checkout); their README says what they cannot show,
and that is allowed here: the calls the device SDK's headers make inline, and a W form that only
the desktop headers made out of a plain name the device exports.
"""
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Imported under no name of their own: the device SDK's headers define them inline or as macros.
SDK_INLINE = {"SetEvent", "ResetEvent", "PulseEvent", "GetCurrentProcess", "GetCurrentThread",
              "GetCurrentProcessId", "GetCurrentThreadId", "ExitProcess", "LockResource"}

# The compiler's and the C runtime's own code, linked into the program rather than imported:
# mangled C++ library names, the compiler's helpers ("__" names), the unwinder, the start-up
# code's registration of static destructors (atexit) and its abort; GUIDs from the SDK's static
# uuid library.
def is_toolchain(name):
    return (name.startswith(("_Z", "_Unwind_", "IID_", "CLSID_")) or
            (name.startswith("__") and not name.startswith(("__imp_", "__mingw_"))) or
            name in ("atexit", "abort"))

# Run-time names looked up in modules that are not the device's libraries.
NOT_DEVICE_LIBRARIES = {"CPlApplet": "the entry every control-panel applet exports"}


def exports_folder():
    candidates = [ROOT.parent / "shared" / "ce-exports"]
    common = subprocess.run(["git", "-C", str(ROOT), "rev-parse", "--path-format=absolute",
                             "--git-common-dir"], capture_output=True, text=True)
    if common.returncode == 0:
        candidates.append(Path(common.stdout.strip()).parent.parent / "shared" / "ce-exports")
    for folder in candidates:
        if folder.is_dir() and any(folder.glob("*.txt")):
            return folder
    sys.exit("ce_link_check: the device's export lists are missing (looked in: " +
             ", ".join(str(c) for c in candidates) + ")")


def read_exports(folder):
    exports = {}
    for path in sorted(folder.glob("*.txt")):
        for line in path.read_text().splitlines():
            name = line.strip()
            if name and not name.startswith("#"):
                exports.setdefault(name, path.stem)
    return exports


def object_symbols(objects):
    """The names the objects need from outside the set."""
    out = subprocess.run(["llvm-nm", "-P", *map(str, objects)], capture_output=True, text=True,
                         check=True).stdout
    defined, undefined = set(), set()
    for line in out.splitlines():
        fields = line.split()
        if len(fields) < 2 or line.endswith(":"):
            continue
        (undefined if fields[1] == "U" else defined).add(fields[0])
    return undefined - defined


def imports_of(symbols):
    """Each needed symbol as the device library name it must be found under, or None."""
    for symbol in sorted(symbols):
        if symbol.startswith("__imp_"):
            yield symbol, symbol[len("__imp_"):]
        elif symbol.startswith("__mingw_"):
            # The mingw-w64 headers route a C library call (snprintf) through their own code.
            yield symbol, symbol[len("__mingw_"):]
        elif not is_toolchain(symbol):
            yield symbol, symbol


LOOKUP = re.compile(r"\bGetProcAddressW?\s*\(")
STRING = re.compile(r'^(?:u|L|u8)?"(\w+)"$')


def call_arguments(text, start):
    """The top-level arguments of the call whose "(" is at start."""
    depth, args, current = 0, [], start + 1
    for i in range(start, len(text)):
        if text[i] in "([{":
            depth += 1
        elif text[i] in ")]}":
            depth -= 1
            if depth == 0:
                args.append(text[current:i].strip())
                return args
        elif text[i] == "," and depth == 1:
            args.append(text[current:i].strip())
            current = i + 1
    return args


def runtime_names(files):
    """(file, name) of every GetProcAddress lookup; a name given neither as a literal nor as a
    constant of its file fails, unless the call is the seam's own lookup forwarding its caller's
    name (which is read at that caller)."""
    names, unknown = [], []
    for file in files:
        text = (ROOT / file).read_text()
        seam = re.search(r"\bFARPROC\s+GetProcAddressW\s*\([^)]*\bname\b", text)
        for match in LOOKUP.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            args = call_arguments(text, match.end() - 1)
            if len(args) != 2 or re.match(r"^(HMODULE|::HMODULE)\b", args[0]):
                continue  # a declaration or definition, not a call
            given = args[1]
            literal = STRING.match(given)
            if not literal and re.fullmatch(r"\w+", given):
                constant = re.search(r"\b" + given + r'\s*(?:\[\s*\])?\s*=\s*(?:u|L|u8)?"(\w+)"',
                                     text)
                literal = constant
            if literal:
                names.append((f"{file}:{line}", literal.group(1)))
            elif not (seam and re.search(r"\bname\b", given)):
                unknown.append(f"{file}:{line}: {given}")
    return names, unknown


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    objects = sorted(Path(sys.argv[1]).rglob("*.o"))
    files = sys.argv[2:]
    if len(objects) != len(files):
        sys.exit(f"ce_link_check: {len(objects)} objects for {len(files)} files")
    exports = read_exports(exports_folder())
    sources = {f: (ROOT / f).read_text() for f in files}
    faults = []

    def written_out(name):
        """Where a device file calls name itself, rather than through the seam (pl::) or as the
        seam's own definition of that name."""
        where = []
        for file, text in sources.items():
            for i, line in enumerate(text.splitlines(), 1):
                code = line.split("//", 1)[0]
                for m in re.finditer(r"\b" + name + r"\b", code):
                    before = code[:m.start()]
                    if before.endswith("pl::") or re.match(r"^\s*(?:(?!return\b)\w+[\s*]+)+$", before):
                        continue
                    where.append(f"{file}:{i}")
        return where

    checked = set()
    for symbol, name in imports_of(object_symbols(objects)):
        checked.add(name)
        if name in exports or name in SDK_INLINE:
            continue
        if name.endswith("W") and name[:-1] in exports:
            where = written_out(name)
            if not where:
                continue  # the desktop headers' W form of a plain device name
            faults.append(f"{name}: the device exports only {name[:-1]}; written out at " +
                          ", ".join(where))
            continue
        faults.append(f"{name}: imported ({symbol}) but exported by no device library")

    lookups, unknown = runtime_names(files)
    for where, name in lookups:
        checked.add(name)
        if name not in exports and name not in NOT_DEVICE_LIBRARIES:
            faults.append(f"{name}: looked up at run time ({where}) but exported by no device "
                          "library by name")
    faults += [f"{u}: cannot tell which name is looked up" for u in unknown]

    for fault in faults:
        print(f"ce_link_check: {fault}")
    verdict = f"{len(faults)} missing on a device" if faults else "all found on a device"
    print(f"ce_link_check: {len(checked)} imports and run-time names of {len(files)} device "
          f"files, {len({n for _, n in lookups})} of them looked up at run time: {verdict}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
