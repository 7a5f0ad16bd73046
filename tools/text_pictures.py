#!/usr/bin/python3
"""Writes the text pictures of the courses from their text sources.

Each source, assets/<course>/texts/<Window>.json, names pictures of the window; every picture
becomes assets/<course>/<Window>/<Picture>.svg. A picture entry:

    "Image1": {
      "box": [620, 300],                 picture size in px (the SVG's width and height)
      "lines": ["# Aufgabe ...", "..."], one text block at (8, 8), as wide as the box less margins
      "blocks": [                        or several blocks at explicit places (both may be given)
        {"at": [8, 8], "width": 360, "lines": [...]},
        {"at": [380, 150], "lines": [...], "align": "center"},
        {"at": [28], "gap": 8, "lines": [...]},    no y: below the block before, "gap" px lower
        {"at": [8, 8], "lines": ["Titel"], "size": 26, "bold": true, "colour": "#c00000"}
      ],                                 (size, bold and colour only for titles and tables)
      "figures": [                       figures drawn from assets/<course>/figures/<file>.svg
        {"file": "Dalo_27_circuit", "at": [400, 8], "width": 200}
      ],
      "draw": ["<line x1='0' y1='30' x2='200' y2='30' stroke='#000'/>"],  raw SVG drawn first
      "explains": ["Th15_viertakt"],     on an overlay: the figures of the task picture its text
                                         explains (they may not lie under its backdrop)
      "reads": ["Th4_thermometer"],      figures of this picture that a sub-task reads a value off
                                         (a scale, a meter, a graph, signs told apart): all their
                                         text is drawn at least BODY_SIZE large and their scale
                                         marks at least 4 px apart (the tests check both)
      "colour": "#000000",               text colour (default: white on solutions, Image2..., else black)
      "accent": "#500000"                heading colour (default: light yellow on solutions, else a dark red)
    }

All places are in px from the picture's top left corner. A block's "width" defaults to the room
up to the right margin; "at" is the top of its first line. A figure's height follows its aspect
(give "height" instead of, or as well as, "width" to fit it into that height).

Text lines:
- "# Heading" is a heading (bold, one step larger); "" leaves a gap of half a line.
- Lines are wrapped to the block width with the real advance widths (and kerning) of Liberation
  Sans, the face the programs draw SVG text in. Every course uses one body size: 13 px body text,
  14 px bold headings, 9 px sub- and superscripts, 17 px from line to line (BODY_SIZE and the
  constants beside it). Every picture keeps 8 px free at its edges (MARGIN).
- No-break: a U+00A0 (no-break space) never breaks ("4,5\u00a0V"); a space next to an operator
  (= ≈ · / − + × < > ≤ ≥ → ⇒ ~) never breaks, so a formula such as "R = U / I" stays on one line;
  "{{...}}" keeps its content on one line ({{ and }} are not drawn).
- A one-letter word or symbol ("U", "(I", "ϑ") does not end a line: the space after it never
  breaks. A unit right after its number ("5 A") may end one, and so may the last symbol of a
  formula; "R_1" and "U_{ges}" are no one-letter words. A source line that ends in one while the
  line right below it (same x, next line) goes on with its sentence (starts with a word in lower
  case) is a break made by hand and is reported.
- A number does not end a line where its unit or noun begins the next ("365 Tage", "4 min"): the
  space between them never breaks (an ordinal, "3. Takt", needs a no-break space in the source).
- Lower-case Greek letters (ϑ, ρ, η, α, λ, μ: symbols of quantities) are drawn as outlines in
  italic from DejaVu Serif, where a ϑ is plainly a letter (Liberation Sans has none, and the upright
  one that stands in for it passes for a 9); Δ, Ω and the micro sign µ stay in Liberation Sans.
  Another character that Liberation Sans lacks (⇒) is drawn as an outline from DejaVu Sans. Each
  such <path> carries data-text, data-x, data-y, data-font-size, data-font-weight and data-advance,
  so that the tests read it as part of its line. The faces come with the Debian package
  fonts-dejavu-extra, which the tool installs with apt-get when it is missing; the programs need
  neither.
- Subscripts: "R_1", "U_LED", "CuSO_4" (an underscore followed by letters and digits) or "U_{ges}"
  (any text in braces) are set smaller and lower; "mm^2" or "10^{-3}" likewise raised. QtSvg draws
  neither baseline-shift nor dy of a tspan, so every such piece is its own <text> element placed
  by the measured width of what precedes it.
- A line wider than its block, a block running past the bottom margin or a line over a figure is
  reported on standard error (the picture is still written); the tests check the same.

Figures are inlined as <g> groups (QtSvg draws no nested <svg>): their ids are prefixed with the
picture's name and the figure's number so two figures never clash, and each group carries
data-box="x y w h" (its place on the picture), data-figure (the file) and data-sha256 (the hash of
the figure's SVG it was copied from). Their SVG must be up to date (tools/figures.py).

Every picture records the SHA-256 of its text source in a comment, <!-- source-sha256: ... -->;
the tests compare it, so run the tool after every change of a source and commit both.

Run from the repository root:
    tools/text_pictures.py [Window...]           write the pictures of these windows (default: all)
    tools/text_pictures.py --report [Window...]  also print each picture's lowest edge
    tools/text_pictures.py --check [Window...]   write nothing; list pictures that differ from
                                                 what the sources make now (exit status 1)
Where a task page's overlays lie (in Image1's pixels, and the room of each overlay's picture):
    build/tests/electricity_tests --gtest_also_run_disabled_tests --gtest_filter='*OverlayPlaces'
"""
import hashlib
import html
import json
import os
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

if "/usr/lib/python3/dist-packages" not in sys.path:
    sys.path.append("/usr/lib/python3/dist-packages")
from fontTools.pens.svgPathPen import SVGPathPen  # noqa: E402  (Debian package python3-fonttools)
from fontTools.pens.transformPen import TransformPen  # noqa: E402
from fontTools.ttLib import TTFont  # noqa: E402

BODY_SIZE = 13      # px, body text of every picture of a course
HEADING_SIZE = 14   # px, bold
SUB_SIZE = 9        # px, subscripts and superscripts of body text
SUB_DROP = 3.5      # px, a subscript's baseline below the line's
SUP_RISE = 5.0      # px, a superscript's baseline above the line's
LINE_STEP = 17      # px from one line's top to the next
MARGIN = 8          # px, free edge inside every picture
FONT_DIR = pathlib.Path("/usr/share/fonts/truetype/liberation")
OUTLINE_DIR = pathlib.Path("/usr/share/fonts/truetype/dejavu")
OUTLINE_PACKAGE = "fonts-dejavu-extra"  # with fonts-dejavu-core, which it needs
OPERATORS = set("=≈·/−+×<>≤≥→⇒~")
OPENING = "„‚\"'(["
NUMBER = re.compile(r"^[−+-]?\d[\d.,]*$")
# Units of one letter: after a number they belong to it ("5 A") and may end a line.
UNIT_LETTERS = set("AVWJNCFKTHSmsghtdlLΩ")
SVG_NS = "http://www.w3.org/2000/svg"
XLINK_NS = "http://www.w3.org/1999/xlink"
HASH_LINE = re.compile(r"<!-- source-sha256: ([0-9a-f]{64}) -->")

problems = []


class Face:
    """Advance widths and kerning of one TrueType face."""

    def __init__(self, path):
        font = TTFont(path)
        self.units = font["head"].unitsPerEm
        self.cmap = font.getBestCmap()
        self.advance = {g: m[0] for g, m in font["hmtx"].metrics.items()}
        self.kern = {}
        if "kern" in font:
            for table in font["kern"].kernTables:
                self.kern.update(table.kernTable)
        self.ascent = font["hhea"].ascent / self.units
        self.descent = -font["hhea"].descent / self.units
        self.fallback = self.advance[self.cmap[ord("n")]]
        self.glyphs = font.getGlyphSet()

    def width(self, text, size):
        glyphs = [self.cmap.get(ord(c)) for c in text]
        total = 0
        for i, g in enumerate(glyphs):
            total += self.advance[g] if g else self.fallback
            if g and i + 1 < len(glyphs) and glyphs[i + 1]:
                total += self.kern.get((g, glyphs[i + 1]), 0)
        return total * size / self.units

    def outline(self, c, x, y, size):
        """The SVG path data of one character set at (x, y) in `size` px."""
        scale = size / self.units
        pen = SVGPathPen(self.glyphs, ntos=lambda v: f"{v:.2f}".rstrip("0").rstrip("."))
        self.glyphs[self.cmap[ord(c)]].draw(TransformPen(pen, (scale, 0, 0, -scale, x, y)))
        return pen.getCommands()


FACES = {}


def face(bold):
    if bold not in FACES:
        FACES[bold] = Face(FONT_DIR / ("LiberationSans-Bold.ttf" if bold else "LiberationSans-Regular.ttf"))
    return FACES[bold]


# Characters drawn as outlines, each from its own face, so that the programs need no other face
# than Liberation Sans and what is drawn is what was measured:
# - lower-case Greek letters, the symbols of quantities (ϑ, ρ, η, α, λ, μ), in italic from DejaVu
#   Serif: the page's face has no ϑ, and the upright one that stands in for it passes for a 9 at
#   body size. The upper-case Δ (a difference) and Ω (the unit) stay upright in the page's face,
#   which draws them plainly, and so does the micro sign µ (U+00B5);
# - any other character that the page's face lacks (⇒), from DejaVu Sans.
GREEK = re.compile("[\u03b1-\u03c9\u03d1\u03d5\u03d6\u03f1\u03f5]")
OUTLINE_FACES = {  # (Greek, bold): file
    (True, False): "DejaVuSerif-Italic.ttf", (True, True): "DejaVuSerif-BoldItalic.ttf",
    (False, False): "DejaVuSans.ttf", (False, True): "DejaVuSans-Bold.ttf",
}


def outline_face(c, bold):
    """The face that draws `c` as an outline, or None where the page's face draws it as text."""
    greek = bool(GREEK.fullmatch(c))
    if not greek and (ord(c) in face(bold).cmap or c.isspace()):
        return None
    key = (greek, bold)
    if key not in FACES:
        path = OUTLINE_DIR / OUTLINE_FACES[key]
        if not path.exists():
            print(f"installing {OUTLINE_PACKAGE} for {path.name}", flush=True)
            sudo = [] if os.geteuid() == 0 else ["sudo"]
            env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
            subprocess.run(sudo + ["apt-get", "install", "-y", "--no-install-recommends", OUTLINE_PACKAGE],
                           check=True, env=env)
        FACES[key] = Face(path)
    return FACES[key]


def segments(text, bold):
    """Cuts a piece of text into [(text, outline face or None)]: each character drawn as an
    outline is a segment of its own."""
    out = []
    for c in text:
        f = outline_face(c, bold)
        if f is None and out and out[-1][1] is None:
            out[-1] = (out[-1][0] + c, None)
        else:
            out.append((c, f))
    return out


def piece_width(text, size, bold):
    return sum((f or face(bold)).width(t, size) for t, f in segments(text, bold))


# ---------------------------------------------------------------------------------------------
# Runs: a line is cut into pieces set at the base line, lowered (subscript) or raised.

SCRIPT = re.compile(r"([_^])(\{[^}]*\}|[0-9A-Za-zÄÖÜäöüß]+)")


def runs(text):
    """[(text, kind)] with kind "", "sub" or "sup"."""
    out, pos = [], 0
    for m in SCRIPT.finditer(text):
        if m.start() > pos:
            out.append((text[pos:m.start()], ""))
        body = m.group(2)
        if body.startswith("{"):
            body = body[1:-1]
        out.append((body, "sub" if m.group(1) == "_" else "sup"))
        pos = m.end()
    if pos < len(text):
        out.append((text[pos:], ""))
    return out


def run_size(kind, size):
    if not kind:
        return size
    return SUB_SIZE if size <= HEADING_SIZE else round(size * SUB_SIZE / BODY_SIZE)


def measure(text, size, bold):
    return sum(piece_width(t, run_size(k, size), bold) for t, k in runs(text))


# ---------------------------------------------------------------------------------------------
# Wrapping

def operator(token):
    return token != "" and all(c in OPERATORS for c in token)


def one_letter(token, before):
    """Whether `token` is a one-letter word or symbol ("U", "(I", "ϑ"), which does not end a line.
    A unit right after its number ("5 A") belongs to the number and may; so may the last symbol of
    a formula ("R = U / I"), which the operators keep together."""
    letter = token.lstrip(OPENING)
    if len(letter) != 1 or not letter.isalpha():
        return False
    if before is not None and (operator(before) or NUMBER.match(before) and letter in UNIT_LETTERS):
        return False
    return True


# What follows a number and stays with it on its line: a unit ("4 min", "20 °C", "15 m/s") or a
# noun ("365 Tage"); a verb or another number ("Seite 1 aufrufst") may begin the next line. After a
# number with a full stop a sentence may end ("die Takte 1 bis 4. Was ..."): an ordinal with its
# noun is joined by a no-break space in the source ("im 3.\u00a0Takt").
UNIT_OR_NOUN = re.compile(
    r"^(?:[A-ZÄÖÜΑ-Ω]|(?:[kmcdµμhn]?(?:m|g|s|l|t|h)|min|d|a|ha|bar|mbar|°C?|%|€)(?:[²³]|/\S+)?[.,;:)!?]*$)")


def stays_with_number(token, before):
    return before is not None and bool(NUMBER.match(before)) and not before.endswith(".") \
        and bool(UNIT_OR_NOUN.match(token))


def units(line):
    """Cuts a line into unbreakable units and the breakable spaces after them: [(unit, space)]."""
    # Hide the content of {{...}} so that its spaces do not break.
    protected = re.sub(r"\{\{(.*?)\}\}", lambda m: m.group(1).replace(" ", "\u0001"), line)
    parts = re.split(r"( +)", protected)
    tokens = parts[0::2]
    spaces = parts[1::2] + [""]

    out = []
    current = tokens[0]
    for i in range(len(spaces)):
        space = spaces[i]
        nxt = tokens[i + 1] if i + 1 < len(tokens) else None
        if nxt is None:
            out.append((current, ""))
            break
        if operator(tokens[i]) or operator(nxt) or current == "" \
                or one_letter(tokens[i], tokens[i - 1] if i else None) or stays_with_number(nxt, tokens[i]):
            current += space + nxt
        else:
            out.append((current, space))
            current = nxt
    return [(u.replace("\u0001", " "), s) for u, s in out]


def wrap(line, size, bold, width, where):
    rows, current = [], ""
    pending = ""
    for unit, space in units(line):
        candidate = current + pending + unit if current else unit
        if current and measure(candidate, size, bold) > width:
            rows.append(current)
            current = unit
        else:
            current = candidate
        pending = space
    rows.append(current)
    rows = [r.rstrip(" ") for r in rows]
    for r in rows:
        if measure(r, size, bold) > width + 0.01:
            problems.append(f"{where}: too wide for {width:.0f} px: {r!r}")
    return rows


# ---------------------------------------------------------------------------------------------
# SVG output

def baseline_offset(size, bold, step=LINE_STEP):
    f = face(bold)
    ink = (f.ascent + f.descent) * size
    return round((step - ink) / 2 + f.ascent * size, 1)


def text_elements(text, x, y, size, bold, fill):
    """The SVG elements of one row: a <text> per piece, and a <path> per character drawn as an
    outline, which carries the character and its place as a <text> would (data-text, data-x, data-y,
    data-font-size, data-font-weight) and its advance (data-advance), so that a reader of the picture
    still finds the row's text and its width."""
    parts = []
    weight = ' font-weight="bold"' if bold else ""
    path_weight = ' data-font-weight="bold"' if bold else ""
    for t, kind in runs(text):
        s = run_size(kind, size)
        dy = SUB_DROP if kind == "sub" else -SUP_RISE if kind == "sup" else 0
        for piece, f in segments(t, bold):
            if f:
                d = f.outline(piece, x, y + dy, s)
                w = f.width(piece, s)
                parts.append(f'<path d="{d}" fill="{fill}" data-text="{html.escape(piece)}" data-x="{x:.1f}" '
                             f'data-y="{y + dy:.1f}" data-font-size="{s}"{path_weight} data-advance="{w:.2f}"/>')
            else:
                w = face(bold).width(piece, s)
                parts.append(f'<text x="{x:.1f}" y="{y + dy:.1f}" font-size="{s}" fill="{fill}"{weight} '
                             f'xml:space="preserve">{html.escape(piece, quote=False)}</text>')
            x += w
    return parts


def block(entry_name, b, box, colour, accent, boxes, below):
    """Lays out one block; returns its SVG parts and where it ends, and appends its line boxes to
    `boxes`. A block whose "at" has no y starts `below` (where the previous one ended) + "gap"."""
    x = b["at"][0]
    top = b["at"][1] if len(b["at"]) > 1 else below + b.get("gap", 0)
    width = b.get("width", box[0] - MARGIN - x)
    align = b.get("align", "left")
    parts = []
    y = top
    for line in b["lines"]:
        if line == "":
            y += LINE_STEP / 2
            continue
        heading = line.startswith("# ")
        text = line[2:] if heading else line
        size = b.get("size", HEADING_SIZE if heading else BODY_SIZE)
        bold = heading or b.get("bold", False)
        step = LINE_STEP if size <= HEADING_SIZE else round(size * LINE_STEP / BODY_SIZE)
        fill = b.get("colour", accent if heading else colour)
        rows = wrap(text, size, bold, width, entry_name)
        for k, row in enumerate(rows):
            w = measure(row, size, bold)
            left = x + (width - w) / 2 if align == "center" else x
            base = y + baseline_offset(size, bold, step)
            parts += text_elements(row, left, base, size, bold, fill)
            boxes.append((left, y, w, step, row, k == len(rows) - 1))
            y += step
    if x < MARGIN or top < MARGIN or x + width > box[0] - MARGIN + 0.01:
        problems.append(f"{entry_name}: block at ({x}, {top}) width {width} leaves the margins")
    if y - (LINE_STEP - baseline_offset(BODY_SIZE, False) - face(False).descent * BODY_SIZE) > box[1] - MARGIN:
        problems.append(f"{entry_name}: text runs {y - box[1] + MARGIN:.0f} px past the bottom margin")
    return parts, y


def figure(entry_name, index, fig, course_dir):
    """Returns the SVG group drawing one figure and its place (x, y, w, h)."""
    path = course_dir / "figures" / f"{fig['file']}.svg"
    text = path.read_text(encoding="utf-8")
    tex = path.with_suffix(".tex")
    m = HASH_LINE.search(text)
    if not tex.exists() or not m or m.group(1) != hashlib.sha256(tex.read_bytes()).hexdigest():
        problems.append(f"{path}: out of date with its source; run tools/figures.py")
    figure_hash = hashlib.sha256(path.read_bytes()).hexdigest()
    root = ET.fromstring(text)
    vx, vy, vw, vh = (float(v) for v in root.get("viewBox").split())
    scale = fig["width"] / vw if "width" in fig else fig["height"] / vh
    if "height" in fig:
        scale = min(scale, fig["height"] / vh)
    x, y = fig["at"]
    prefix = entry_name.replace("/", "-") + f"-f{index}-"
    href = "{%s}href" % XLINK_NS
    for el in root.iter():
        if el.get("id"):
            el.set("id", prefix + el.get("id"))
        for attr in (href, "href"):
            if el.get(attr, "").startswith("#"):
                el.set(attr, "#" + prefix + el.get(attr)[1:])
        for attr, value in list(el.attrib.items()):
            if "url(#" in value:
                el.set(attr, value.replace("url(#", "url(#" + prefix))
    ET.register_namespace("", SVG_NS)
    ET.register_namespace("xlink", XLINK_NS)
    inner = []
    for child in root:
        s = ET.tostring(child, encoding="unicode", short_empty_elements=True)
        s = s.replace(f' xmlns="{SVG_NS}"', "").replace(f' xmlns:xlink="{XLINK_NS}"', "")
        s = s.replace("<ns0:", "<").replace("</ns0:", "</")
        inner.append(s)
    w, h = vw * scale, vh * scale
    group = (f'<g id="{prefix[:-1]}" data-box="{x:.1f} {y:.1f} {w:.1f} {h:.1f}" '
             f'data-figure="{fig["file"]}" data-sha256="{figure_hash}" '
             f'transform="translate({x:.3f},{y:.3f}) scale({scale:.5f}) translate({-vx:.4f},{-vy:.4f})">\n'
             + "\n".join(inner) + "\n</g>")
    return group, (x, y, w, h)


def ends_in_one_letter(row):
    tokens = [t for t in row.split(" ") if t]
    return bool(tokens) and one_letter(tokens[-1], tokens[-2] if len(tokens) > 1 else None)


def goes_on(row):
    """Whether a row starts with a word in lower case ("ist, also ..."), which goes on with the
    sentence before it; a symbol ("t = s / v") may start a line of its own."""
    word = row.split(" ")[0].lstrip(OPENING)
    return len(word) > 1 and word[0].islower()


def hand_breaks(where, line_boxes):
    """A line of the source that ends in a one-letter word, with the line of text right below it
    going on with its sentence: a break made by hand that the wrapping would not make."""
    out = []
    for lx, ly, _, lh, row, last in line_boxes:
        if not last or not ends_in_one_letter(row):
            continue
        for nx, ny, _, _, below, _ in line_boxes:
            if abs(nx - lx) <= 1 and abs(ny - (ly + lh)) <= 2 and goes_on(below):
                out.append(f"{where}: the line {row!r} ends in a one-letter word, and its sentence goes on "
                           f"in the line below it, {below!r}; break it elsewhere")
    return out


def svg(window, name, entry, course_dir, source_hash):
    box = entry["box"]
    where = f"{window}/{name}"
    solution = name.startswith("Image2")
    colour = entry.get("colour", "#ffffff" if solution else "#000000")
    # Dark red that keeps 4.5 : 1 against the pages' light blue, on which the task pictures lie.
    accent = entry.get("accent", "#ffff80" if solution else "#500000")
    explains = f' data-explains="{" ".join(entry["explains"])}"' if entry.get("explains") else ""
    shown = {fig["file"] for fig in entry.get("figures", [])}
    for file in entry.get("reads", []):
        if file not in shown:
            problems.append(f"{where}: reads figure {file}, which the picture does not show")
    reads = f' data-reads="{" ".join(entry["reads"])}"' if entry.get("reads") else ""
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{box[0]}" height="{box[1]}" viewBox="0 0 {box[0]} {box[1]}" '
        f'font-family="Liberation Sans"{explains}{reads}>',
        f'<!-- source-sha256: {source_hash} -->',
    ]
    parts += entry.get("draw", [])
    figure_boxes = []
    for i, fig in enumerate(entry.get("figures", [])):
        group, place = figure(where, i, fig, course_dir)
        parts.append(group)
        figure_boxes.append(place)
        fx, fy, fw, fh = place
        if fx < MARGIN - 0.01 or fy < MARGIN - 0.01 or fx + fw > box[0] - MARGIN + 0.01 \
                or fy + fh > box[1] - MARGIN + 0.01:
            problems.append(f"{where}: figure {fig['file']} leaves the margins "
                            f"({fx:.0f}, {fy:.0f}, {fw:.0f} x {fh:.0f})")
    blocks = list(entry.get("blocks", []))
    if "lines" in entry:
        blocks.insert(0, {"at": [MARGIN, MARGIN], "lines": entry["lines"]})
    line_boxes = []
    below = MARGIN
    for b in blocks:
        block_parts, below = block(where, b, box, colour, accent, line_boxes, below)
        parts += block_parts
    for lx, ly, lw, lh, row, _ in line_boxes:
        for fx, fy, fw, fh in figure_boxes:
            if lx < fx + fw and fx < lx + lw and ly < fy + fh and fy < ly + lh:
                problems.append(f"{where}: line {row!r} lies over a figure")
    problems.extend(hand_breaks(where, line_boxes))
    parts.append("</svg>")
    return "\n".join(parts) + "\n", line_boxes, figure_boxes


def main():
    wanted = set(a for a in sys.argv[1:] if not a.startswith("-"))
    report = "--report" in sys.argv
    check = "--check" in sys.argv
    differing = []
    root = pathlib.Path("assets")
    for source in sorted(root.glob("*/texts/*.json")):
        window = source.stem
        if wanted and window not in wanted:
            continue
        course_dir = source.parent.parent
        source_hash = hashlib.sha256(source.read_bytes()).hexdigest()
        target = course_dir / window
        if not check:
            target.mkdir(exist_ok=True)
        for name, entry in json.loads(source.read_text(encoding="utf-8")).items():
            text, line_boxes, figure_boxes = svg(window, name, entry, course_dir, source_hash)
            out = target / f"{name}.svg"
            if check:
                if not out.exists() or out.read_text(encoding="utf-8") != text:
                    differing.append(str(out))
            else:
                out.write_text(text, encoding="utf-8")
            if report:
                bottom = max([y + h for _, y, _, h, _, _ in line_boxes] + [y + h for _, y, _, h in figure_boxes]
                             + [0])
                print(f"{window}/{name}: {len(line_boxes)} lines, lowest edge at {bottom:.0f} "
                      f"of {entry['box'][1]} px")
    for p in problems:
        print(p, file=sys.stderr)
    if check:
        print("\n".join(f"{d}: differs from what its source makes" for d in differing)
              or "every picture is up to date")
        sys.exit(1 if differing else 0)


if __name__ == "__main__":
    main()
