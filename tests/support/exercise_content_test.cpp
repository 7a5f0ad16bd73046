// The exercise pages' remark check on made-up remark pictures.
#include "support/exercise_content.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using kinds::RemarkKind;

// A piece of text as the picture tool writes it: its left edge and base line in px.
struct Piece {
    double x, baseline;
    const char* text;
    const char* fill = "#000000";
    bool bold = false;
    int size = 13;
};

// The verdicts as the remarks draw them, the red of the verdicts and a darker red beside it.
constexpr Piece falsch{8, 21.4, "Falsch!", "#c00000", true, 14};
constexpr Piece richtig{8, 21.4, "Richtig!", "#c00000", true, 14};

struct Case {
    const char* what;
    RemarkKind kind;
    std::vector<Piece> pieces;
    QStringList faults; // what the check says about the remark, after "P1 remark <r>: "
};

// One remark of each kind laid out as the pages want it, then the faults that a remark can have.
const std::vector<Case>& cases() {
    static const std::vector<Case> c = {
        {"a wrong answer's remark: verdict, reasons as bullets, the solution last",
         RemarkKind::Wrong,
         {falsch,
          {8, 39, "*"},
          {20, 39, "Die Einheit wird kleiner (1 cm < 1 m), also wird der Zahlenwert größer."},
          {8, 56, "Lösung: 2 m = 200 cm"}},
         {}},
        {"a right answer's remark", RemarkKind::Right, {richtig, {8, 39, "2 m = 200 cm"}}, {}},
        {"the remark on \"andere Lösung\" that calls the learner's result right",
         RemarkKind::RightOnCondition,
         {{8, 21.4, "Wenn du als Lösung 2 m = 200 cm hattest, ist es richtig.", "#006400", true, 14},
          {8, 39, "*"},
          {20, 39, "Die Umrechnungszahl ist 100."}},
         {}},
        {"a reason above the verdict",
         RemarkKind::Wrong,
         {{8, 21.4, "Die Umrechnungszahl ist 100."},
          {8, 39.4, "Falsch!", "#c00000", true, 14},
          {8, 56, "Lösung: 2 m = 200 cm"}},
         {"the first line is \"Die Umrechnungszahl ist 100.\", not \"Falsch!\" alone"}},
        {"the verdict in a darker red",
         RemarkKind::Wrong,
         {{8, 21.4, "Falsch!", "#800000", true, 14},
          {8, 39, "*"},
          {20, 39, "Die Umrechnungszahl ist 100."},
          {8, 56, "Lösung: 2 m = 200 cm"}},
         {"\"Falsch!\" is drawn in #800000 bold, not bold #c00000"}},
        {"the verdict not bold",
         RemarkKind::Right,
         {{8, 21.4, "Richtig!", "#c00000", false, 14}, {8, 39, "2 m = 200 cm"}},
         {"\"Richtig!\" is drawn in #c00000, not bold #c00000"}},
        {"the solution beside the verdict, the reasons after it",
         RemarkKind::Wrong,
         {falsch,
          {200, 21, "Lösung: 2 m = 200 cm"},
          {8, 37, "*"},
          {20, 37, "Die Einheit wird kleiner (1 cm < 1 m), also wird der"},
          {20, 53, "Zahlenwert größer."}},
         {"the first line is \"Falsch! Lösung: 2 m = 200 cm\", not \"Falsch!\" alone",
          "the last line is \"Zahlenwert größer.\", not the \"Lösung:\" line"}},
        {"the solution before the reasons",
         RemarkKind::Wrong,
         {falsch, {8, 39, "Lösung: 2 m = 200 cm"}, {8, 56, "*"}, {20, 56, "Die Umrechnungszahl ist 100."}},
         {"the last line is \"* Die Umrechnungszahl ist 100.\", not the \"Lösung:\" line"}},
        {"a \"Lösung:\" line under the learner's own result",
         RemarkKind::RightOnCondition,
         {{8, 21.4, "Wenn du als Lösung 2 m = 200 cm hattest, ist es richtig.", "#006400", true, 14},
          {8, 39, "Lösung: 2 m = 200 cm"}},
         {"has a \"Lösung:\" line"}},
    };
    return c;
}

bool writeRemark(const QString& path, const std::vector<Piece>& pieces) {
    QString svg = "<svg xmlns='http://www.w3.org/2000/svg' width='480' height='80'>";
    for (const Piece& p : pieces)
        svg +=
            QString("<text x='%1' y='%2' font-size='%3' fill='%4'%5>%6</text>")
                .arg(p.x)
                .arg(p.baseline)
                .arg(p.size)
                .arg(p.fill, p.bold ? " font-weight='bold'" : "", QString::fromUtf8(p.text).toHtmlEscaped());
    svg += "</svg>";
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    const QByteArray bytes = svg.toUtf8();
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every remark of a made-up page, each made from one case: the check reports exactly the faults
// that the case names, under the remark's number, and nothing for the remarks laid out right.
TEST(RemarkFormCheck, VerdictFirstBoldRedAndTheSolutionLast) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    kinds::ExercisePageRow row{.page = 1, .title = nullptr, .captionBlanks = 0, .prev = "", .next = ""};
    QStringList wanted;
    for (int r = 0; r < int(cases().size()); ++r) {
        const Case& c = cases()[r];
        row.remarks.push_back({c.kind, 0, {}, {}});
        ASSERT_TRUE(writeRemark(dir.filePath(QString("P1/Image2_%1.svg").arg(r)), c.pieces)) << c.what;
        for (const QString& fault : c.faults)
            wanted << QString("P1 remark %1: %2").arg(r).arg(fault);
    }
    const kinds::ExercisePageSet set{.windowPrefix = "P", .chrome = nullptr, .rows = {row}};

    const QStringList faults = support::content::remarkFormFaults(set, dir.path());
    for (int r = 0; r < int(cases().size()); ++r) {
        const QString prefix = QString("P1 remark %1: ").arg(r);
        EXPECT_EQ(faults.filter(prefix).join('\n').toStdString(),
                  wanted.filter(prefix).join('\n').toStdString())
            << cases()[r].what;
    }
    EXPECT_EQ(faults.size(), wanted.size()) << faults.join('\n').toStdString();
}

// A remark whose picture is missing is reported, not passed.
TEST(RemarkFormCheck, AMissingPictureIsAFault) {
    QTemporaryDir dir;
    kinds::ExercisePageRow row{.page = 1, .title = nullptr, .captionBlanks = 0, .prev = "", .next = ""};
    row.remarks.push_back({RemarkKind::Right, 0, {}, {}});
    const kinds::ExercisePageSet set{.windowPrefix = "P", .chrome = nullptr, .rows = {row}};
    EXPECT_EQ(support::content::remarkFormFaults(set, dir.path()).join('\n').toStdString(),
              "P1 remark 0: no text");
}

} // namespace
