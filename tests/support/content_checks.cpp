#include "content_checks.h"

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/pictures.h"
#include "forms/program.h"
#include "forms/types.h"
#include "kinds/exam_choice.h"
#include "kinds/exam_ten.h"

#include <algorithm>

#include <QColor>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTransform>
#include <QWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtMath>
#include <map>
#include <optional>
#include <set>

namespace support::content {

namespace {

const QRegularExpression kHashComment("source-sha256: ([0-9a-f]{64})");

QFont face(int pixelSize, bool bold) {
    QFont f("Liberation Sans");
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// The box of one <text> element: its advance from x, its ascent above and descent below y.
QRectF textBox(const QXmlStreamAttributes& a, const QString& text) {
    const double size = a.value("font-size").toDouble();
    const bool bold = a.value("font-weight") == QLatin1String("bold");
    const QFontMetricsF fm(face(qRound(size > 0 ? size : 12), bold));
    const double width = fm.horizontalAdvance(text);
    double x = a.value("x").toDouble();
    const double y = a.value("y").toDouble();
    if (a.value("text-anchor") == QLatin1String("middle")) x -= width / 2;
    if (a.value("text-anchor") == QLatin1String("end")) x -= width;
    return QRectF(x, y - fm.ascent(), width, fm.ascent() + fm.descent());
}

QString sha256(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString fileHash(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? sha256(f.readAll()) : QString();
}

QString recordedHash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const auto m = kHashComment.match(QString::fromUtf8(f.read(4000)));
    return m.hasMatch() ? m.captured(1) : QString();
}

QString quoted(const QString& s) {
    return QString::fromUtf8("„%1“").arg(s);
}

QString describe(const Item& item) {
    return item.figure ? item.text : "line " + quoted(item.text);
}

QString rectText(const QRectF& r) {
    return QString("(%1, %2, %3 x %4)")
        .arg(r.left(), 0, 'f', 0)
        .arg(r.top(), 0, 'f', 0)
        .arg(r.width(), 0, 'f', 0)
        .arg(r.height(), 0, 'f', 0);
}

QString sizesText(const QList<double>& sizes) {
    QStringList out;
    for (double s : sizes)
        out << QString::number(s);
    return out.join(", ");
}

QRectF pixels(const forms::Rect& r) {
    return QRectF(forms::px(r.left), forms::px(r.top), forms::px(r.width), forms::px(r.height));
}

// Half a pixel of slack: the tool places pieces by its own reading of the same face.
constexpr double kSlack = 0.5;

bool inside(const QRectF& box, const QRectF& area) {
    return area.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(box);
}

bool overlaps(const QRectF& box, const QRectF& area) {
    return box.adjusted(kSlack, kSlack, -kSlack, -kSlack).intersects(area);
}

QString pictureKey(const Course& course, const QString& window, const QString& picture) {
    return QString("%1/%2/%3.svg").arg(course.pictures, window, picture);
}

struct TextSource {
    QString window;
    QString hash;
    QStringList pictures;
    bool readable = false; // a JSON object
};

std::vector<TextSource> textSources(const Course& course) {
    std::vector<TextSource> out;
    const QDir dir(course.sourceFolder + "/texts");
    for (const QString& name : dir.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = f.readAll();
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        TextSource s{QFileInfo(name).completeBaseName(), sha256(bytes), doc.object().keys(), doc.isObject()};
        out.push_back(s);
    }
    return out;
}

} // namespace

std::optional<TextPiece> readTextPiece(QXmlStreamReader& xml) {
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == u"text") {
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        return TextPiece{text, textBox(a, text), a.value("font-size").toDouble(), a.value("fill").toString(),
                         a.value("font-weight") == u"bold"};
    }
    if (xml.name() == u"path" && a.hasAttribute("data-text")) {
        const double size = a.value("data-font-size").toDouble();
        const bool bold = a.value("data-font-weight") == u"bold";
        const QFontMetricsF fm(face(qRound(size > 0 ? size : 12), bold));
        const QRectF box(a.value("data-x").toDouble(), a.value("data-y").toDouble() - fm.ascent(),
                         a.value("data-advance").toDouble(), fm.ascent() + fm.descent());
        return TextPiece{a.value("data-text").toString(), box, size, a.value("fill").toString(), bold};
    }
    return std::nullopt;
}

Picture readPicture(const QString& path) {
    Picture pic;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return pic;
    QXmlStreamReader xml(&f);
    bool afterText = false; // the previous element was a piece of text
    QRectF lastText;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isComment() && pic.sourceHash.isEmpty()) {
            const auto m = kHashComment.match(xml.text().toString());
            if (m.hasMatch()) pic.sourceHash = m.captured(1);
        }
        if (!xml.isStartElement()) continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("svg") && !pic.valid) {
            pic.valid = true;
            pic.size = QSizeF(a.value("width").toDouble(), a.value("height").toDouble());
            pic.explains = a.value("data-explains").toString().split(' ', Qt::SkipEmptyParts);
            pic.reads = a.value("data-reads").toString().split(' ', Qt::SkipEmptyParts);
        } else if (xml.name() == QLatin1String("g") && a.hasAttribute("data-box")) {
            const auto v = a.value("data-box").toString().split(' ', Qt::SkipEmptyParts);
            if (v.size() == 4) {
                const QString file = a.value("data-figure").toString();
                pic.items.push_back(
                    {QRectF(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble()),
                     "figure " + file, true});
                pic.figureHashes.push_back({file, a.value("data-sha256").toString()});
            }
            xml.skipCurrentElement();
            afterText = false;
        } else if (const auto piece = readTextPiece(xml)) {
            // A piece that starts where the previous one ends, on the same line, continues it.
            Item* last = pic.items.empty() ? nullptr : &pic.items.back();
            const bool continues = afterText && last && qAbs(piece->box.left() - lastText.right()) <= 1.5 &&
                                   piece->box.top() < lastText.bottom() &&
                                   lastText.top() < piece->box.bottom();
            if (piece->text.trimmed().isEmpty()) {
                // Draws nothing; blanks between two letters drawn as outlines still belong to the line.
                if (continues) {
                    last->text += piece->text;
                    lastText = piece->box;
                }
                continue;
            }
            if (continues) {
                last->box = last->box.united(piece->box);
                last->text += piece->text;
                last->sizes << piece->size;
            } else {
                pic.items.push_back(
                    {piece->box, piece->text, false, {piece->size}, piece->fill, piece->bold});
            }
            lastText = piece->box;
            afterText = true;
        }
    }
    if (xml.hasError()) pic.valid = false;
    return pic;
}

// ---------------------------------------------------------------------------------------------
// The glyphs of a figure's text

namespace {

// The ink height of a character of Liberation Sans, per px of font size; 0 for a character that is
// no letter or digit.
double inkPerPixel(QChar c) {
    static QHash<QChar, double> cache;
    if (!(c.isLetter() || c.isDigit()) || c.unicode() > 127) return 0;
    if (const auto it = cache.constFind(c); it != cache.constEnd()) return *it;
    QPainterPath path;
    path.addText(0, 0, face(1000, false), QString(c));
    return cache[c] = path.boundingRect().height() / 1000;
}

// A transform attribute ("translate(1,2) scale(3) matrix(...)") as a QTransform, which maps points
// in the same order as the attribute applies it.
QTransform parseTransform(QStringView text) {
    static const QRegularExpression part(R"((matrix|translate|scale|rotate)\s*\(([^)]*)\))");
    static const QRegularExpression separator(R"([\s,]+)");
    QTransform out;
    for (const auto& m : part.globalMatch(text)) {
        QList<double> v;
        for (const QString& n : m.captured(2).split(separator, Qt::SkipEmptyParts))
            v << n.toDouble();
        const QString kind = m.captured(1);
        QTransform t;
        if (kind == "matrix" && v.size() == 6)
            t = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
        else if (kind == "translate" && !v.isEmpty())
            t.translate(v[0], v.size() > 1 ? v[1] : 0);
        else if (kind == "scale" && !v.isEmpty())
            t.scale(v[0], v.size() > 1 ? v[1] : v[0]);
        else if (kind == "rotate" && v.size() == 1)
            t.rotate(v[0]);
        else if (kind == "rotate" && v.size() == 3)
            t.translate(v[1], v[2]).rotate(v[0]).translate(-v[1], -v[2]);
        out = t * out; // the later part applies first
    }
    return out;
}

// The outline of a path's "d" attribute (moves, lines and curves, absolute or relative; the paths
// of glyphs use no arcs).
QPainterPath parsePath(QStringView d) {
    static const QRegularExpression token(
        R"([MmLlHhVvCcSsQqTtZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)");
    QPainterPath path;
    QChar command;
    QList<double> args;
    QPointF current, lastControl;
    auto arity = [](QChar c) {
        switch (c.toUpper().unicode()) {
        case 'H':
        case 'V':
            return 1;
        case 'C':
            return 6;
        case 'S':
        case 'Q':
            return 4;
        case 'Z':
            return 0;
        default:
            return 2;
        }
    };
    auto apply = [&] {
        const bool relative = command.isLower();
        const QPointF base = relative ? current : QPointF();
        auto at = [&](int i) { return base + QPointF(args[i], args[i + 1]); };
        switch (command.toUpper().unicode()) {
        case 'M':
            path.moveTo(current = at(0));
            command = relative ? 'l' : 'L'; // further pairs are lines
            break;
        case 'L':
            path.lineTo(current = at(0));
            break;
        case 'H':
            path.lineTo(current = QPointF(args[0] + (relative ? current.x() : 0), current.y()));
            break;
        case 'V':
            path.lineTo(current = QPointF(current.x(), args[0] + (relative ? current.y() : 0)));
            break;
        case 'C':
            lastControl = at(2);
            path.cubicTo(at(0), lastControl, current = at(4));
            break;
        case 'S': {
            const QPointF first = 2 * current - lastControl;
            lastControl = at(0);
            path.cubicTo(first, lastControl, current = at(2));
            break;
        }
        case 'Q':
            lastControl = at(0);
            path.quadTo(lastControl, current = at(2));
            break;
        case 'T':
            lastControl = 2 * current - lastControl;
            path.quadTo(lastControl, current = at(0));
            break;
        case 'Z':
            path.closeSubpath();
            current = path.currentPosition();
            break;
        }
        if (command.toUpper() != 'C' && command.toUpper() != 'S' && command.toUpper() != 'Q' &&
            command.toUpper() != 'T')
            lastControl = current;
        args.clear();
    };
    for (const auto& m : token.globalMatch(d)) {
        const QString t = m.captured();
        if (t[0].isLetter()) {
            command = t[0];
            args.clear();
            if (arity(command) == 0) apply();
            continue;
        }
        if (command.isNull()) return path;
        args << t.toDouble();
        if (args.size() == arity(command)) apply();
    }
    return path;
}

} // namespace

QPainterPath svgPathOutline(QStringView d) {
    return parsePath(d);
}

namespace {

// A glyph of dvisvgm's output: an id "g<font>-<character code>", kept with its prefix when the
// figure is inlined ("Th6-Image1-f0-g4-48").
const QRegularExpression kGlyphId(R"((?:^|-)(g\d+)-(\d+)$)");

} // namespace

namespace {

// A glyph drawn by a <use> of a glyph's outline: its outline, what places it in the picture, the
// figure it belongs to when the picture inlines figures, and the text it is part of (the glyphs
// that one group draws one after the other, as the figure tool writes each label).
struct GlyphUse {
    QString font; // "g4"
    QChar character;
    QPainterPath outline; // in the glyph's own units
    QTransform transform; // to the picture's units
    QString figure;       // the inlining group's data-figure, empty outside one
    int figureGroup = 0;  // which inlining group, counted from 1; 0 outside one
    int text = 0;         // glyphs of one text share it
};

QString hrefOf(const QXmlStreamAttributes& a) {
    QStringView h = a.value("http://www.w3.org/1999/xlink", "href");
    if (h.isEmpty()) h = a.value("href");
    return h.startsWith(u'#') ? h.mid(1).toString() : QString();
}

// Every glyph that an SVG draws, in the order drawn; nothing that definitions or clip paths hold.
std::vector<GlyphUse> glyphUses(const QByteArray& bytes) {
    // First the glyphs' outlines: paths with an id, and uses with an id that draw one of them.
    struct Definition {
        QPainterPath outline;
        QString href; // a use: what it draws, moved by `transform`
        QTransform transform;
    };
    QHash<QString, Definition> definitions;
    auto useTransform = [](const QXmlStreamAttributes& a) {
        return QTransform::fromTranslate(a.value("x").toDouble(), a.value("y").toDouble()) *
               parseTransform(a.value("transform"));
    };
    {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const auto a = xml.attributes();
            const QString id = a.value("id").toString();
            if (id.isEmpty()) continue;
            if (xml.name() == u"path")
                definitions[id].outline = parsePath(a.value("d"));
            else if (xml.name() == u"use")
                definitions[id] = {QPainterPath(), hrefOf(a), useTransform(a)};
        }
    }
    // A glyph's outline and the transform that places it, following uses of uses.
    auto resolve = [&](QString id, QTransform& t) -> const QPainterPath* {
        for (int depth = 0; depth < 8; ++depth) {
            const auto it = definitions.constFind(id);
            if (it == definitions.constEnd()) return nullptr;
            if (it->href.isEmpty()) return &it->outline;
            t = it->transform * t;
            id = it->href;
        }
        return nullptr;
    };

    // Then every use of a glyph, with the transforms of all its groups.
    std::vector<GlyphUse> out;
    QXmlStreamReader xml(bytes);
    std::vector<QTransform> stack{QTransform()};
    QString figure;
    int figureDepth = 0; // the depth of the inlined figure's group, 0 outside figures
    int figureGroup = 0;
    int skipDepth = 0; // inside definitions and clip paths nothing is drawn where it stands
    int elements = 0, lastGlyph = -2, text = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (skipDepth == int(stack.size())) skipDepth = 0;
            if (figureDepth == int(stack.size())) figureDepth = 0;
            stack.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        ++elements;
        const auto a = xml.attributes();
        stack.push_back(parseTransform(a.value("transform")) * stack.back());
        const int depth = int(stack.size());
        if (xml.name() == u"defs" || xml.name() == u"clipPath") skipDepth = skipDepth ? skipDepth : depth;
        if (xml.name() == u"g" && a.hasAttribute("data-figure") && !figureDepth) {
            figureDepth = depth;
            figure = a.value("data-figure").toString();
            ++figureGroup;
        }
        if (xml.name() != u"use" || skipDepth) continue;
        const QString href = hrefOf(a);
        const auto code = kGlyphId.match(href);
        if (!code.hasMatch()) continue;
        QTransform t = QTransform::fromTranslate(a.value("x").toDouble(), a.value("y").toDouble()) *
                       parseTransform(a.value("transform")) * stack.back();
        QTransform inner;
        const QPainterPath* outline = resolve(href, inner);
        if (!outline) continue;
        // A glyph right after another one, with no other element between, goes on its text.
        if (lastGlyph != elements - 1) ++text;
        lastGlyph = elements;
        out.push_back({code.captured(1), QChar(char16_t(code.captured(2).toUInt())), *outline, inner * t,
                       figureDepth ? figure : QString(), figureDepth ? figureGroup : 0, text});
    }
    return out;
}

} // namespace

std::vector<std::pair<QString, std::vector<FigureGlyph>>> readFigureGlyphs(const QString& path) {
    std::vector<std::pair<QString, std::vector<FigureGlyph>>> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return out;
    int group = 0;
    for (const GlyphUse& g : glyphUses(f.readAll())) {
        if (!g.figureGroup) continue;
        if (g.figureGroup != group) out.push_back({g.figure, {}});
        group = g.figureGroup;
        const double reference = inkPerPixel(g.character);
        if (reference <= 0) continue;
        const QRectF ink = g.outline.boundingRect();
        const QTransform& t = g.transform;
        // The glyph's height along its own upright, in the picture's pixels.
        const double upright = QLineF(t.map(QPointF(0, 0)), t.map(QPointF(0, 1))).length();
        out.back().second.push_back({g.character, g.font + QString(" at %1").arg(upright, 0, 'f', 4),
                                     ink.height() * upright / reference, t.mapRect(ink)});
    }
    return out;
}

namespace {

// A figure's text by size: the glyphs of each font at each scale, with the mean size of the
// different characters among them, in the order first drawn.
struct FigureText {
    QString characters; // as drawn
    double size = 0;
    QRectF box;
};

std::vector<FigureText> figureTexts(const std::vector<FigureGlyph>& glyphs) {
    struct Text {
        FigureText text;
        QHash<QChar, double> sizes;
    };
    std::vector<std::pair<QString, Text>> texts; // by font, in the order drawn
    for (const FigureGlyph& g : glyphs) {
        auto it = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.first == g.font; });
        if (it == texts.end()) it = texts.insert(texts.end(), {g.font, Text{}});
        it->second.text.characters += g.character;
        it->second.sizes[g.character] = g.size;
        it->second.text.box = it->second.text.box.isNull() ? g.box : it->second.text.box.united(g.box);
    }
    std::vector<FigureText> out;
    for (auto& [font, text] : texts) {
        double sum = 0;
        for (double size : text.sizes)
            sum += size;
        text.text.size = sum / text.sizes.size();
        out.push_back(text.text);
    }
    return out;
}

// Faults of a picture's figures whose text is drawn smaller than kIndexSize, one per size of text.
QStringList smallFigureTextFaults(const QString& where, const QString& path) {
    QStringList faults;
    for (const auto& [file, glyphs] : readFigureGlyphs(path))
        for (const FigureText& text : figureTexts(glyphs))
            if (text.size < kIndexSize - 0.05)
                faults << QString("%1: figure %2 draws text in %3 px, smaller than %4 px: %5 in %6")
                              .arg(where, file)
                              .arg(text.size, 0, 'f', 1)
                              .arg(kIndexSize)
                              .arg(quoted(text.characters), rectText(text.box));
    return faults;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Figures read off

std::vector<std::pair<QString, std::vector<QLineF>>> readFigureMarks(const QString& path) {
    std::vector<std::pair<QString, std::vector<QLineF>>> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader xml(&f);
    struct Level {
        QTransform transform;
        bool stroked = false; // a stroke is set here or on a group around it
    };
    std::vector<Level> stack{Level{}};
    int figureDepth = 0; // the depth of the figure's group, 0 outside figures
    int skipDepth = 0;   // inside definitions and clip paths nothing is drawn where it stands
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (skipDepth == int(stack.size())) skipDepth = 0;
            if (figureDepth == int(stack.size())) figureDepth = 0;
            stack.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const auto a = xml.attributes();
        const QStringView stroke = a.value("stroke");
        const bool stroked = stroke.isEmpty() ? stack.back().stroked : stroke != u"none";
        stack.push_back({parseTransform(a.value("transform")) * stack.back().transform, stroked});
        const int depth = int(stack.size());
        if (xml.name() == u"defs" || xml.name() == u"clipPath") skipDepth = skipDepth ? skipDepth : depth;
        if (xml.name() == u"g" && a.hasAttribute("data-figure") && !figureDepth) {
            figureDepth = depth;
            out.push_back({a.value("data-figure").toString(), {}});
        }
        if (xml.name() != u"path" || !figureDepth || skipDepth || !stroked) continue;
        // Each piece of the path that is one straight line on its own (a tick of pgfplots' axes
        // shares its path with the other ticks).
        const QPainterPath outline = parsePath(a.value("d"));
        const int n = outline.elementCount();
        for (int i = 0; i + 1 < n; ++i) {
            if (!outline.elementAt(i).isMoveTo() || !outline.elementAt(i + 1).isLineTo() ||
                (i + 2 < n && !outline.elementAt(i + 2).isMoveTo()))
                continue;
            const QLineF line(stack.back().transform.map(QPointF(outline.elementAt(i))),
                              stack.back().transform.map(QPointF(outline.elementAt(i + 1))));
            const double length = line.length();
            const bool straight = qAbs(line.dx()) < 0.01 * length || qAbs(line.dy()) < 0.01 * length;
            if (straight && length >= 1 && length <= kMarkLength) out.back().second.push_back(line);
        }
    }
    return out;
}

namespace {

// The narrowest gap between neighbouring marks of a scale, and the two marks.
struct MarkGap {
    double width = 0;
    QLineF mark, neighbour;
};

std::optional<MarkGap> narrowestMarkGap(const std::vector<QLineF>& marks) {
    constexpr double kSame = 0.5; // px: marks nearer than this stand at one place of the scale
    auto level = [](const QLineF& l) { return qAbs(l.dy()) < qAbs(l.dx()); };
    auto across = [&](const QLineF& l) { return level(l) ? l.y1() : l.x1(); };
    auto along = [&](const QLineF& l) {
        return level(l) ? std::pair(qMin(l.x1(), l.x2()), qMax(l.x1(), l.x2()))
                        : std::pair(qMin(l.y1(), l.y2()), qMax(l.y1(), l.y2()));
    };
    std::optional<MarkGap> narrowest;
    for (const QLineF& mark : marks) {
        const auto [from, to] = along(mark);
        std::vector<const QLineF*> side; // the marks of its scale: beside it, facing the same way
        for (const QLineF& other : marks) {
            const auto [otherFrom, otherTo] = along(other);
            if (level(other) == level(mark) && otherFrom < to - 0.1 && from < otherTo - 0.1)
                side.push_back(&other);
        }
        std::vector<double> places;
        for (const QLineF* other : side)
            places.push_back(across(*other));
        std::sort(places.begin(), places.end());
        places.erase(
            std::unique(places.begin(), places.end(), [&](double x, double y) { return y - x < kSame; }),
            places.end());
        if (places.size() < 3) continue;
        for (const QLineF* other : side) {
            const double gap = qAbs(across(*other) - across(mark));
            if (gap >= kSame && (!narrowest || gap < narrowest->width))
                narrowest = MarkGap{gap, mark, *other};
        }
    }
    return narrowest;
}

QString pointText(const QPointF& p) {
    return QString("(%1, %2)").arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1);
}

} // namespace

QStringList readFigureFaults(const QString& where, const QString& path) {
    QStringList faults;
    const Picture picture = readPicture(path);
    if (picture.reads.isEmpty()) return faults;
    const auto glyphs = readFigureGlyphs(path);
    const auto marks = readFigureMarks(path);
    for (const QString& file : picture.reads) {
        const auto text =
            std::find_if(glyphs.begin(), glyphs.end(), [&](const auto& g) { return g.first == file; });
        const auto scale =
            std::find_if(marks.begin(), marks.end(), [&](const auto& m) { return m.first == file; });
        // A figure drawn with no text has no glyphs to read, and one with no straight strokes no marks.
        if (text == glyphs.end() && scale == marks.end()) {
            faults << QString("%1: reads figure %2, which it does not show").arg(where, file);
            continue;
        }
        if (text != glyphs.end())
            for (const FigureText& t : figureTexts(text->second))
                if (t.size < kBodySize - 0.05)
                    faults << QString("%1: figure %2 is read off, but draws text in %3 px, smaller than the "
                                      "body text's %4 px: %5 in %6")
                                  .arg(where, file)
                                  .arg(t.size, 0, 'f', 1)
                                  .arg(kBodySize)
                                  .arg(quoted(t.characters), rectText(t.box));
        if (scale == marks.end()) continue;
        if (const auto gap = narrowestMarkGap(scale->second); gap && gap->width < kMarkGap - 0.05)
            faults << QString("%1: figure %2 is read off, but marks of its scale lie %3 px apart, nearer "
                              "than %4 px: at %5 and %6")
                          .arg(where, file)
                          .arg(gap->width, 0, 'f', 1)
                          .arg(kMarkGap)
                          .arg(pointText(gap->mark.p1()), pointText(gap->neighbour.p1()));
    }
    return faults;
}

QStringList textPictureFaults(const Course& course) {
    QStringList faults;
    const QFontInfo info(face(13, false));
    if (info.family() != QLatin1String("Liberation Sans"))
        faults << "Liberation Sans is not installed; text is measured in " + info.family();
    for (const TextSource& source : textSources(course)) {
        if (!source.readable) faults << "texts/" + source.window + ".json: not a JSON object";
        for (const QString& name : source.pictures) {
            const QString where = source.window + "/" + name;
            const Picture pic = readPicture(pictureKey(course, source.window, name));
            if (!pic.valid) {
                faults << where + ": no picture made from the text source";
                continue;
            }
            if (pic.sourceHash != source.hash)
                faults << where + ": made from an older text source (run tools/text_pictures.py)";
            const QRectF area =
                QRectF(QPointF(0, 0), pic.size).adjusted(kMargin, kMargin, -kMargin, -kMargin);
            for (const Item& item : pic.items) {
                for (const Item& figure : pic.items)
                    if (figure.figure && &figure != &item && overlaps(item.box, figure.box))
                        faults << QString("%1: %2 %3 lies over %4 %5")
                                      .arg(where, describe(item), rectText(item.box), figure.text,
                                           rectText(figure.box));
                if (!inside(item.box, area))
                    faults << QString("%1: %2 %3 is not %4 px inside the picture of %5 x %6")
                                  .arg(where, describe(item), rectText(item.box))
                                  .arg(kMargin)
                                  .arg(pic.size.width())
                                  .arg(pic.size.height());
            }
            faults << smallFigureTextFaults(where, pictureKey(course, source.window, name));
            faults << readFigureFaults(where, pictureKey(course, source.window, name));
        }
    }
    return faults;
}

namespace {

// Drawings are rendered this many times finer than drawn, so that a margin of one pixel as drawn is
// measured in whole pixels.
constexpr int kOversample = 4;
// A pixel differs from the text's backdrop when one of its channels does by more than this.
constexpr int kInkTolerance = 16;

// The SVG without the glyphs it draws: what is left is its drawing.
QByteArray withoutGlyphs(const QByteArray& bytes) {
    QByteArray out;
    QXmlStreamReader in(bytes);
    QXmlStreamWriter writer(&out);
    int depth = 0, definitions = 0; // inside <defs> and <clipPath> glyphs are kept
    while (!in.atEnd()) {
        const auto token = in.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (!definitions && in.name() == u"use" && kGlyphId.match(hrefOf(in.attributes())).hasMatch()) {
                in.skipCurrentElement();
                continue;
            }
            ++depth;
            if (!definitions && (in.name() == u"defs" || in.name() == u"clipPath")) definitions = depth;
        } else if (token == QXmlStreamReader::EndElement) {
            if (definitions == depth) definitions = 0;
            --depth;
        }
        if (token != QXmlStreamReader::Invalid) writer.writeCurrentToken(in);
    }
    return in.hasError() ? QByteArray() : out;
}

QString printable(QChar c) {
    return c.unicode() >= 0x21 && c.unicode() != 0x7f ? QString(c) : QString::fromUtf8("·");
}

} // namespace

QStringList figureTextCrossings(const QString& path, double scale) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {path + ": cannot be read"};
    const QByteArray bytes = f.readAll();
    const QString name = QFileInfo(path).fileName();
    QSvgRenderer drawing(withoutGlyphs(bytes));
    if (!drawing.isValid()) return {name + ": cannot be drawn"};

    // The drawing without its text, at kOversample times the scale it is drawn at.
    const double s = scale * kOversample;
    const QRectF view = drawing.viewBoxF();
    QImage image(qCeil(view.width() * s), qCeil(view.height() * s), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawing.render(&p, QRectF(0, 0, view.width() * s, view.height() * s));
    }
    const QTransform toImage = QTransform::fromTranslate(-view.x(), -view.y()) * QTransform::fromScale(s, s);

    // Each text's ink, grown by the margin, must lie on one colour: on nothing, or on one backdrop
    // drawn under it that holds all of it. A line, a fill's edge or another fill in there meets it.
    std::map<int, std::pair<QString, QPainterPath>> texts;
    for (const GlyphUse& g : glyphUses(bytes)) {
        auto& [characters, ink] = texts[g.text];
        characters += printable(g.character);
        ink.addPath((g.transform * toImage).map(g.outline));
    }
    QStringList faults;
    for (const auto& [id, text] : texts) {
        const auto& [characters, ink] = text;
        const QRect area = ink.boundingRect().toAlignedRect().adjusted(-kOversample - 1, -kOversample - 1,
                                                                       kOversample + 1, kOversample + 1);
        QImage mask(area.size(), QImage::Format_Grayscale8);
        mask.fill(0);
        {
            QPainter p(&mask);
            p.translate(-area.topLeft());
            p.setPen(QPen(Qt::white, 2.0 * kOversample, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::white);
            p.drawPath(ink);
        }
        QHash<QRgb, int> colours;
        std::vector<QRgb> under;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                if (!qGray(mask.pixel(x, y))) continue;
                const QPoint at = area.topLeft() + QPoint(x, y);
                const QRgb c = image.rect().contains(at) ? image.pixel(at) : 0;
                ++colours[c];
                under.push_back(c);
            }
        if (colours.isEmpty()) continue;
        QRgb backdrop = colours.constBegin().key();
        for (auto it = colours.constBegin(); it != colours.constEnd(); ++it)
            if (it.value() > colours.value(backdrop)) backdrop = it.key();
        // The ink that differs most, to name the line it comes from.
        auto distance = [&](QRgb c) {
            return std::max({qAbs(qAlpha(c) - qAlpha(backdrop)), qAbs(qRed(c) - qRed(backdrop)),
                             qAbs(qGreen(c) - qGreen(backdrop)), qAbs(qBlue(c) - qBlue(backdrop))});
        };
        std::optional<QRgb> met;
        for (QRgb c : under)
            if (distance(c) > kInkTolerance && (!met || distance(c) > distance(*met))) met = c;
        if (!met) continue;
        const QRectF box = ink.boundingRect();
        // Where the text lies half on a fill, the fill is what it meets.
        const QRgb straight = QColor::fromRgba(qUnpremultiply(qAlpha(*met) ? *met : backdrop)).rgb();
        faults << QString("%1: text %2 %3 meets a line or fill of the figure (%4)")
                      .arg(name, quoted(characters),
                           rectText(QRectF(box.topLeft() / kOversample, box.size() / kOversample)),
                           QColor(straight).name());
    }
    return faults;
}

QStringList figureFaults(const Course& course) {
    QStringList faults;
    const QDir dir(course.sourceFolder + "/figures");
    for (const QString& tex : dir.entryList({"*.tex"}, QDir::Files, QDir::Name)) {
        const QString svg = dir.filePath(QFileInfo(tex).completeBaseName() + ".svg");
        if (!QFile::exists(svg))
            faults << tex + ": no SVG made from it (run tools/figures.py)";
        else if (recordedHash(svg) != fileHash(dir.filePath(tex)))
            faults << tex + ": its SVG was made from another version (run tools/figures.py)";
    }
    for (const QString& svg : dir.entryList({"*.svg"}, QDir::Files, QDir::Name))
        if (!QFile::exists(dir.filePath(QFileInfo(svg).completeBaseName() + ".tex")))
            faults << svg + ": no figure source beside it";
    // The smallest scale each figure is drawn at, in px per unit of its drawing.
    QHash<QString, double> scales;
    for (const TextSource& source : textSources(course))
        for (const QString& name : source.pictures) {
            const Picture picture = readPicture(pictureKey(course, source.window, name));
            for (const auto& [file, hash] : picture.figureHashes)
                if (hash != fileHash(dir.filePath(file + ".svg")))
                    faults << QString("%1/%2: figure %3 is not its current SVG (run tools/text_pictures.py)")
                                  .arg(source.window, name, file);
            for (const Item& item : picture.items) {
                if (!item.figure) continue;
                const QString file = item.text.mid(QString("figure ").size());
                const double width = QSvgRenderer(dir.filePath(file + ".svg")).viewBoxF().width();
                if (width <= 0) continue;
                const double scale = item.box.width() / width;
                scales[file] = scales.contains(file) ? std::min(scales[file], scale) : scale;
            }
        }
    for (const QString& svg : dir.entryList({"*.svg"}, QDir::Files, QDir::Name)) {
        const QString stem = QFileInfo(svg).completeBaseName();
        faults << figureTextCrossings(dir.filePath(svg), scales.value(stem, 1.0));
    }
    return faults;
}

namespace {
// Where an image draws its picture: from its corner, at least its picture's size.
QRectF drawnPlace(const forms::Rect& control, const Picture& picture) {
    const QRectF place = pixels(control);
    return QRectF(place.topLeft(), place.size().expandedTo(picture.valid ? picture.size : QSizeF()));
}
} // namespace

QStringList taskPageFaults(const Course& course, const QString& window, const kinds::TaskPageRow& row) {
    QStringList faults;
    const double buttonRow = forms::px(course.buttonRowTop);

    struct Placed {
        QString name; // "Image3_1"
        QRectF image; // the control
        QRectF shape; // its backdrop
        Picture picture;
    };
    std::vector<Placed> overlays;
    auto addOverlay = [&](const std::optional<kinds::Overlay>& o, const QString& name) {
        if (!o) return;
        const Picture picture = readPicture(pictureKey(course, window, name));
        overlays.push_back({name, drawnPlace(o->image, picture), pixels(o->shape), picture});
    };
    for (int k = 0; k < 3; ++k) {
        addOverlay(row.solutions[k], QString("Image2_%1").arg(k));
        addOverlay(row.tips[k], QString("Image3_%1").arg(k));
        addOverlay(row.worked[k], QString("Image4_%1").arg(k));
    }
    addOverlay(row.laws, "Image5");
    addOverlay(row.table, "Image6");

    // Faults give places in the pixels of the picture they concern, as its text source does.
    auto belowButtons = [&](const QString& name, const Item& item, const QPointF& at) {
        if (item.box.bottom() + at.y() > buttonRow + kSlack)
            faults << QString("%1 %2: %3 reaches down to %4, under the button row at %5")
                          .arg(window, name, describe(item))
                          .arg(item.box.bottom(), 0, 'f', 0)
                          .arg(buttonRow - at.y());
    };

    auto wrongSize = [&](const QString& name, const Item& item) {
        for (double size : item.sizes)
            if (!course.textSizes.contains(size))
                faults << QString("%1 %2: %3 is set in %4 px; text on a task page has one of the sizes %5")
                              .arg(window, name, describe(item))
                              .arg(size)
                              .arg(sizesText(course.textSizes));
    };

    // An image takes its picture's size where the picture is larger than the control.
    const Picture taskPicture = readPicture(pictureKey(course, window, "Image1"));
    const QRectF task = drawnPlace(row.image1, taskPicture);
    if (!taskPicture.valid) faults << window + ": the task picture Image1 cannot be read";
    const QRectF taskArea = QRectF(QPointF(0, 0), task.size()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    for (const Item& item : taskPicture.items) {
        if (!inside(item.box, taskArea))
            faults << QString("%1 Image1: %2 %3 is not %4 px inside the picture's place of %5 x %6")
                          .arg(window, describe(item), rectText(item.box))
                          .arg(kMargin)
                          .arg(task.width())
                          .arg(task.height());
        belowButtons("Image1", item, task.topLeft());
        wrongSize("Image1", item);
        for (const Placed& o : overlays) {
            const QRectF backdrop = o.shape.translated(-task.topLeft());
            if (overlaps(item.box, backdrop) && !inside(item.box, backdrop))
                faults << QString("%1 Image1: %2 %3 is cut by the edge of the backdrop of %4 %5")
                              .arg(window, describe(item), rectText(item.box), o.name, rectText(backdrop));
        }
    }

    // An overlay never covers the figure that its text explains.
    for (const Placed& o : overlays) {
        const QRectF backdrop = o.shape.translated(-task.topLeft());
        for (const QString& file : o.picture.explains) {
            const auto figure = std::find_if(taskPicture.items.begin(), taskPicture.items.end(),
                                             [&](const Item& item) { return item.text == "figure " + file; });
            if (figure == taskPicture.items.end())
                faults << QString("%1 %2: explains figure %3, which the task picture does not show")
                              .arg(window, o.name, file);
            else if (overlaps(figure->box, backdrop))
                faults << QString("%1 Image1: figure %2 %3 lies under the backdrop of %4 %5, whose text "
                                  "explains it")
                              .arg(window, file, rectText(figure->box), o.name, rectText(backdrop));
        }
    }

    for (const Placed& o : overlays) {
        const QRectF room = o.shape.intersected(o.image)
                                .translated(-o.image.topLeft())
                                .adjusted(kMargin, kMargin, -kMargin, -kMargin);
        for (const Item& item : o.picture.items) {
            if (!inside(item.box, room))
                faults << QString("%1 %2: %3 %4 is not %5 px inside its backdrop; it has room in %6")
                              .arg(window, o.name, describe(item), rectText(item.box))
                              .arg(kMargin)
                              .arg(rectText(room));
            belowButtons(o.name, item, o.image.topLeft());
            wrongSize(o.name, item);
        }
    }
    return faults;
}

QStringList overlayPlaces(const Course& course, const QString& window, const kinds::TaskPageRow& row) {
    const QRectF task = pixels(row.image1);
    QStringList out;
    out << QString("%1 Image1: place %2 x %3 px; the button row starts at y %4")
               .arg(window)
               .arg(task.width())
               .arg(task.height())
               .arg(forms::px(course.buttonRowTop) - task.top());
    auto add = [&](const std::optional<kinds::Overlay>& o, const QString& name) {
        if (!o) return;
        const QRectF shape = pixels(o->shape), image = pixels(o->image);
        out << QString("  %1: backdrop %2 in Image1; its text has room in %3 of its own")
                   .arg(name, rectText(shape.translated(-task.topLeft())),
                        rectText(shape.intersected(image)
                                     .translated(-image.topLeft())
                                     .adjusted(kMargin, kMargin, -kMargin, -kMargin)));
    };
    for (int k = 0; k < 3; ++k) {
        add(row.solutions[k], QString("Image2_%1").arg(k));
        add(row.tips[k], QString("Image3_%1").arg(k));
        add(row.worked[k], QString("Image4_%1").arg(k));
    }
    add(row.laws, "Image5");
    add(row.table, "Image6");
    return out;
}

TablePicture readTablePicture(const QString& path) {
    TablePicture t;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return t;
    QXmlStreamReader xml(&file);
    const QRegularExpression move(R"(M([\d.]+) ([\d.]+) ([VH])([\d.]+))");
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = xml.attributes();
        const QString stroke = a.value("stroke").toString();
        if (xml.name() == u"rect" && stroke == "#404040") {
            const double x = a.value("x").toDouble(), y = a.value("y").toDouble();
            t.columns.push_back(x);
            t.columns.push_back(x + a.value("width").toDouble());
            t.rows.push_back(y);
            t.rows.push_back(y + a.value("height").toDouble());
        } else if (xml.name() == u"path" && (stroke == "#404040" || stroke == "#a0a0a0")) {
            for (const auto& m : move.globalMatch(a.value("d").toString()))
                (m.captured(3) == "V" ? t.columns : t.rows)
                    .push_back((m.captured(3) == "V" ? m.captured(1) : m.captured(2)).toDouble());
        } else if (const auto piece = readTextPiece(xml)) {
            t.texts.push_back({piece->box, piece->text});
        }
    }
    std::sort(t.columns.begin(), t.columns.end());
    std::sort(t.rows.begin(), t.rows.end());
    return t;
}

QStringList tableFaults(const TablePicture& t, const std::vector<QRectF>& blanks) {
    QStringList faults;
    if (t.columns.size() < 2 || t.rows.size() < 2) return {"the picture has no table"};
    auto inside = [](const std::vector<double>& edges, double from, double to) {
        return std::upper_bound(edges.begin(), edges.end(), from) ==
                   std::lower_bound(edges.begin(), edges.end(), to) &&
               from > edges.front() && to < edges.back();
    };
    for (size_t k = 0; k < blanks.size(); ++k) {
        const QRectF& b = blanks[k];
        if (!inside(t.columns, b.left(), b.right()))
            faults << QString("blank %1 crosses a column edge").arg(k);
        if (!inside(t.rows, b.top(), b.bottom())) faults << QString("blank %1 crosses a row edge").arg(k);
        for (const auto& [box, text] : t.texts)
            if (box.intersects(b)) faults << QString("blank %1 covers „%2“").arg(k).arg(text);
    }
    for (size_t c = 0; c + 1 < t.columns.size(); ++c)
        for (size_t r = 0; r + 1 < t.rows.size(); ++r) {
            const QRectF cell(QPointF(t.columns[c], t.rows[r]), QPointF(t.columns[c + 1], t.rows[r + 1]));
            bool shown = false;
            for (const QRectF& b : blanks)
                shown = shown || cell.contains(b.center());
            for (const auto& [box, text] : t.texts)
                shown = shown || cell.contains(box.center());
            if (!shown) faults << QString("empty cell in column %1, row %2").arg(c).arg(r);
        }
    return faults;
}

// ---------------------------------------------------------------------------------------------
// The button explanation in front of text pictures

namespace {

const QString kExplanationRole = QString::fromUtf8("Erklärung der Steuerbuttons");

// A picture of an image or picture box, with the place where the window draws it.
struct DrawnPicture {
    const forms::Control* control = nullptr;
    QString key;            // asset key, "conduction/Lei1/Image3_0"
    QString role;           // what the picture is
    QRectF place;           // on the window, px
    bool stretched = false; // scaled into its place; otherwise drawn at its own size from its corner
};

// A control's place on the window: its containers' places added.
QRectF windowPlace(const forms::Control& c) {
    QRectF place = pixels(c.rect());
    for (const forms::Control* up = c.container(); up; up = up->container())
        place.translate(pixels(up->rect()).topLeft());
    return place;
}

std::optional<DrawnPicture> drawnPicture(const forms::Control& c) {
    if (c.kind() == forms::Control::Kind::Image) {
        const auto& image = static_cast<const forms::Image&>(c);
        QRectF place = windowPlace(c);
        // An image that does not stretch its picture takes the picture's size.
        if (!image.stretch)
            place.setSize(place.size().expandedTo(QSizeF(forms::pictures::naturalSize(image.picture))));
        return DrawnPicture{&c, image.picture, image.role, place, image.stretch};
    }
    if (c.kind() == forms::Control::Kind::PictureBox) {
        const auto& box = static_cast<const forms::PictureBox&>(c);
        return DrawnPicture{&c, box.picture, box.role, windowPlace(c)};
    }
    return std::nullopt;
}

// The window and picture names of a course's asset key ("conduction/Lei1/Image3_0").
std::pair<QString, QString> windowAndPicture(const QString& key) {
    const QStringList parts = key.split('/');
    if (parts.size() < 2) return {};
    return {parts[parts.size() - 2], parts.back()};
}

struct CoverFault {
    QString picture; // "Lei1/Image3_0"
    QString text;
};

// Drawings are rendered this many times finer than the picture, so that the edge of a frame is
// found to half a pixel.
constexpr int kDrawingScale = 2;

// One element that a picture draws besides its text and its figures (a frame, a line, a mark), with
// its ink rendered alone at kDrawingScale.
struct Drawing {
    QString element; // "rect"
    QRectF box;      // its ink, in the picture's pixels
    QImage ink;
};

// The picture with only its `keep`th drawn element (counted from 0) among the elements that it draws
// besides its text and figures; its definitions stay. `count` receives how many such elements it has.
QByteArray withOneDrawing(const QByteArray& bytes, int keep, int& count, QString& element) {
    QByteArray out;
    QXmlStreamReader in(bytes);
    QXmlStreamWriter writer(&out);
    int depth = 0;
    count = 0;
    while (!in.atEnd()) {
        const auto token = in.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (depth == 1) {
                const auto name = in.name();
                const bool definition = name == u"defs" || name == u"style" || name == u"clipPath";
                const bool text = name == u"text" || in.attributes().hasAttribute("data-box");
                if (!definition && !text && count++ == keep)
                    element = name.toString();
                else if (!definition) {
                    in.skipCurrentElement();
                    continue;
                }
            }
            ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
        if (token != QXmlStreamReader::Invalid) writer.writeCurrentToken(in);
    }
    return in.hasError() ? QByteArray() : out;
}

// The elements that a picture draws besides its text and its figures: text and figures are read as
// lines and figures, the rest is drawn content too (an answer's frame, a rule, a marker).
std::vector<Drawing> readDrawings(const QString& path, const QSizeF& size) {
    std::vector<Drawing> drawings;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || size.isEmpty()) return drawings;
    const QByteArray bytes = f.readAll();
    int count = 1;
    for (int i = 0; i < count; ++i) {
        QString element;
        QSvgRenderer renderer(withOneDrawing(bytes, i, count, element));
        if (element.isEmpty() || !renderer.isValid()) continue;
        QImage ink(qCeil(size.width() * kDrawingScale), qCeil(size.height() * kDrawingScale),
                   QImage::Format_ARGB32_Premultiplied);
        ink.fill(Qt::transparent);
        {
            QPainter p(&ink);
            p.setRenderHint(QPainter::Antialiasing);
            renderer.render(&p, QRectF(QPointF(), size * kDrawingScale));
        }
        QRect box;
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x)
                if (qAlpha(ink.pixel(x, y)) > kInkTolerance) box |= QRect(x, y, 1, 1);
        if (box.isEmpty()) continue;
        const QRectF inPixels(QPointF(box.topLeft()) / kDrawingScale, QSizeF(box.size()) / kDrawingScale);
        drawings.push_back({element, inPixels, ink});
    }
    return drawings;
}

// Whether a drawing has ink in `area` (the picture's pixels; its edges taken kSlack in).
bool inkIn(const Drawing& d, const QRectF& area) {
    const QRectF inner = area.adjusted(kSlack, kSlack, -kSlack, -kSlack);
    const QRect scan =
        QRect(QPoint(qFloor(inner.left() * kDrawingScale), qFloor(inner.top() * kDrawingScale)),
              QPoint(qCeil(inner.right() * kDrawingScale) - 1, qCeil(inner.bottom() * kDrawingScale) - 1)) &
        d.ink.rect();
    for (int y = scan.top(); y <= scan.bottom(); ++y)
        for (int x = scan.left(); x <= scan.right(); ++x)
            if (qAlpha(d.ink.pixel(x, y)) > kInkTolerance) return true;
    return false;
}

std::vector<CoverFault> coverFaults(const Course& course, forms::Form& window) {
    std::vector<CoverFault> out;
    std::vector<DrawnPicture> explanations, pictures;
    for (const auto& c : window.controls())
        if (const auto drawn = drawnPicture(*c); drawn && !drawn->key.isEmpty())
            (drawn->role == kExplanationRole ? explanations : pictures).push_back(*drawn);
    if (explanations.empty()) return out;

    QSet<QString> textPictures;
    for (const TextSource& source : textSources(course))
        for (const QString& name : source.pictures)
            textPictures.insert(source.window + "/" + name);

    for (const DrawnPicture& e : explanations)
        for (const DrawnPicture& p : pictures) {
            const auto [pictureWindow, name] = windowAndPicture(p.key);
            const QString id = pictureWindow + "/" + name;
            if (!textPictures.contains(id) || !p.place.intersects(e.place) ||
                !support::drawnInFront(*e.control, *p.control))
                continue;
            const QString path = pictureKey(course, pictureWindow, name);
            const Picture pic = readPicture(path);
            if (!pic.valid || pic.size.isEmpty()) continue;
            // In the picture's own pixels: a stretched picture is scaled into its place, any other is
            // drawn at its own size from its place's corner.
            const double sx = p.stretched ? pic.size.width() / p.place.width() : 1.0;
            const double sy = p.stretched ? pic.size.height() / p.place.height() : 1.0;
            const QRectF covered =
                QTransform::fromScale(sx, sy).mapRect(e.place.translated(-p.place.topLeft()));
            auto fault = [&](const QString& what, const QRectF& box) {
                out.push_back({id, QString("%1 (%2.%3): %4 %5 lies under the button explanation %6, "
                                           "which covers %7 of it")
                                       .arg(id, window.name(), p.control->fullName(), what, rectText(box))
                                       .arg(e.control->fullName(),
                                            rectText(covered.intersected(QRectF(QPointF(), pic.size))))});
            };
            for (const Item& item : pic.items)
                if (overlaps(item.box, covered)) fault(describe(item), item.box);
            for (const Drawing& d : readDrawings(path, pic.size))
                if (inkIn(d, covered)) fault("drawn <" + d.element + ">", d.box);
        }
    return out;
}

} // namespace

QStringList explanationCoverFaults(const Course& course, forms::Form& window) {
    QStringList faults;
    for (const CoverFault& f : coverFaults(course, window))
        faults << f.text;
    return faults;
}

QStringList explanationCoverFaults(const Course& course, forms::Program& program, const QStringList& noRoom) {
    QStringList faults;
    QSet<QString> met;
    for (const QString& name : program.formTypes()) {
        forms::Form& window = program.form(name);
        program.run([&] { window.load(); });
        for (const CoverFault& f : coverFaults(course, window)) {
            met.insert(f.picture);
            if (!noRoom.contains(f.picture)) faults << f.text;
        }
    }
    for (const QString& picture : noRoom)
        if (!met.contains(picture))
            faults << picture + ": listed as having no room beside the button explanation, but none of its "
                                "lines, figures or drawings lies under it";
    return faults;
}

} // namespace support::content

// ---------------------------------------------------------------------------------------------
// The final test pages once the test is done

namespace support::content {

namespace {

// The filled circles of a picture: the numbered markers of a button explanation.
std::vector<QRectF> readMarkers(const QString& path) {
    std::vector<QRectF> markers;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return markers;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"circle") continue;
        const auto a = xml.attributes();
        const QString fill = a.value("fill").toString();
        if (fill.isEmpty() || fill == u"none") continue;
        const double r = a.value("r").toDouble();
        markers.push_back(QRectF(a.value("cx").toDouble() - r, a.value("cy").toDouble() - r, 2 * r, 2 * r));
    }
    return markers;
}

QRectF pxRectF(const forms::Rect& r) {
    return QRectF(r.left / 15.0, r.top / 15.0, r.width / 15.0, r.height / 15.0);
}

bool isTestPage(forms::Form& f) {
    return dynamic_cast<kinds::TenTaskPage*>(&f) || dynamic_cast<kinds::ChoiceTest*>(&f);
}

// Answers the shown test page option by option, each option once, and waits for the page's next
// timer where no option is left, until neither brings a new option. Returns whether a button that
// the page hid at first shows by then (the test's end shows the print button).
bool answerToTheEnd(Harness& h, forms::Form& f) {
    std::set<QString> hiddenButtons;
    for (const auto& c : f.controls())
        if (c->kind() == forms::Control::Kind::CommandButton && !c->visible())
            hiddenButtons.insert(c->fullName());
    std::set<QString> clicked;
    int idleWaits = 0;
    for (int step = 0; step < 400 && idleWaits < 4 && !h.ended(); ++step) {
        const forms::Control* next = nullptr;
        int wait = 0;
        for (const auto& c : f.controls()) {
            if (c->kind() == forms::Control::Kind::OptionButton && !next && c->shownOnScreen() &&
                c->enabledOnScreen() && !clicked.count(c->fullName()))
                next = c.get();
            if (c->kind() == forms::Control::Kind::Timer) {
                const auto& timer = static_cast<const forms::Timer&>(*c);
                if (timer.timerEnabled() && timer.interval() > 0 && (!wait || timer.interval() < wait))
                    wait = timer.interval();
            }
        }
        if (next) {
            clicked.insert(next->fullName());
            h.click(f.name() + "." + next->fullName());
            idleWaits = 0;
        } else if (wait) {
            h.advance(wait);
            ++idleWaits;
        } else {
            break;
        }
    }
    if (h.ended()) return false;
    for (const auto& c : f.controls())
        if (hiddenButtons.count(c->fullName()) && c->shownOnScreen()) return true;
    return false;
}

// With LP_SHOTS naming a folder, the finished test page is saved there with its button
// explanation switched on, as the learner sees it after ticking the menu item.
void saveDoneShot(Harness& h, forms::Form& f) {
    const QString folder = qEnvironmentVariable("LP_SHOTS");
    if (folder.isEmpty() || !f.window()) return;
    forms::Menu* item = f.menu("mnuSteuer");
    if (item && item->available() && !item->checked()) h.menu(f.name() + ".mnuSteuer");
    QDir().mkpath(folder);
    QCoreApplication::processEvents();
    f.window()->grab().save(folder + "/" + f.name() + "_done_explanation.png");
}

} // namespace

QStringList testEndCoverFaults(const ProgramFactory& make,
                               const std::function<QString(const QString&)>& picturePath) {
    Harness h(make);
    h.start();
    QStringList faults;
    auto& program = h.program();
    for (const QString& w : program.formTypes()) {
        if (!isTestPage(program.form(w))) continue;
        program.run([&] {
            for (forms::Form* f : program.loadedForms())
                f->unload();
            program.form(w).show();
        });
        forms::Form& f = program.form(w);
        if (!answerToTheEnd(h, f)) {
            faults << w + ": answering every option does not end the test";
            continue;
        }
        // Controls on the window itself: the test page has its buttons and pictures there.
        for (const auto& picture : f.controls()) {
            if (picture->container()) continue;
            QString key;
            if (picture->kind() == forms::Control::Kind::Image)
                key = static_cast<const forms::Image&>(*picture).picture;
            else if (picture->kind() == forms::Control::Kind::PictureBox)
                key = static_cast<const forms::PictureBox&>(*picture).picture;
            const QString path = picturePath(key);
            if (!path.endsWith(".svg")) continue;
            const Picture pic = readPicture(path);
            if (!pic.valid) continue;
            // Drawn at its own size from the control's corner, cut at the control's edge.
            const QRectF place = pxRectF(picture->rect());
            const QRectF drawn(0, 0, std::min(pic.size.width(), place.width()),
                               std::min(pic.size.height(), place.height()));
            std::vector<std::pair<QRectF, QString>> marks;
            for (const Item& item : pic.items)
                marks.push_back({item.box, item.figure ? item.text : "line \"" + item.text + "\""});
            for (const QRectF& m : readMarkers(path))
                marks.push_back({m, "marker"});
            for (const auto& button : f.controls()) {
                if (button->kind() != forms::Control::Kind::CommandButton || button->container() ||
                    !button->shownOnScreen() ||
                    !h.inFront(w + "." + button->fullName(), w + "." + picture->fullName()))
                    continue;
                const QRectF under = pxRectF(button->rect()).translated(-place.topLeft()) & drawn;
                if (under.isEmpty()) continue;
                for (const auto& [box, what] : marks) {
                    if (!(box & drawn).intersects(under)) continue;
                    faults << QString("%1.%2: %3 at %4,%5 %6 x %7 px lies under %8 (%9,%10 %11 x %12 px)")
                                  .arg(w, picture->fullName(), what)
                                  .arg(box.x(), 0, 'f', 1)
                                  .arg(box.y(), 0, 'f', 1)
                                  .arg(box.width(), 0, 'f', 1)
                                  .arg(box.height(), 0, 'f', 1)
                                  .arg(button->fullName())
                                  .arg(under.x(), 0, 'f', 1)
                                  .arg(under.y(), 0, 'f', 1)
                                  .arg(under.width(), 0, 'f', 1)
                                  .arg(under.height(), 0, 'f', 1);
                }
            }
        }
        saveDoneShot(h, f);
    }
    return faults;
}

} // namespace support::content
