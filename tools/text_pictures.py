#!/usr/bin/env python3
"""Writes the text pictures of the task pages from their text sources.

Each source (assets/<course>/texts/<Window>.json) names the window's pictures with the box their
text must fit (in pixels, from the picture's top left corner) and the text lines:

    {"Image2_0": {"box": [209, 81], "lines": ["a) R = 46 Ω"]}}

An empty line leaves a gap; a line starting with "# " is a heading. The text is wrapped to the
box width and set in the largest size from 15 down to 9 points that fits; solutions (Image2) are
light text for their dark backdrop. Run from the repository root: tools/text_pictures.py
"""
import html
import json
import pathlib
import sys

CHAR_WIDTH = 0.53  # mean advance of Liberation Sans per point of size
LINE_HEIGHT = 1.32


def wrap(line, size, width):
    words = line.split(" ")
    out, current = [], ""
    limit = max(8, int(width / (size * CHAR_WIDTH)))
    for w in words:
        candidate = w if not current else current + " " + w
        if len(candidate) <= limit or not current:
            current = candidate
        else:
            out.append(current)
            current = w
    out.append(current)
    return out


def layout(lines, box):
    width, height = box
    for size in range(15, 8, -1):
        rows = []
        for line in lines:
            heading = line.startswith("# ")
            text = line[2:] if heading else line
            for r in wrap(text, size, width - 8) if text else [""]:
                rows.append((r, heading))
        if len(rows) * size * LINE_HEIGHT + 6 <= height:
            return size, rows
    return 9, rows


def svg(name, entry):
    box = entry["box"]
    size, rows = layout(entry["lines"], box)
    colour = "#ffffff" if name.startswith("Image2") else "#000000"
    accent = "#ffff80" if name.startswith("Image2") else "#800000"
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{box[0]}" height="{box[1]}" '
        f'viewBox="0 0 {box[0]} {box[1]}" font-family="Liberation Sans">'
    ]
    y = 4 + size
    for text, heading in rows:
        if text:
            weight = ' font-weight="bold"' if heading else ""
            fill = accent if heading else colour
            parts.append(f'<text x="4" y="{y:.1f}" font-size="{size}" fill="{fill}"{weight} '
                         f'xml:space="preserve">{html.escape(text)}</text>')
        y += size * LINE_HEIGHT
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path("assets")
    for source in sorted(root.glob("*/texts/*.json")):
        window = source.stem
        target = source.parent.parent / window
        target.mkdir(exist_ok=True)
        for name, entry in json.loads(source.read_text(encoding="utf-8")).items():
            (target / f"{name}.svg").write_text(svg(name, entry), encoding="utf-8")


if __name__ == "__main__":
    main()
