#!/usr/bin/python3
"""Turns the figure sources of the courses into SVG pictures.

A figure source is a standalone LaTeX document, assets/<course>/figures/<Window>_<what>.tex:

    \\documentclass[border=1pt]{standalone}
    \\usepackage[T1]{fontenc}
    \\usepackage[scaled]{helvet}
    \\renewcommand{\\familydefault}{\\sfdefault}
    \\usepackage[EULERGREEK]{sansmath}\\sansmath   % where the figure has formulas; the option
                                            % takes Ω, μ, ρ from Euler: Helvetica has no Greek
    \\usepackage[european]{circuitikz}       % circuits
    \\usepackage{pgfplots}                   % graphs
    \\pgfplotsset{compat=1.18, /pgf/number format/use comma}
    \\begin{document} ... \\end{document}

Each source becomes assets/<course>/figures/<same name>.svg, made with `latex` and
`dvisvgm --no-fonts --exact-bbox`: the text is drawn as paths, so the programs need no TeX fonts.
The first line after the XML declaration records the source's SHA-256,

    <!-- source-sha256: 0123...abcd -->

and the tests compare it with the source, so a changed source without its new SVG fails them.
A figure is put on a picture by the picture's text source (see tools/text_pictures.py).

The Debian packages that hold TeX and dvisvgm are installed with apt-get when they are missing;
the build and the tests never need them, because the SVGs are committed beside their sources.

Run from the repository root:
    tools/figures.py                 make every figure whose SVG is missing or out of date
    tools/figures.py NAME...         make these figures (file names or stems), even if up to date
    tools/figures.py --check         only compare the recorded hashes; no TeX needed
"""
import hashlib
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

PACKAGES = ["texlive-latex-base", "texlive-latex-recommended", "texlive-latex-extra",
            "texlive-pictures", "texlive-fonts-recommended", "dvisvgm"]
# Files whose absence means a package is missing (helvet's metrics come with the recommended fonts).
NEEDED_FILES = ["standalone.cls", "circuitikz.sty", "pgfplots.sty", "sansmath.sty", "helvet.sty",
                "phvr8t.tfm"]
HASH_LINE = re.compile(r"<!-- source-sha256: ([0-9a-f]{64}) -->")


def source_hash(tex):
    return hashlib.sha256(tex.read_bytes()).hexdigest()


def recorded_hash(svg):
    if not svg.exists():
        return None
    m = HASH_LINE.search(svg.read_text(encoding="utf-8")[:2000])
    return m.group(1) if m else None


def tex_ready():
    if not shutil.which("latex") or not shutil.which("dvisvgm") or not shutil.which("kpsewhich"):
        return False
    for name in NEEDED_FILES:
        found = subprocess.run(["kpsewhich", name], capture_output=True, text=True).stdout.strip()
        if not found:
            return False
    return True


def install_tex():
    if tex_ready():
        return
    print("installing TeX packages:", " ".join(PACKAGES), flush=True)
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "update"], check=False, env=env)
    subprocess.run(sudo + ["apt-get", "install", "-y", "--no-install-recommends"] + PACKAGES,
                   check=True, env=env)
    if not tex_ready():
        sys.exit("TeX is still incomplete after installing " + " ".join(PACKAGES))


GREEK = re.compile(r"\\(Omega|Delta|Phi|mu|rho|varrho|alpha|beta|gamma|delta|eta|varphi|phi|omega|pi|tau|lambda)\b")


def make(tex):
    """Compiles one source into its SVG beside it; returns an error text or None."""
    svg = tex.with_suffix(".svg")
    source = tex.read_text(encoding="utf-8")
    if "sansmath" in source and "EULERGREEK" not in source and GREEK.search(source):
        print(f"{tex}: warning: Helvetica has no Greek letters and draws them as black boxes; use "
              "\\usepackage[EULERGREEK]{sansmath} or take them from another face", file=sys.stderr)
    with tempfile.TemporaryDirectory() as tmp:
        shutil.copy(tex, pathlib.Path(tmp) / tex.name)
        run = subprocess.run(["latex", "-interaction=nonstopmode", "-halt-on-error", tex.name],
                             cwd=tmp, capture_output=True, text=True, errors="replace")
        if run.returncode != 0:
            errors = [l for l in run.stdout.splitlines() if l.startswith("!") or l.startswith("l.")]
            return "latex failed:\n  " + "\n  ".join(errors[:6] or run.stdout.splitlines()[-10:])
        dvi = pathlib.Path(tmp) / (tex.stem + ".dvi")
        out = pathlib.Path(tmp) / (tex.stem + ".svg")
        run = subprocess.run(["dvisvgm", "--no-fonts", "--exact-bbox", "-o", str(out), str(dvi)],
                             capture_output=True, text=True, errors="replace")
        if run.returncode != 0 or not out.exists():
            return "dvisvgm failed:\n" + run.stderr[-800:]
        text = out.read_text(encoding="utf-8")
    if "<text" in text or "<image" in text:
        return "the SVG still holds text or images; every glyph must be a path"
    comment = f"<!-- source-sha256: {source_hash(tex)} -->"
    if text.startswith("<?xml"):
        end = text.index("?>") + 2
        text = text[:end] + "\n" + comment + text[end:]
    else:
        text = comment + "\n" + text
    svg.write_text(text, encoding="utf-8")
    return None


def figure_sources(root):
    return sorted(root.glob("*/figures/*.tex"))


def check(root):
    """Lists every source whose SVG is missing or stale and every SVG without its source."""
    problems = []
    for tex in figure_sources(root):
        if recorded_hash(tex.with_suffix(".svg")) != source_hash(tex):
            problems.append(f"{tex}: SVG missing or out of date")
    for svg in sorted(root.glob("*/figures/*.svg")):
        if not svg.with_suffix(".tex").exists():
            problems.append(f"{svg}: no source")
    return problems


def main():
    args = sys.argv[1:]
    root = pathlib.Path("assets")
    if args[:1] == ["--check"]:
        problems = check(root)
        print("\n".join(problems) or "every figure is up to date")
        sys.exit(1 if problems else 0)
    sources = figure_sources(root)
    if args:
        wanted = {pathlib.Path(a).stem for a in args}
        todo = [t for t in sources if t.stem in wanted]
        unknown = wanted - {t.stem for t in todo}
        if unknown:
            sys.exit("no such figure source: " + ", ".join(sorted(unknown)))
    else:
        todo = [t for t in sources if recorded_hash(t.with_suffix(".svg")) != source_hash(t)]
    if not todo:
        print("every figure is up to date")
        return
    install_tex()
    failed = 0
    for tex in todo:
        error = make(tex)
        if error:
            failed += 1
            print(f"{tex}: {error}", file=sys.stderr)
        else:
            print(f"made {tex.with_suffix('.svg')}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
