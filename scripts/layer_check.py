#!/usr/bin/env python3
"""The launcher's areas as layers: every #include of launcher/ goes down them or stays level.

A unit is a .cpp and its .h (same folder, same stem). An area is a folder of launcher/, or a
unit at launcher/ top level standing as an area of its own. The layers, from the bottom:

  base        settings/ and resources/: the settings record, the string table; beside them
              the launcher's process-wide state that several areas read (launcher_state) and the
              main window's class, messages and show requests that every area may post
              (launcher_messages, menu_requests).
  menu model  menu/: menu items, the menu file, the lists built from it and where a popup
              opens.
  services    commands/, tasks/, usage/, and watcherlink/ (deploying and supervising the
              watcher): what menu items run and count. The command table names the tasks'
              handlers, so tasks sit under commands and the tasks menu gets its command rows
              handed down.
  windows     menuwindow/ (the main window and its popups) over indicators/ (status window,
              icons panel, close button), which the main window creates.
  start-up    startup/: the entry, the command line, the instance check, the reset of every
              area's state, and the links (area_links) that hand each lower area the work of the
              higher ones it needs.

An include may name a unit of its own layer or of one below; areas must form no circle and units
no circle. Each fault is printed; the exit code is 1 when there is one.
"""
import os
import re
import sys

LAYERS = [
    ("base", ["settings", "resources", "launcher_state", "launcher_messages", "menu_requests"]),
    ("menu model", ["menu"]),
    ("services", ["commands", "tasks", "usage", "watcherlink"]),
    ("windows", ["menuwindow", "indicators"]),
    ("start-up", ["startup"]),
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"(launcher/[^"]+)"', re.M)
SOURCES = (".cpp", ".h")


def unit_of(path):
    """launcher/menu/menu_file.cpp -> menu/menu_file"""
    return os.path.splitext(os.path.relpath(path, "launcher"))[0].replace(os.sep, "/")


def area_of(unit):
    return unit.split("/")[0]


def read_graph(root):
    graph = {}
    for folder, _, files in os.walk(os.path.join(root, "launcher")):
        for name in sorted(files):
            if not name.endswith(SOURCES):
                continue
            path = os.path.join(folder, name)
            unit = unit_of(os.path.relpath(path, root))
            edges = graph.setdefault(unit, set())
            with open(path, encoding="utf-8") as source:
                for included in INCLUDE.findall(source.read()):
                    target = unit_of(included)
                    if target != unit:
                        edges.add(target)
    return graph


def circles(graph):
    """The strongly connected sets of more than one node (Tarjan), each sorted."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for next_node in sorted(graph.get(node, ())):
            if next_node not in index:
                visit(next_node)
                low[node] = min(low[node], low[next_node])
            elif next_node in on_stack:
                low[node] = min(low[node], index[next_node])
        if low[node] == index[node]:
            members = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                members.append(member)
                if member == node:
                    break
            if len(members) > 1:
                found.append(sorted(members))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return sorted(found)


def faults(graph):
    layer = {area: rank for rank, (_, areas) in enumerate(LAYERS) for area in areas}
    found = []
    for unit in sorted(graph):
        if area_of(unit) not in layer:
            found.append(f"{unit}: its area is in no layer")
    for unit, targets in sorted(graph.items()):
        for target in sorted(targets):
            source_rank, target_rank = layer.get(area_of(unit)), layer.get(area_of(target))
            if source_rank is not None and target_rank is not None and target_rank > source_rank:
                found.append(f"up the layers: {unit} ({LAYERS[source_rank][0]}) includes "
                             f"{target} ({LAYERS[target_rank][0]})")
    areas = {}
    for unit, targets in graph.items():
        areas.setdefault(area_of(unit), set()).update(
            area_of(target) for target in targets if area_of(target) != area_of(unit))
    for members in circles(areas):
        found.append("area circle: " + ", ".join(members))
    for members in circles(graph):
        found.append("unit circle: " + ", ".join(members))
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = faults(read_graph(root))
    for fault in found:
        print(fault)
    if found:
        print(f"layer check: {len(found)} faults", file=sys.stderr)
        return 1
    print("layer check: the launcher's includes go down its layers")
    return 0

if __name__ == "__main__":
    sys.exit(main())
