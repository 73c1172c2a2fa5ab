#!/usr/bin/env python3
"""The link order check on small libraries: what it must find and what it must let through."""
import importlib.util
import os
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location(
    "link_order_check", os.path.join(HERE, "..", "..", "scripts", "link_order_check.py"))
link_order_check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(link_order_check)


def faults_of(libraries):
    """libraries: [(name, {file: C source})], in link order."""
    with tempfile.TemporaryDirectory() as root:
        paths = []
        for name, files in libraries:
            objects = []
            for file, source in files.items():
                with open(os.path.join(root, file + ".c"), "w", encoding="utf-8") as out:
                    out.write(source)
                objects.append(os.path.join(root, file + ".o"))
                subprocess.run(["cc", "-c", "-o", objects[-1], objects[-1][:-2] + ".c"], check=True)
            paths.append(os.path.join(root, f"lib{name}.a"))
            subprocess.run(["ar", "rcs", paths[-1], *objects], check=True)
        return link_order_check.faults("nm", paths)


TOP = ("top", {"top": "int low(void); int top(void) { return low(); }"})


class LinkOrderCheckTest(unittest.TestCase):
    def test_uses_downwards_pass(self):
        self.assertEqual(faults_of([
            TOP,
            # a use inside the library itself, and one of the C library
            ("low", {"low": "int half(void); int low(void) { return half(); }",
                     "half": '#include <stdio.h>\nint half(void) { return puts("ab"); }'}),
        ]), [])

    def test_uses_upwards_fail(self):
        self.assertEqual(faults_of([
            TOP,
            ("low", {"low": "int top(void); int low(void) { return 1; }",
                     "back": "int top(void); int back(void) { return top(); }"}),
        ]), ["liblow.a uses top of the earlier libtop.a"])
        # two libraries down: still a use of an earlier one
        self.assertEqual(faults_of([
            TOP,
            ("low", {"low": "int base(void); int low(void) { return base(); }"}),
            ("base", {"base": "int top(void); int base(void) { return top(); }"}),
        ]), ["libbase.a uses top of the earlier libtop.a"])


if __name__ == "__main__":
    unittest.main()
