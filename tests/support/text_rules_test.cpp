// The text checks on made-up pictures and their sources.
#include "support/text_rules.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using support::content::Course;

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

double advance(const QString& text, int size) {
    QFont font("Liberation Sans");
    font.setPixelSize(size);
    return QFontMetricsF(font).horizontalAdvance(text);
}

// Lines of body text drawn as the picture tool draws them, one line per entry, the first one's top
// at `top`, each piece placed by the width of what precedes it: "_{...}" sets its content as an
// index (9 px, 3.5 px lower), and a Greek "ϑ" is drawn as an outline 7 px wide (a made-up box that
// stands for the letter's ink).
QString drawnLines(const QStringList& lines, double x = 8, double top = 8) {
    static const QRegularExpression piece(QString::fromUtf8(R"(_\{([^}]*)\}|ϑ|[^_ϑ]+)"));
    QString svg;
    for (int k = 0; k < lines.size(); ++k) {
        const double y = top + 13 + 17 * k;
        double at = x;
        for (const auto& m : piece.globalMatch(lines[k])) {
            if (m.captured() == QString::fromUtf8("ϑ")) {
                svg += QString::fromUtf8("<path d='M%1 %2 h5 v8 h-5 Z' data-text='ϑ' data-x='%3' data-y='%4' "
                                         "data-font-size='13' data-advance='7'/>")
                           .arg(at + 1)
                           .arg(y - 8)
                           .arg(at)
                           .arg(y);
                at += 7;
            } else if (!m.captured(1).isEmpty()) {
                svg += QString("<text x='%1' y='%2' font-size='9' xml:space='preserve'>%3</text>")
                           .arg(at)
                           .arg(y + 3.5)
                           .arg(m.captured(1));
                at += advance(m.captured(1), 9);
            } else {
                svg += QString("<text x='%1' y='%2' font-size='13' xml:space='preserve'>%3</text>")
                           .arg(at)
                           .arg(y)
                           .arg(m.captured());
                at += advance(m.captured(), 13);
            }
        }
    }
    return svg;
}

// A made-up course of one window "P" whose text source holds the picture "Image1" given by
// `entry` (its JSON), drawn as `body`.
struct MadeUpCourse {
    QTemporaryDir dir;
    Course course;

    MadeUpCourse(const QByteArray& entry, const QString& body) {
        const QByteArray source = "{\"Image1\": " + entry + "}";
        writeFile(dir.path() + "/texts/P.json", source);
        writeFile(dir.path() + "/P/Image1.svg",
                  ("<svg xmlns='http://www.w3.org/2000/svg' width='600' height='200'><!-- source-sha256: " +
                   QCryptographicHash::hash(source, QCryptographicHash::Sha256).toHex() + " -->" + body +
                   "</svg>")
                      .toUtf8());
        course = Course{.pictures = dir.path(), .sourceFolder = dir.path()};
    }
};

struct LineEndCase {
    const char* what;
    QByteArray entry; // the picture's source
    QString body;     // what the picture draws
    QStringList faults;
};

// A line may not end in a one-letter word or symbol while its paragraph goes on, nor may a source
// break a sentence by hand after one; a unit after its number, the end of a formula, a symbol with
// an index and a symbol that starts the next line of its own are no such end. Nor may a line end in a
// number whose unit or noun begins the next.
TEST(LineEndCheck, OneLetterWordsEndNoLineOfAParagraphThatGoesOn) {
    const QByteArray widerstand =
        R"({"box": [600, 200], "lines": ["Je größer die Spannung ist, desto größer ist )"
        R"(der Widerstand. U gehört in den Zähler."]})";
    const std::vector<LineEndCase> cases = {
        {"a symbol at the end of a wrapped line",
         widerstand,
         drawnLines(
             {"Je größer die Spannung ist, desto größer ist der Widerstand. U", "gehört in den Zähler."}),
         {QString::fromUtf8(
             "P/Image1: the line „Je größer die Spannung ist, desto größer ist der Widerstand. U“ "
             "ends in a one-letter word, and its paragraph goes on in the next line, „gehört in den "
             "Zähler.“")}},
        {"the symbol carried over with what follows",
         widerstand,
         drawnLines(
             {"Je größer die Spannung ist, desto größer ist der Widerstand.", "U gehört in den Zähler."}),
         {}},
        {"a symbol after an opening bracket",
         R"({"box": [600, 200], "lines": ["Die Spannung (U in Volt) steigt."]})",
         drawnLines({"Die Spannung (U", "in Volt) steigt."}),
         {QString::fromUtf8(
             "P/Image1: the line „Die Spannung (U“ ends in a one-letter word, and its paragraph "
             "goes on in the next line, „in Volt) steigt.“")}},
        {"a Greek letter drawn as an outline",
         R"({"box": [600, 200], "lines": ["Die Temperatur ϑ steigt um 5 K."]})",
         drawnLines({QString::fromUtf8("Die Temperatur ϑ"), "steigt um 5 K."}),
         {QString::fromUtf8(
             "P/Image1: the line „Die Temperatur ϑ“ ends in a one-letter word, and its paragraph "
             "goes on in the next line, „steigt um 5 K.“")}},
        {"a unit after its number",
         R"({"box": [600, 200], "lines": ["Die Lampe braucht 5 A und leuchtet hell."]})",
         drawnLines({"Die Lampe braucht 5 A", "und leuchtet hell."}),
         {}},
        {"the end of a formula",
         R"({"box": [600, 200], "lines": ["Es gilt R = U / I und damit auch U = R · I."]})",
         drawnLines({"Es gilt R = U / I", QString::fromUtf8("und damit auch U = R · I.")}),
         {}},
        {"a symbol with an index",
         R"({"box": [600, 200], "lines": ["Die Spannung U_{ges} teilt sich auf."]})",
         drawnLines({"Die Spannung U_{ges}", "teilt sich auf."}),
         {}},
        {"a sentence broken by hand after a symbol",
         R"({"box": [600, 200], "lines": ["Das Gesetz gilt,", "wenn I proportional zu U", "ist, also R gleich bleibt."]})",
         drawnLines({"Das Gesetz gilt,", "wenn I proportional zu U", "ist, also R gleich bleibt."}),
         {QString::fromUtf8(
             "P/Image1: the line „wenn I proportional zu U“ ends in a one-letter word, and its "
             "sentence goes on in the line right below it, „ist, also R gleich bleibt.“: a break by "
             "hand")}},
        {"a symbol that starts the line below of its own",
         R"({"box": [600, 200], "lines": ["Gesucht: t", "t = s / v"]})",
         drawnLines({"Gesucht: t", "t = s / v"}),
         {}},
        {"a line in lower case beside, not below",
         R"({"box": [600, 200], "blocks": [{"at": [8, 8], "width": 200, "lines": ["Spannung U"]},
                                          {"at": [300, 25], "lines": ["ist groß."]}]})",
         drawnLines({"Spannung U"}) + drawnLines({QString::fromUtf8("ist groß.")}, 300, 25),
         {}},
        {"a label of a drawing before the text",
         R"({"box": [600, 200], "lines": ["Die Spannung U misst du mit dem Messgerät."]})",
         drawnLines({"A"}, 400) + drawnLines({"Die Spannung U misst du", "mit dem Messgerät."}),
         {}},
        {"a number whose noun begins the next line",
         R"({"box": [600, 200], "lines": ["Warum steigt die Temperatur nach 4 Minuten nicht weiter?"]})",
         drawnLines({"Warum steigt die Temperatur nach 4", "Minuten nicht weiter?"}),
         {QString::fromUtf8(
             "P/Image1: the line „Warum steigt die Temperatur nach 4“ ends in a number, and its "
             "unit or noun begins the next line, „Minuten nicht weiter?“")}},
        {"a number whose unit begins the next line",
         R"({"box": [600, 200], "lines": ["Der Zug fährt 15 m/s schnell."]})",
         drawnLines({"Der Zug fährt 15", "m/s schnell."}),
         {QString::fromUtf8("P/Image1: the line „Der Zug fährt 15“ ends in a number, and its unit or noun "
                            "begins the next line, „m/s schnell.“")}},
        {"a number at the end of a sentence, or before a verb",
         R"({"box": [600, 200], "lines": ["Benenne die Takte 1 bis 4. Was geschieht?", "Du beginnst bei Seite 1 und liest weiter."]})",
         drawnLines({"Benenne die Takte 1 bis 4.", "Was geschieht?", "Du beginnst bei Seite 1",
                     "und liest weiter."}),
         {}},
        {"a paragraph that the picture does not draw",
         R"({"box": [600, 200], "lines": ["Ein Satz."]})",
         drawnLines({"Ein anderer Satz."}),
         {QString::fromUtf8("P/Image1: the paragraph „Ein Satz.“ of its source is not among its lines")}},
    };
    for (const LineEndCase& c : cases) {
        const MadeUpCourse made(c.entry, c.body);
        ASSERT_TRUE(made.dir.isValid());
        EXPECT_EQ(support::content::lineEndFaults(made.course), c.faults) << c.what;
    }
}

// A lower-case Greek letter drawn as text in the page's face is a fault, and so is a sign that the
// face lacks; upper-case Greek letters and the micro sign are not. An outline whose ink leaves the
// place its line gives it is a fault too.
TEST(GreekLetterCheck, SymbolsAreOutlinesThatKeepToTheirPlace) {
    const QByteArray entry = R"({"box": [600, 200], "lines": []})";
    const struct {
        const char* what;
        QString body;
        QString fault; // the start of the one fault, or empty
    } cases[] = {
        {"ϑ as text", QString::fromUtf8("<text x='8' y='21' font-size='13'>Die Temperatur ϑ steigt.</text>"),
         QString::fromUtf8("P/Image1: ϑ in „Die Temperatur ϑ steigt.“ is drawn as text in the page's face")},
        {"ρ as text", QString::fromUtf8("<text x='8' y='21' font-size='13'>R = ρ · l / A</text>"),
         QString::fromUtf8("P/Image1: ρ in „R = ρ · l / A“ is drawn as text")},
        {"a sign that the face lacks as text",
         QString::fromUtf8("<text x='8' y='21' font-size='13'>F = m · g   ⇒   m = F / g</text>"),
         QString::fromUtf8(
             "P/Image1: ⇒ in „F = m · g   ⇒   m = F / g“ is drawn as text, but the page's face has "
             "no such character")},
        {"Δ, Ω and µ as text",
         QString::fromUtf8("<text x='8' y='21' font-size='13'>Δl = 2 mm, R = 4,5 Ω, I = 5 µA</text>"), ""},
        {"an outline inside its place",
         QString::fromUtf8(
             "<path d='M10 14 h6 v7 h-6 Z' data-text='ϑ' data-x='9' data-y='21' data-font-size='13' "
             "data-advance='8'/>"),
         ""},
        {"an outline wider than its advance",
         QString::fromUtf8(
             "<path d='M10 14 h6 v7 h-6 Z' data-text='ϑ' data-x='9' data-y='21' data-font-size='13' "
             "data-advance='4'/>"),
         QString::fromUtf8("P/Image1: the outline of ϑ at (9.0, ")},
        {"an outline below its line",
         QString::fromUtf8(
             "<path d='M10 14 h6 v12 h-6 Z' data-text='ρ' data-x='9' data-y='21' data-font-size='13' "
             "data-advance='8'/>"),
         QString::fromUtf8("P/Image1: the outline of ρ at (9.0, ")},
    };
    for (const auto& c : cases) {
        const MadeUpCourse made(entry, c.body);
        ASSERT_TRUE(made.dir.isValid());
        const QStringList faults = support::content::greekLetterFaults(made.course);
        if (c.fault.isEmpty()) {
            EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join('\n').toStdString();
        } else {
            ASSERT_EQ(faults.size(), 1) << c.what << ": " << faults.join('\n').toStdString();
            EXPECT_TRUE(faults[0].startsWith(c.fault)) << c.what << ": " << faults[0].toStdString();
        }
    }
}

// A Greek letter drawn as an outline is part of its line for every check that reads lines: its text
// joins the text around it, and its place is the advance it records.
TEST(GreekLetterCheck, AnOutlineIsReadAsPartOfItsLine) {
    const MadeUpCourse made(R"({"box": [600, 200], "lines": ["Die Temperatur ϑ_A steigt."]})",
                            drawnLines({QString::fromUtf8("Die Temperatur ϑ_{A} steigt.")}));
    const auto picture = support::content::readPicture(made.dir.path() + "/P/Image1.svg");
    ASSERT_EQ(picture.items.size(), 1u);
    EXPECT_EQ(picture.items[0].text, QString::fromUtf8("Die Temperatur ϑA steigt."));
    EXPECT_EQ(picture.items[0].sizes, QList<double>({13, 13, 9, 13}));
    const double width = advance("Die Temperatur ", 13) + 7 + advance("A", 9) + advance(" steigt.", 13);
    EXPECT_NEAR(picture.items[0].box.width(), width, 0.01);
}

} // namespace
