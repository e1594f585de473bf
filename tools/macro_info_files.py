#!/usr/bin/env python3
"""Writes the functions window's command and parameter information files from resources/macros/commands.txt.

Each command's entry starts with the separator (item 68 of the program texts, a bullet) and ends at the
first empty line, in command-number order; each parameter type's entry likewise (item 69), in type order.
Run it again after changing commands.txt: python3 tools/macro_info_files.py
"""
import pathlib
import re
import shlex

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = ROOT / "resources/macros/commands.txt"
OUT = ROOT / "resources/macros"
SEPARATOR = "\u2022"
CLASSES = {
    "M": "macro flow and values", "P": "prompter and scrolling", "K": "text, keys and selection",
    "A": "appearance and settings", "F": "files and documents", "S": "sound, speech and media",
    "O": "windows and the rest",
}


def main():
    types, lists, commands, abouts = {}, {}, {}, {}
    current = None
    for raw in SOURCE.read_text(encoding="utf-8").splitlines():
        line = raw.split(" #")[0].rstrip() if not raw.lstrip().startswith('"') else raw.rstrip()
        if not line or line.lstrip().startswith("#"):
            continue
        if raw.startswith("type "):
            words = shlex.split(line)
            number, name = int(words[1]), words[2]
            rest = words[3:]
            value_list = int(rest[0]) if rest and rest[0].isdigit() else None
            description = rest[-1] if rest and not rest[-1].isdigit() else ""
            types[number] = (name, value_list, description)
            current = None
        elif raw.startswith("list "):
            current = int(line.split()[1])
            lists[current] = []
        elif raw.startswith("about "):
            current = None
            words = shlex.split(line)
            abouts[int(words[1])] = words[2]
        elif raw.startswith("cmd "):
            current = None
            head, _, tail = line.partition("|")
            words = head.split()
            number, name, second, classes = int(words[1]), words[2], words[3], words[4]
            forms = tail.split("|")[0].strip()
            commands[number] = (name, second, classes, forms)
        elif raw.startswith(" ") and current is not None:
            match = re.match(r'\s*"((?:[^"\\]|\\.)*)"', raw)
            if match:
                lists[current].append(match.group(1))
        else:
            current = None
    names = {number: entry[0] for number, entry in types.items()}

    out = ["Macro commands", "", "Each command is listed with its forms; a parameter in [ ] may be left out.", ""]
    for number in sorted(commands):
        name, second, classes, forms = commands[number]
        kinds = ", ".join(CLASSES[c] for c in classes if c in CLASSES) or "no class"
        out.append(f"{SEPARATOR} {name} (command {number}, also \"{second}\"): {kinds}.")
        if number in abouts:
            out.append("  " + abouts[number])
        for form in forms.split("/"):
            words = []
            for token in form.split():
                if token == "-":
                    continue
                optional = token.endswith("?")
                base = token.rstrip("?*")
                words.append(f"[{base}]" if optional else base)
            out.append("  " + " ".join([name] + words))
        out.append("")
    (OUT / "Macro Commands.txt").write_text("\n".join(out) + "\n", encoding="utf-8")

    out = ["Parameter types", ""]
    for number in sorted(types):
        name, value_list, description = types[number]
        if name.startswith("unused"):
            out.append(f"{SEPARATOR} {name} (type {number}): not used.")
            out.append("")
            continue
        out.append(f"{SEPARATOR} {name} (type {number}): {description or 'a value'}.")
        values = lists.get(value_list or -1, [])
        if values:
            shown = ", ".join(values[:40]) + (", ..." if len(values) > 40 else "")
            out.append(f"  Values: {shown}")
        out.append("")
    (OUT / "Macro Parameters.txt").write_text("\n".join(out) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
