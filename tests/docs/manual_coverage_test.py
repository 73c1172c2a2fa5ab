#!/usr/bin/env python3
"""The manual names every keyword of the settings and menu files, every built-in command and every
watcher switch: each is read from the programs' own tables, so a new row without a line in
docs/ fails here."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parents[2]
manual = "\n".join(p.read_text(encoding="utf-8") for p in sorted((root / "docs").glob("*.md")))
manual_folded = manual.casefold()

# (source file, first line of the table, what the rows are)
tables = [
    ("launcher/settings/settings_file.cpp", "const KeywordRow kKeywords[]", "settings keyword"),
    ("launcher/menu/menu_file.cpp", "constexpr MenuKeyword kMenuKeywords[]", "menu line kind"),
    ("launcher/commands/command_table.cpp", "const CommandEntry commandTable[", "command"),
    ("watcher/startup.cpp", "", "watcher switch"),
]


def table_names(path, start):
    text = (root / path).read_text(encoding="utf-8")
    if start:
        begin = text.index(start)
        text = text[begin:text.index("};", begin)]
        return re.findall(r'\{\s*u"(#[^"]*)"', text)
    return re.findall(r'ContainsNoCase\(commandLine, u"(#[a-z]+)"\)|\{u"(#auto[a-z]+)"', text)


missing = []
for path, start, kind in tables:
    names = table_names(path, start)
    names = [n if isinstance(n, str) else next(x for x in n if x) for n in names]
    if not names:
        missing.append(f"{path}: no {kind} rows found (has the table moved?)")
    for name in names:
        if f"`{name.strip()}".casefold() not in manual_folded:
            missing.append(f"{kind} {name.strip()!r} ({path}) is not in docs/")
print("\n".join(missing) or "every keyword, line kind, command and watcher switch is in docs/")
sys.exit(1 if missing else 0)
