#!/usr/bin/python3
"""Lays out the texts with gaps of the fill-in pages.

A source, assets/<course>/fill_in/<Window>.json, holds the text as paragraphs in which "[[k]]"
marks the gap of blank k, and the word of each blank (in blank order):

    {"box": [624, 328], "paragraphs": ["Reibung [[0]] die Bewegung ...", ...],
     "words": ["hemmt", ...]}

The text is set line by line in the face and size of every text picture; each gap is as wide as
its word in the blanks' type (Arial 11.25 pt, 15 px) and some room. The script writes
the picture Image1 of assets/<course>/texts/<Window>.json (one block per run of text between
gaps, a white field with a grey edge at each gap; the window's other pictures stay) for tools/text_pictures.py, and courses/<course>/blank_places.cpp with
the gaps, so that every blank lies in its gap. Run from the repository root, then run
tools/text_pictures.py for the same windows:

    tools/fill_in_texts.py friction Reib1 Reib2
"""
import json
import pathlib
import re
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import text_pictures as tp  # noqa: E402

BLANK_SIZE = 15   # px, the blanks' type
ROOM = 14         # px beside the word inside its gap
PITCH = 26        # px from line to line: a blank is taller than a line of text
GAP_HEIGHT = 20   # px
PARAGRAPH = 4     # px more between paragraphs
GAP = re.compile(r"\[\[(\d+)\]\]")


def tokens(paragraph):
    """[(kind, value)]: ("word", text) or ("gap", k); a gap keeps punctuation after it."""
    out = []
    for piece in paragraph.split(" "):
        if not piece:
            continue
        m = GAP.match(piece)
        if m:
            out.append(("gap", int(m.group(1)), piece[m.end():]))
        else:
            out.append(("word", piece, ""))
    return out


def layout(source):
    width, height = source["box"]
    words = source["words"]
    space = tp.measure(" ", tp.BODY_SIZE, False)
    right = width - tp.MARGIN
    x, y = tp.MARGIN, tp.MARGIN + 3
    blocks, draws, gaps = [], [], {}
    run, run_x = [], x

    def flush():
        nonlocal run
        if run:
            blocks.append({"at": [round(run_x, 1), y], "lines": [" ".join(run)]})
        run = []

    for p, paragraph in enumerate(source["paragraphs"]):
        if p:
            flush()
            x, y = tp.MARGIN, y + PITCH + PARAGRAPH
            run_x = x
        for kind, value, tail in tokens(paragraph):
            if kind == "word":
                w = tp.measure(value, tp.BODY_SIZE, False)
            else:
                gap_w = round(tp.face(False).width(words[value], BLANK_SIZE)) + ROOM
                tail_w = tp.measure(tail, tp.BODY_SIZE, False)
                w = gap_w + tail_w
            start = x if x == tp.MARGIN else x + space
            if start + w > right:
                flush()
                x, y = tp.MARGIN, y + PITCH
                start = x
                run_x = x
            if kind == "word":
                if not run:
                    run_x = start
                run.append(value)
                x = start + w
            else:
                flush()
                gx = round(start)
                gaps[value] = (gx, y - 2, gap_w, GAP_HEIGHT)
                draws.append(f"<rect x='{gx - 1}' y='{y - 3}' width='{gap_w + 2}' height='{GAP_HEIGHT + 2}' "
                             "fill='#ffffff'/>")
                x = gx + gap_w
                if tail:
                    run_x = x
                    run.append(tail)
                    x += tail_w
    flush()
    if y - 2 + GAP_HEIGHT + tp.MARGIN > height:
        sys.exit(f"the text runs past the picture's bottom margin ({y - 2 + GAP_HEIGHT + tp.MARGIN} > {height})")
    if sorted(gaps) != list(range(len(words))):
        sys.exit(f"gaps {sorted(gaps)} do not match the {len(words)} words")
    background = f"<rect x='0' y='0' width='{width}' height='{height}' fill='#f2e6c4'/>"
    picture = {"box": [width, height], "draw": [background] + draws, "blocks": blocks}
    return picture, [gaps[k] for k in range(len(words))]


def main():
    course, windows = sys.argv[1], sys.argv[2:]
    root = pathlib.Path("assets") / course
    places = []
    for window in windows:
        source = json.loads((root / "fill_in" / f"{window}.json").read_text(encoding="utf-8"))
        picture, gaps = layout(source)
        target = root / "texts" / f"{window}.json"
        out = json.loads(target.read_text(encoding="utf-8")) if target.exists() else {}
        out["Image1"] = picture  # the window's other pictures stay as they are
        target.write_text(
            json.dumps(out, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
        rows = ",\n".join(f"        Gap{{{x}, {y}, {w}, {h}}}" for x, y, w, h in gaps)
        places.append(f"const std::array<Gap, {len(gaps)}>& {window[0].lower()}{window[1:]}Gaps() {{\n"
                      f"    static const std::array<Gap, {len(gaps)}> gaps = {{\n{rows},\n    }};\n"
                      f"    return gaps;\n}}\n")
    cpp = ("// Written by tools/fill_in_texts.py; do not edit.\n#include \"blank_places.h\"\n\n"
           f"namespace {course} {{\n\n" + "\n".join(places) + f"\n}} // namespace {course}\n")
    places_file = pathlib.Path("courses") / course / "blank_places.cpp"
    places_file.write_text(cpp, encoding="utf-8")
    subprocess.run(["clang-format", "-i", str(places_file)], check=False)


if __name__ == "__main__":
    main()
