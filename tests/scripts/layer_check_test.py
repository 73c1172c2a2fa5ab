#!/usr/bin/env python3
"""The layer check on small launcher trees: what it must find and what it must let through."""
import importlib.util
import os
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location(
    "layer_check", os.path.join(HERE, "..", "..", "scripts", "layer_check.py"))
layer_check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(layer_check)


def faults_of(files):
    """files: {path under launcher/: [included launcher/ paths]}"""
    with tempfile.TemporaryDirectory() as root:
        for path, includes in files.items():
            full = os.path.join(root, "launcher", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as source:
                source.write("".join(f'#include "launcher/{name}"\n' for name in includes))
                source.write('#include "common/text.h"\n#include <string>\n')
        return layer_check.faults(layer_check.read_graph(root))


class LayerCheckTest(unittest.TestCase):
    def test_includes_down_and_level_pass(self):
        self.assertEqual(faults_of({
            "startup/main.cpp": ["menuwindow/view.h", "settings/file.h"],
            "menuwindow/view.cpp": ["menuwindow/view.h", "indicators/panel.h", "menu/item.h"],
            "indicators/panel.cpp": ["tasks/list.h"],
            "tasks/list.cpp": ["menu/item.h", "launcher_state.h"],
            "launcher_state.cpp": ["launcher_state.h", "settings/file.h"],
        }), [])

    def test_faults(self):
        cases = [
            ({"menu/file.cpp": ["usage/favourites.h"]},
             ["up the layers: menu/file (menu model) includes usage/favourites (services)"]),
            # a .cpp and its .h are one unit: the header's include is the unit's
            ({"settings/file.h": ["menu/item.h"], "settings/file.cpp": ["settings/file.h"]},
             ["up the layers: settings/file (base) includes menu/item (menu model)"]),
            ({"commands/table.cpp": ["tasks/rows.h"], "tasks/rows.cpp": ["commands/table.h"]},
             ["area circle: commands, tasks", "unit circle: commands/table, tasks/rows"]),
            ({"menu/a.cpp": ["menu/b.h"], "menu/b.cpp": ["menu/c.h"], "menu/c.h": ["menu/a.h"]},
             ["unit circle: menu/a, menu/b, menu/c"]),
            ({"newarea/x.cpp": []}, ["newarea/x: its area is in no layer"]),
        ]
        for files, expected in cases:
            with self.subTest(files=files):
                self.assertEqual(faults_of(files), expected)


if __name__ == "__main__":
    unittest.main()
