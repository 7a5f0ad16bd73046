#include "courses/circuits/pages.h"
#include "fimbob_harness.h"
#include "support/content_checks.h"
#include "support/exercise_content.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using support::Harness;
using support::content::Picture;
using support::content::px;
using support::content::readPicture;

namespace {

support::content::Course fimbobContent() {
    return {.pictures = ":/assets/circuits",
            .sourceFolder = LP_SOURCE_DIR "/assets/circuits",
            .buttonRowTop = 7200,
            .textSizes = {9, 13, 14}};
}

Picture picture(const QString& key) {
    return readPicture(":/assets/circuits/" + key + ".svg");
}

// The three picture answers of the final test's task 8 are the current symbols alone, 16 px high
// beside options of 17 px: their one label cannot keep 8 px to the edges, so only their margin is
// let pass; every other fault of them, and every fault of the other pictures, counts.
bool smallSymbolMargin(const QString& fault) {
    static const QRegularExpression symbol(R"(^Fimbo9/Image3_[012]: line .* is not 8 px inside)");
    return symbol.match(fault).hasMatch();
}

TEST(FimboBContent, PicturesAreMadeFromTheirSourcesAndKeepTheirMargins) {
    QStringList faults = support::content::textPictureFaults(fimbobContent());
    faults.removeIf(smallSymbolMargin);
    faults << support::content::figureFaults(fimbobContent());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The pictures of every exercise page and of the shell's windows are all there.
TEST(FimboBContent, EveryPageAndShellWindowHasItsPictures) {
    QStringList keys = {"Steuererklaerung",     "Start/Image2",   "Start/Image4",
                        "Steuerzentrum/Image1", "Fimbo50/Image1", "Fimbo50/Image2",
                        "ArbWei/Image1",        "Autor/Image1",   "Voraus/Image1"};
    keys << support::content::exercisePictureKeys(circuits::exercisePages());
    for (const QString& key : keys)
        EXPECT_TRUE(picture(key).valid) << key.toStdString();
}

// Per task: what its three choices say, which are right (task 29's right answer is right for
// whoever knows the law it shows; task 30 has two), and what the "Richtig ist:" line of a "Falsch!"
// remark names.
struct TaskKey {
    int task;
    const char* choices[3];
    std::vector<int> right;
    const char* solution;
};

const TaskKey kKeys[] = {
    {1, {"Parallelschaltung", "verzweigter Stromkreis", "Reihenschaltung"}, {2}, "Reihenschaltung"},
    {2, {"Parallelschaltung", "unverzweigter Stromkreis", "Reihenschaltung"}, {0}, "Parallelschaltung"},
    {3, {"Gesamtspannung Uges", "Gesamtstromstärke Iges", "nichts – Schaltfehler"}, {2}, "fehlerhaft"},
    {4,
     {"Gesamtspannung Uges", "Gesamtstromstärke Iges", "nichts – Schaltfehler"},
     {0},
     "Gesamtspannung Uges"},
    {5,
     {"Teilspannung U1 an R1", "Stromstärke I1 durch R1", "nichts – Schaltfehler"},
     {0},
     "Teilspannung U1"},
    {6, {"Teilspannung U1 an R1", "Stromstärke I1 durch R1", "nichts – Schaltfehler"}, {2}, "fehlerhaft"},
    {7,
     {"Gesamtspannung Uges", "Gesamtstromstärke Iges", "nichts – Schaltfehler"},
     {1},
     "Gesamtstromstärke Iges"},
    {8, {"Gesamtspannung Uges", "Gesamtstromstärke Iges", "nichts – Schaltfehler"}, {2}, "fehlerhaft"},
    {9, {"Uges = U1 + U2", "Uges = U1 = U2", "Uges + U1 = U2"}, {0}, "Uges = U1 + U2"},
    {10, {"U1 = 11 V", "U1 = 241 V", "U1 = 219 V"}, {2}, "U1 = 219 V"},
    {11, {"U1 = U2 = 42 V", "U1 = U2 = 21 V", "U1 = U2 = 84 V"}, {1}, "U1 = U2 = 21 V"},
    {12, {"Iges = I1 + I2", "Iges = I1 = I2", "Iges + I1 = I2"}, {1}, "Iges = I1 = I2"},
    {13, {"I2 = 240 mA", "I2 = 120 mA", "I2 = 60 mA"}, {1}, "I2 = 120 mA"},
    {14, {"I1 = 50 mA", "I1 = 100 mA", "I1 = 200 mA"}, {1}, "I1 = 100 mA"},
    {15, {"Iges = 0,6 A", "Iges = 1,2 A", "Iges = 0,3 A"}, {0}, "Iges = 0,6 A"},
    {16, {"Stromstärke Iges", "Stromstärke I1", "nichts – Schaltfehler"}, {2}, "fehlerhaft"},
    {17, {"Stromstärke Iges", "Stromstärke I1", "nichts – Schaltfehler"}, {0}, "Gesamtstromstärke Iges"},
    {18, {"Stromstärke Iges", "Stromstärke I1", "Stromstärke I2"}, {1}, "Stromstärke I1"},
    {19, {"Stromstärke Iges", "Stromstärke I2", "nichts – Schaltfehler"}, {2}, "fehlerhaft"},
    {20, {"Stromstärke I1", "Stromstärke I2", "nichts – Schaltfehler"}, {1}, "Stromstärke I2"},
    {21,
     {"Messgerät 1 erzeugt einen Kurzschluss. Es muss ein Spannungsmesser sein.",
      "Messgerät 2 erzeugt einen Kurzschluss. Es muss ein Spannungsmesser sein.",
      "Messgerät 3 erzeugt einen Kurzschluss. Es muss ein Spannungsmesser sein."},
     {0},
     "Messgerät 1 muss ein Spannungsmesser sein."},
    {22, {"Messgerät 1", "Messgerät 2", "Messgerät 3"}, {1}, "Messgerät 2 muss ein Strommesser sein."},
    {23, {"Uges = U1 + U2", "Uges = U1 = U2", "Uges + U1 = U2"}, {1}, "Uges = U1 = U2"},
    {24, {"Iges = I1 + I2", "Iges = I1 = I2", "Iges + I1 = I2"}, {0}, "Iges = I1 + I2"},
    {25, {"Iges = 110 mA", "Iges = 20 mA", "Unmöglich: Der Strom ist überall gleich."}, {0}, "= 110 mA"},
    {26, {"Uges = 35 V", "Uges = 7 V", "Unmöglich: Die Spannung ist überall gleich."}, {2}, "nicht stimmen"},
    {27, {"Rges = R1 + R2", "Rges = R1 = R2", "Rges = R1 − R2"}, {0}, "Rges = R1 + R2"},
    {28, {"R2 = 33 Ω", "R2 = 12 Ω", "R2 = 9 Ω"}, {2}, "= 9 Ω"},
    {29, {"Rges = R1 + R2", "Rges = R1 = R2", "ein anderes Gesetz"}, {2}, "ein anderes Gesetz"},
    {30, {"Bild A", "Bild B", "Bild C"}, {0, 2}, "Bild A und Bild C"},
    {31, {"Rges = 600 Ω", "Rges = 144 Ω", "Rges = 120 Ω"}, {1}, "= 144 Ω"},
    {32, {"Rges = 1,49 kΩ", "Rges = 1,49 Ω", "Rges = 250 Ω"}, {2}, "= 250 Ω"},
    {33, {"in Reihe", "unverzweigt", "parallel"}, {2}, "parallel geschaltet"},
    {34,
     {"Reihenschaltung", "Parallelschaltung", "fehlerhaft, sie funktioniert nicht"},
     {0},
     "Reihenschaltung"},
    {35,
     {"Reihenschaltung", "Parallelschaltung", "fehlerhaft, sie funktioniert nicht"},
     {1},
     "Parallelschaltung"},
    {36,
     {"reine Parallelschaltung", "reine Reihenschaltung", "gemischte Schaltung"},
     {2},
     "gemischte Schaltung"},
    {37,
     {"Nein, 230 V sind zu viel.", "Ja, etwa 153 LEDs in Reihe", "Ja, etwa 153 LEDs parallel"},
     {1},
     "etwa 153 LEDs in Reihe"},
    {38,
     {"Sie leuchten weiter.", "Sie leuchten etwas heller.", "Sie gehen auch aus."},
     {2},
     "gehen auch aus"},
    {39, {"230 V", "3,8 V", "2,3 V"}, {1}, "≈ 3,8 V"},
    {40, {"größer als", "genauso groß wie", "kleiner als"}, {0}, "größer als jeder Teilwiderstand"},
};

// The question pictures count the tasks through the course; each choice says what the key says; an option's
// remark begins "Richtig!" exactly for the keyed options (task 29's says that the answer is right for whoever
// knows one of its laws), as the page's row calls it; a "Falsch!" remark ends with a "Richtig ist:" line that
// names the right answer.
TEST(FimboBContent, EachRemarkJudgesItsOptionsAsTheKeySays) {
    const auto& set = circuits::exercisePages();
    int checked = 0;
    for (const auto& row : set.rows) {
        const QString window = set.windowName(row.page);
        for (int t = 0; t < int(row.tasks.size()); ++t) {
            const int number = (row.page - 1) * 5 + t + 1;
            SCOPED_TRACE(QString("task %1").arg(number).toStdString());
            const TaskKey& key = kKeys[number - 1];
            ASSERT_EQ(key.task, number);
            const QStringList question =
                support::content::linesFromTop(picture(window + QString("/Image1_%1").arg(t)));
            ASSERT_FALSE(question.isEmpty());
            EXPECT_EQ(question.first().toStdString(), QString("Aufgabe %1:").arg(number).toStdString());
            ASSERT_EQ(row.tasks[t].options.size(), 3u);
            for (int i = 0; i < 3; ++i) {
                const QStringList choice = support::content::linesFromTop(
                    picture(window + QString("/Image%1_%2").arg(3 + t).arg(i)));
                EXPECT_EQ(choice.join(' ').toStdString(), key.choices[i]) << "choice " << i;
                const int r = kinds::remarkFor(row, t, i);
                const QStringList text =
                    support::content::linesFromTop(picture(window + QString("/Image2_%1").arg(r)));
                ASSERT_GE(text.size(), 2) << "remark " << r;
                const bool right = std::find(key.right.begin(), key.right.end(), i) != key.right.end();
                const bool onCondition = right && number == 29;
                if (onCondition)
                    EXPECT_TRUE(text.first().startsWith("Wenn du mindestens eine dieser Formeln kennst"))
                        << text.first().toStdString();
                else
                    EXPECT_EQ(text.first().toStdString(), right ? "Richtig!" : "Falsch!") << "option " << i;
                EXPECT_EQ(row.remarks[r].kind, onCondition ? kinds::RemarkKind::RightOnCondition
                                               : right     ? kinds::RemarkKind::Right
                                                           : kinds::RemarkKind::Wrong)
                    << "remark " << r;
                if (!right) {
                    const qsizetype last = text.lastIndexOf(QRegularExpression("Richtig ist: .*"));
                    ASSERT_GE(last, 1) << "remark " << r << ": " << text.join(" | ").toStdString();
                    EXPECT_TRUE(text.mid(last).join(' ').contains(QString::fromUtf8(key.solution)))
                        << "remark " << r << ": " << text.mid(last).join(' ').toStdString();
                }
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 40);
}

// On every page, whose answer frames differ from task to task on pages 5 to 8: a question picture lies left
// of its answer frame and above the remarks; a choice's text stays inside its frame and above the next
// option; a remark lies inside its backdrop, which ends above the button row, left of the button explanation
// and, where an answer frame reaches down beside it, left of that frame.
TEST(FimboBContent, QuestionsChoicesAndRemarksKeepOutOfEachOthersWay) {
    const auto& set = circuits::exercisePages();
    const double buttonRow = 7200 / 15.0;
    const double explanationLeft = 7440 / 15.0;
    const double remarkTop = 4680 / 15.0;
    for (const auto& row : set.rows) {
        const QString window = set.windowName(row.page);
        Harness h = support::fimbob();
        support::openFimbo(h, QString::number(row.page + 3));
        for (int t = 0; t < int(row.tasks.size()); ++t) {
            const std::string where = QString("%1 task %2").arg(window).arg(t + 1).toStdString();
            const QRectF image = px(h.control(QString("%1.Image1(%2)").arg(window).arg(t)).rect());
            const QRectF frame = px(h.control(QString("%1.Shape1(%2)").arg(window).arg(t)).rect());
            const Picture question = picture(window + QString("/Image1_%1").arg(t));
            EXPECT_LE(image.top() + question.size.height(), remarkTop) << where;
            for (const auto& item : question.items) {
                const QRectF box = item.box.translated(image.topLeft());
                EXPECT_FALSE(box.intersects(frame.adjusted(-8, -8, 8, 8)))
                    << where << ": " << item.text.toStdString();
            }
            const auto& task = row.tasks[t];
            const forms::Rect box = h.control(QString("%1.Frame1(%2)").arg(window).arg(t)).rect();
            for (int i = 0; i < 3; ++i) {
                const QString name = QString("%1.Image%2(%3)").arg(window).arg(3 + t).arg(i);
                const QRectF place = px(task.choices->places[i]);
                const double end = i < 2 ? task.optionPlaces[i + 1].top / 15.0 : box.height / 15.0 - 4;
                const Picture choice = picture(window + QString("/Image%1_%2").arg(3 + t).arg(i));
                EXPECT_LE(place.left() + choice.size.width(), box.width / 15.0 - 8) << name.toStdString();
                for (const auto& item : choice.items)
                    EXPECT_LE(place.top() + item.box.bottom(), end) << name.toStdString();
            }
        }
        for (int r = 0; r < int(row.remarks.size()); ++r) {
            const QRectF image = px(h.control(QString("%1.Image2(%2)").arg(window).arg(r)).rect());
            const QRectF back = px(h.control(QString("%1.Shape2(%2)").arg(window).arg(r)).rect());
            const std::string where = QString("%1 remark %2").arg(window).arg(r).toStdString();
            EXPECT_LE(back.bottom(), buttonRow) << where;
            EXPECT_LE(back.right(), explanationLeft) << where;
            const int task = row.remarks[r].task;
            const QRectF frame = px(h.control(QString("%1.Shape1(%2)").arg(window).arg(task)).rect());
            if (frame.bottom() > back.top()) {
                EXPECT_LT(back.right(), frame.left()) << where;
            }
            for (const auto& item : picture(window + QString("/Image2_%1").arg(r)).items)
                EXPECT_TRUE(back.adjusted(8, 8, -8, -8).contains(item.box.translated(image.topLeft())))
                    << where << ": " << item.text.toStdString();
        }
    }
}

// The final test: each task figure fills its green picture box, task 8's three pictures show the
// currents the protocol names them by, and the button explanation is there.
TEST(FimboBContent, FinalTestFiguresFillTheirBoxesAndTask8ShowsItsCurrents) {
    Harness h = support::fimbob();
    support::openFimbo(h, "12");
    for (int k = 0; k < 9; ++k) {
        const QRectF box = px(h.control(QString("Fimbo9.Picture1(%1)").arg(k)).rect());
        const Picture figure = picture(QString("Fimbo9/Picture1_%1").arg(k));
        ASSERT_TRUE(figure.valid) << k;
        EXPECT_EQ(figure.size, box.size()) << "figure " << k;
        ASSERT_EQ(figure.figureHashes.size(), 1u) << "figure " << k;
    }
    const char* const currents[] = {"I1", "I2", "Iges"};
    for (int i = 0; i < 3; ++i) {
        const QRectF place = px(h.control(QString("Fimbo9.Image3(%1)").arg(i)).rect());
        const Picture symbol = picture(QString("Fimbo9/Image3_%1").arg(i));
        EXPECT_EQ(support::content::linesFromTop(symbol), QStringList{currents[i]}) << i;
        EXPECT_LE(symbol.size.width(), place.width()) << i;
        EXPECT_LE(symbol.size.height(), place.height()) << i;
    }
    EXPECT_TRUE(picture("Fimbo9/Image1").valid);
}

} // namespace
