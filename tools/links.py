"""Writes the names of every component's links, read from the headers, as C++: links.py SOURCE_FOLDER OUTPUT_FILE

A component's links are made in the order of its bases and then of its members, and one that a template leaves unset is
reported by its place in that order. This table turns the place into the field's name. A class whose links it cannot
count for certain is left out, and is reported by number as before.
"""

import re
import sys
from pathlib import Path

HEAD = re.compile(r"(?<!enum )\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::([^{;()]*))?\{")
LINK = re.compile(r"^(?:[\w:]*::)?Link<.*>$")
ARRAY = re.compile(r"^std::array<\s*(.*)\s*,\s*(\d+)\s*>$")
NAME = re.compile(r"^(\w+)\s*(?:\{.*\}|=.*)?$")


def without_comments_and_strings(text):
    pattern = r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\''
    return re.sub(pattern, lambda match: '""' if match.group(0).startswith('"') else " ", text, flags=re.DOTALL)


def split_outside(text, separator):
    """Splits at each separator that is not inside brackets of any kind."""
    parts, depth, start = [], 0, 0
    for index, character in enumerate(text):
        if character in "<({[":
            depth += 1
        elif character in ">)}]":
            depth -= 1
        elif character == separator and depth == 0:
            parts.append(text[start:index])
            start = index + 1
    parts.append(text[start:])
    return [part.strip() for part in parts]


def body_statements(text, start):
    """The statements at the top level of the braces that open at `start`, and where they close."""
    statements, depth, begin = [], 0, start + 1
    for index in range(start, len(text)):
        character = text[index]
        if character == "{":
            depth += 1
            if depth == 2:
                statements.append(text[begin:index])
        elif character == "}":
            depth -= 1
            if depth == 0:
                statements.append(text[begin:index])
                return statements, index
            if depth == 1:
                begin = index + 1
        elif character == ";" and depth == 1:
            statements.append(text[begin:index])
            begin = index + 1
    return statements, len(text)


def base_names(bases):
    names = []
    for base in split_outside(bases or "", ","):
        words = re.sub(r"<.*", "", base).replace("public", " ").replace("protected", " ").replace("private", " ")
        words = words.replace("virtual", " ").split()
        if words:
            names.append(words[-1].split("::")[-1])
    return names


def members(statement):
    """The declared type and names of a member, or None."""
    statement = re.sub(r"^\s*(?:public|protected|private)\s*:", "", statement).strip()
    statement = re.sub(r"^(?:mutable|inline)\s+", "", statement)
    if not statement or "(" in statement.split("{")[0].split("=")[0] or statement.startswith(("using", "friend")):
        return None
    match = re.match(r"^((?:[\w:]+\s*)(?:<.*>)?)\s+(\w.*)$", statement, re.DOTALL)
    if not match:
        return None
    names = [NAME.match(part) for part in split_outside(match.group(2), ",")]
    if not all(names):
        return None
    return match.group(1).strip(), [name.group(1) for name in names]


def read_classes(source):
    """For each class: its bases, and its members as (type, names)."""
    classes = {}
    for header in sorted(source.rglob("*.h")):
        text = without_comments_and_strings(header.read_text(encoding="utf-8"))
        for head in HEAD.finditer(text):
            statements, _ = body_statements(text, head.end() - 1)
            declared = [found for found in map(members, statements) if found]
            classes.setdefault(head.group(1), []).append((base_names(head.group(2)), declared))
    return classes


def link_names(classes):
    """Types are known by their names alone, as at run time. Where several classes share a name, the one that holds
    links is taken if there is only one; the number of links is checked again when the names are used."""
    resolved = {}

    def names_of_kind(kind, seen):
        if LINK.match(kind):
            return [""]
        if array := ARRAY.match(kind):
            held = names_of_kind(array.group(1).strip(), seen)
            if held is None:
                return None
            return [f"[{index}]{name}" for index in range(int(array.group(2))) for name in held]
        if kind.startswith("std::"):
            return []  # containers are empty when their owner is made
        held = names_of(re.sub(r"<.*", "", kind).split("::")[-1], seen)
        return None if held is None else [f".{name}" for name in held]

    def names_of_candidate(candidate, seen):
        bases, declared = candidate
        names = []
        for base in bases:
            inherited = names_of(base, seen)
            if inherited is None:
                return None
            names += inherited
        for kind, fields in declared:
            held = names_of_kind(kind, seen)
            if held is None:
                return None
            names += [field + name for field in fields for name in held]
        return names

    def names_of(name, seen=()):
        if name in resolved:
            return resolved[name]
        if name in seen:
            return None
        if name not in classes:
            return []
        found = [names_of_candidate(candidate, (*seen, name)) for candidate in classes[name]]
        holding = [names for names in found if names != []]
        names = holding[0] if len(holding) == 1 else [] if not holding else None
        resolved[name] = names
        return names

    return {name: names for name in classes if (names := names_of(name))}


def main():
    source, output = Path(sys.argv[1]), Path(sys.argv[2])
    table = link_names(read_classes(source))
    rows = "\n".join(f'        {{"{name}", {{{", ".join(chr(34) + link + chr(34) for link in links)}}}}},'
                     for name, links in sorted(table.items()))
    text = f"""// Written by tools/links.py from the headers: the names of each component's links, in the order of making.
#include "engine/scene/LinkNames.h"

namespace Tarnvale::Hollowmere {{

const LinkNames::Table& LinkNamesOfTheGame() {{
    static const LinkNames::Table table{{
{rows}
    }};
    return table;
}}

}}  // namespace Tarnvale::Hollowmere
"""
    if not output.exists() or output.read_text() != text:
        output.write_text(text)


if __name__ == "__main__":
    main()
