#include "text_rules.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRawFont>
#include <QRegularExpression>

namespace support::content {

namespace {

const QString kOperators = QString::fromUtf8("=≈·/−+×<>≤≥→⇒~");
const QString kOpening = QString::fromUtf8("„‚\"'([");
// Units of one letter: right after a number they belong to it.
const QString kUnitLetters = QString::fromUtf8("AVWJNCFKTHSmsghtdlLΩ");

QString quoted(const QString& s) {
    return QString::fromUtf8("„%1“").arg(s);
}

// Runs of blanks as one, none at either end; a no-break space is no blank here.
QString normalised(QString text) {
    static const QRegularExpression blanks(" +");
    text.replace(blanks, " ");
    while (text.startsWith(' '))
        text.remove(0, 1);
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

// A line of a source as the picture draws it: no heading mark, no braces that keep text together,
// indices without their marks.
QString drawnText(QString line) {
    static const QRegularExpression together(R"(\{\{(.*?)\}\})");
    static const QRegularExpression script(QString::fromUtf8(R"([_^](\{[^}]*\}|[0-9A-Za-zÄÖÜäöüß]+))"));
    if (line.startsWith("# ")) line = line.mid(2);
    line.replace(together, "\\1");
    QString out;
    qsizetype at = 0;
    for (const auto& m : script.globalMatch(line)) {
        out += line.mid(at, m.capturedStart() - at);
        QString body = m.captured(1);
        if (body.startsWith('{')) body = body.mid(1, body.size() - 2);
        out += body;
        at = m.capturedEnd();
    }
    return normalised(out + line.mid(at));
}

// The paragraphs of a picture's source in the order the picture draws them: its "lines" first,
// then each block's; gaps ("") draw nothing.
QStringList paragraphs(const QJsonObject& entry) {
    QStringList out;
    auto add = [&](const QJsonArray& lines) {
        for (const auto& line : lines)
            if (!line.toString().isEmpty()) out << drawnText(line.toString());
    };
    add(entry.value("lines").toArray());
    for (const auto& block : entry.value("blocks").toArray())
        add(block.toObject().value("lines").toArray());
    return out;
}

QString withoutOpening(QString word) {
    while (!word.isEmpty() && kOpening.contains(word.front()))
        word.remove(0, 1);
    return word;
}

bool isOperator(const QString& word) {
    return !word.isEmpty() &&
           std::all_of(word.begin(), word.end(), [](QChar c) { return kOperators.contains(c); });
}

bool isNumber(const QString& word) {
    static const QRegularExpression number(QString::fromUtf8(R"(^[−+-]?\d[\d.,]*$)"));
    return number.match(word).hasMatch();
}

// Whether a line as drawn ends in a one-letter word or symbol that may not end it.
bool endsInOneLetter(const QString& line) {
    const QStringList words = line.split(' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) return false;
    const QString letter = withoutOpening(words.last());
    if (letter.size() != 1 || !letter.front().isLetter()) return false;
    if (words.size() < 2) return true;
    const QString& before = words[words.size() - 2];
    return !isOperator(before) && !(isNumber(before) && kUnitLetters.contains(letter));
}

// Whether a line ends in a number whose unit or noun begins the next line ("nach 4" | "Minuten"). A
// number with a full stop may end a sentence ("die Takte 1 bis 4." | "Was …"), and a verb or another
// number may follow one ("Seite 1" | "aufrufst").
bool splitsNumber(const QString& line, const QString& next) {
    static const QRegularExpression unitOrNoun(QString::fromUtf8(
        R"(^(?:[A-ZÄÖÜΑ-Ω]|(?:[kmcdµμhn]?(?:m|g|s|l|t|h)|min|d|a|ha|bar|mbar|°C?|%|€)(?:[²³]|/\S+)?[.,;:)!?]*$))"));
    const QString last = line.section(' ', -1, -1, QString::SectionSkipEmpty);
    const QString first = next.section(' ', 0, 0, QString::SectionSkipEmpty);
    return isNumber(last) && !last.endsWith('.') && unitOrNoun.match(first).hasMatch();
}

// Whether a line starts with a word in lower case, going on with the sentence before it; a symbol
// ("t = s / v") may start a line of its own.
bool goesOn(const QString& line) {
    const QString word = withoutOpening(line.section(' ', 0, 0, QString::SectionSkipEmpty));
    return word.size() > 1 && word.front().isLower();
}

struct Source {
    QString window;
    QJsonObject pictures;
};

std::vector<Source> sources(const Course& course) {
    std::vector<Source> out;
    const QDir dir(course.sourceFolder + "/texts");
    for (const QString& name : dir.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out.push_back(
                {QFileInfo(name).completeBaseName(), QJsonDocument::fromJson(f.readAll()).object()});
    }
    return out;
}

QString picturePath(const Course& course, const QString& window, const QString& name) {
    return QString("%1/%2/%3.svg").arg(course.pictures, window, name);
}

QStringList lineEndFaults(const QString& where, const QStringList& paragraphs, const Picture& picture) {
    std::vector<const Item*> lines;
    for (const Item& item : picture.items)
        if (!item.figure) lines.push_back(&item);
    QStringList faults;
    size_t next = 0;
    for (const QString& paragraph : paragraphs) {
        // Its lines: the first run of lines from `next` on that makes it, passing over text drawn
        // by other means (a label of a drawing).
        std::optional<std::pair<size_t, size_t>> found;
        for (size_t start = next; start < lines.size() && !found; ++start) {
            QString drawn;
            for (size_t end = start; end < lines.size(); ++end) {
                drawn += (drawn.isEmpty() ? "" : " ") + normalised(lines[end]->text);
                if (drawn == paragraph) found = {start, end + 1};
                if (found || !paragraph.startsWith(drawn + ' ')) break;
            }
        }
        if (!found) {
            faults << QString("%1: the paragraph %2 of its source is not among its lines")
                          .arg(where, quoted(paragraph));
            continue;
        }
        const auto [first, end] = *found;
        next = end;
        for (size_t k = first; k + 1 < end; ++k) {
            if (endsInOneLetter(lines[k]->text))
                faults << QString(
                              "%1: the line %2 ends in a one-letter word, and its paragraph goes on in the "
                              "next line, %3")
                              .arg(where, quoted(lines[k]->text), quoted(lines[k + 1]->text));
            if (splitsNumber(normalised(lines[k]->text), normalised(lines[k + 1]->text)))
                faults << QString("%1: the line %2 ends in a number, and its unit or noun begins the next "
                                  "line, %3")
                              .arg(where, quoted(lines[k]->text), quoted(lines[k + 1]->text));
        }
        const Item& last = *lines[end - 1];
        if (!endsInOneLetter(last.text)) continue;
        for (const Item* below : lines)
            if (qAbs(below->box.left() - last.box.left()) <= 1 &&
                qAbs(below->box.top() - last.box.top() - kLineStep) <= 2 && goesOn(below->text))
                faults
                    << QString(
                           "%1: the line %2 ends in a one-letter word, and its sentence goes on in the line "
                           "right below it, %3: a break by hand")
                           .arg(where, quoted(last.text), quoted(below->text));
    }
    return faults;
}

// A lower-case Greek letter: the symbol of a quantity.
bool lowerGreek(QChar c) {
    return (c >= QChar(0x3b1) && c <= QChar(0x3c9)) || QString::fromUtf8("ϑϕϖϱϵ").contains(c);
}

QStringList greekLetterFaults(const QString& where, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {where + ": no picture"};
    QStringList faults;
    QFont liberation("Liberation Sans");
    liberation.setPixelSize(13);
    const QRawFont face = QRawFont::fromFont(liberation);
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const bool outline = xml.name() == u"path";
        const QString d = xml.attributes().value("d").toString();
        const auto piece = readTextPiece(xml);
        if (!piece) continue;
        if (!outline) {
            for (QChar c : piece->text)
                if (lowerGreek(c))
                    faults
                        << QString(
                               "%1: %2 in %3 is drawn as text in the page's face; draw it as the outline of "
                               "a letter")
                               .arg(where, QString(c), quoted(piece->text));
                else if (!face.supportsCharacter(c) && !c.isSpace())
                    faults << QString(
                                  "%1: %2 in %3 is drawn as text, but the page's face has no such character; "
                                  "another face stands in for it, unmeasured")
                                  .arg(where, QString(c), quoted(piece->text));
            continue;
        }
        const QRectF ink = svgPathOutline(d).boundingRect();
        constexpr double kSlack = 0.5;
        if (!piece->box.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(ink))
            faults << QString("%1: the outline of %2 at (%3, %4) draws ink out to (%5, %6, %7 x %8), outside "
                              "the place "
                              "its line gives it (%9 px wide)")
                          .arg(where, piece->text)
                          .arg(piece->box.left(), 0, 'f', 1)
                          .arg(piece->box.top(), 0, 'f', 1)
                          .arg(ink.left(), 0, 'f', 1)
                          .arg(ink.top(), 0, 'f', 1)
                          .arg(ink.width(), 0, 'f', 1)
                          .arg(ink.height(), 0, 'f', 1)
                          .arg(piece->box.width(), 0, 'f', 1);
    }
    return faults;
}

} // namespace

QStringList lineEndFaults(const Course& course) {
    QStringList faults;
    for (const Source& source : sources(course))
        for (auto it = source.pictures.begin(); it != source.pictures.end(); ++it) {
            const QString where = source.window + "/" + it.key();
            const Picture picture = readPicture(picturePath(course, source.window, it.key()));
            if (!picture.valid)
                faults << where + ": no picture";
            else
                faults << lineEndFaults(where, paragraphs(it.value().toObject()), picture);
        }
    return faults;
}

QStringList greekLetterFaults(const Course& course) {
    QStringList faults;
    for (const Source& source : sources(course))
        for (const QString& name : source.pictures.keys())
            faults << greekLetterFaults(source.window + "/" + name, picturePath(course, source.window, name));
    return faults;
}

} // namespace support::content
