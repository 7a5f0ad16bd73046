#include "support/course_checks.h"

#include "forms/controls.h"
#include "shell/course_program.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

// The generic course checks on a made-up course of three pages and the shell's windows: they
// pass a sound course and name each fault of a broken one.
namespace {

shell::ProgramParams makeProbeParams(const char* chapter) {
    shell::ProgramParams p;
    p.program = "Probe";
    p.assetFolder = "probe";
    p.title = "Probekurs";
    p.subtitle = "";
    p.variant = shell::StartVariant::Page;
    p.startFileName = "StartProbe.txt";
    p.firstPage = "Seite1";
    p.closingPage = "Schluss";
    p.backTarget = "Seite3";
    p.chapters = {{0, chapter, "- Seite 1", "Seite1"}};
    return p;
}

const shell::ProgramParams& probeParams() {
    static const shell::ProgramParams params = makeProbeParams("Alles");
    return params;
}

struct ProbeRow {
    const char* form;
    const char* next;
    const char* prev;
    QString text;
    forms::Rect textPlace{360, 360, 4500, 285};
    bool border = false;
    // A task frame that the text lies in, its border drawn, and a solution's box with a border at
    // the given place in it, behind the text.
    std::optional<forms::Rect> frame{};
    std::optional<forms::Rect> solution{};
    // A contents tree shown on the page with one node under its root.
    QString node{};
};

class ProbePage : public forms::Form {
  public:
    ProbePage(shell::CourseProgram& program, ProbeRow row)
        : Form(program, row.form), p_(program), row_(row) {}

  protected:
    void design() override {
        setDesign(row_.form, 0x00FF8080, 11880, 7890);
        auto& next = add<forms::CommandButton>("Command1", {10920, 7200, 735, 375});
        next.setCaption(">");
        next.Click = [this] {
            if (p_.showForm(row_.next)) unload();
        };
        auto& prev = add<forms::CommandButton>("Command2", {10080, 7200, 735, 375});
        prev.setCaption("<<");
        prev.Click = [this] {
            if (p_.showForm(row_.prev)) unload();
        };
        forms::Frame* frame = nullptr;
        if (row_.frame) {
            frame = &add<forms::Frame>("Frame1", *row_.frame);
            frame->caption = "Aufgabe 1";
            frame->setFont({"Arial", 11.25});
            frame->setBackColor(0x00808080);
        }
        auto& text = add<forms::Label>("Label1", row_.textPlace, -1, frame);
        text.setCaption(row_.text);
        text.setFont({"Arial", 9});
        text.border = row_.border;
        text.alignment = forms::Align::Right;
        if (frame) text.setBackColor(0x00808080);
        if (!row_.node.isEmpty()) {
            auto& tree = add<forms::TreeView>("TreeView1", {360, 1200, 4500, 1500});
            tree.setFont({"Arial", 9.75});
            tree.addNode({}, "R", "Probekurs");
            tree.addNode("R", "K", row_.node);
            tree.setExpanded(1, true);
        }
        if (row_.solution) {
            auto& solution = add<forms::Label>("Label2", *row_.solution, -1, frame);
            solution.setCaption(" 184 J");
            solution.setFont({"Arial", 9});
            solution.border = true;
            solution.setBackColor(frame ? 0x00808080 : 0x00FF8080);
        }
    }

  private:
    shell::CourseProgram& p_;
    ProbeRow row_;
};

support::ProgramFactory probeCourse(std::vector<ProbeRow> rows,
                                    const shell::ProgramParams& params = probeParams()) {
    return [rows, &params](const QString& folder, forms::Services services) {
        auto p = std::make_unique<shell::CourseProgram>(params, folder, std::move(services));
        shell::registerShellForms(*p);
        for (const ProbeRow& row : rows)
            p->registerForm(row.form, [row](forms::Program& prog) {
                return std::make_unique<ProbePage>(static_cast<shell::CourseProgram&>(prog), row);
            });
        return p;
    };
}

std::vector<ProbeRow> soundRows() {
    return {{"Seite1", "Seite2", "Steuerzentrum", "Erste Seite"},
            {"Seite2", "Seite3", "Seite1", "Zweite Seite"},
            {"Seite3", "Schluss", "Seite2", "Dritte Seite"}};
}

TEST(CourseChecks, PassASoundCourse) {
    const auto course = probeCourse(soundRows());
    EXPECT_EQ(support::pageChainFaults(course), QStringList());
    EXPECT_EQ(support::missingWindowFaults(course), QStringList());
    EXPECT_EQ(support::textFitFaults(course), QStringList());
}

TEST(CourseChecks, NameAMissingNextPageAndTheDeadEndItMakes) {
    auto rows = soundRows();
    rows[1].next = "Seite4";
    const auto course = probeCourse(rows);
    EXPECT_EQ(support::missingWindowFaults(course),
              QStringList{"Seite2.Command1 opens Seite4, which the program lacks"});
    const QStringList chain = support::pageChainFaults(course);
    EXPECT_TRUE(chain.contains("the pages' buttons never lead from Seite1 to Schluss"))
        << chain.join('\n').toStdString();
    EXPECT_TRUE(chain.contains("Seite2 is a dead end: no button leads on towards Schluss"))
        << chain.join('\n').toStdString();
}

TEST(CourseChecks, NameAPageWhoseWayBackSkipsThePageBefore) {
    auto rows = soundRows();
    rows[2].prev = "Seite1";
    EXPECT_EQ(support::pageChainFaults(probeCourse(rows)),
              QStringList{"Seite3: no button leads back to the page before it"});
}

TEST(CourseChecks, NameAPageThatSkipsOneSoThatItsWayBackFails) {
    auto rows = soundRows();
    rows[0].next = "Seite3";
    const QStringList chain = support::pageChainFaults(probeCourse(rows));
    EXPECT_TRUE(chain.contains("Seite3: no button leads back to the page before it"))
        << chain.join('\n').toStdString();
}

// The closing page's way back may lead to the page before the last one, never further back.
TEST(CourseChecks, LetTheClosingPageLeadBackOnePageFurther) {
    static const shell::ProgramParams oneFurther = [] {
        shell::ProgramParams p = makeProbeParams("Alles");
        p.backTarget = "Seite2";
        return p;
    }();
    EXPECT_EQ(support::pageChainFaults(probeCourse(soundRows(), oneFurther)), QStringList());
    static const shell::ProgramParams twoFurther = [] {
        shell::ProgramParams p = makeProbeParams("Alles");
        p.backTarget = "Seite1";
        return p;
    }();
    EXPECT_EQ(support::pageChainFaults(probeCourse(soundRows(), twoFurther)),
              QStringList{"Schluss: no button leads back to the page before it"});
}

// The texts that do not fit, each in the label's own font (Arial 9 on this machine: 12 px).
TEST(CourseChecks, NameEveryTextThatDoesNotFitItsBox) {
    auto rows = soundRows();
    // A solution too wide for its box: the number takes its unit along onto a second line, which
    // the box does not hold.
    rows[0].text = " R = 3,44 Ohm";
    rows[0].textPlace = {360, 360, 1215, 285};
    rows[0].border = true;
    // A word wider than its box.
    rows[1].text = "Widerstandsmessung";
    rows[1].textPlace = {360, 360, 900, 600};
    // Three lines in a box of one.
    rows[2].text = "Ein Text, der auf drei Zeilen umbricht, weil er lang ist.";
    rows[2].textPlace = {360, 360, 2000, 285};
    const QStringList faults = support::textFitFaults(probeCourse(rows));
    ASSERT_EQ(faults.size(), 3) << faults.join('\n').toStdString();
    EXPECT_TRUE(faults[0].startsWith("Seite1.Label1 ")) << faults[0].toStdString();
    EXPECT_TRUE(faults[0].contains("laid out as \"R = | 3,44 Ohm\"): 2 lines need"))
        << faults[0].toStdString();
    EXPECT_TRUE(faults[1].startsWith("Seite2.Label1 ")) << faults[1].toStdString();
    EXPECT_TRUE(faults[1].contains("the word \"Widerstandsmessung\"")) << faults[1].toStdString();
    EXPECT_TRUE(faults[2].startsWith("Seite3.Label1 ")) << faults[2].toStdString();
    EXPECT_TRUE(faults[2].contains("3 lines")) << faults[2].toStdString();

    // The same solution in a box just wide enough stays on one line.
    rows = soundRows();
    rows[0].text = " R = 3,44 Ohm";
    rows[0].textPlace = {360, 360, 1275, 285};
    rows[0].border = true;
    EXPECT_EQ(support::textFitFaults(probeCourse(rows)), QStringList());
}

TEST(CourseChecks, NameAChapterWhoseCaptionIsWiderThanItsOption) {
    static const shell::ProgramParams params = makeProbeParams(
        "Ein Kapitel mit einem Namen, der viel zu lang für die Zeile seiner Option im Steuerzentrum ist");
    const QStringList faults = support::textFitFaults(probeCourse(soundRows(), params));
    ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
    EXPECT_TRUE(faults[0].startsWith("Steuerzentrum.Option1(0) ")) << faults[0].toStdString();
}

TEST(CourseChecks, NameATextThatRunsUnderAButton) {
    auto rows = soundRows();
    rows[1].textPlace = {8000, 7200, 2500, 285}; // right-aligned into "<<"
    const QStringList faults = support::textFitFaults(probeCourse(rows));
    ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
    EXPECT_TRUE(faults[0].startsWith("Seite2.Label1 line \"Zweite Seite\" runs under Command2"))
        << faults[0].toStdString();
}

// A word broken by a hyphen and a run of blanks ends its line on screen, whatever the font.
TEST(CourseChecks, NameABrokenWordWhoseHyphenStandsInMidLine) {
    const QString caption = "Länge und Quer-     schnittsfläche verdoppelt";
    const forms::FontSpec font{"Arial", 9};
    const QRect wide(0, 0, 300, 40);
    // Wrapped as the text stands, the hyphen falls in mid-line.
    const QString fault = support::brokenWordFault(caption, caption, font, nullptr, wide);
    EXPECT_TRUE(fault.contains("\"Quer-\" stands in mid-line")) << fault.toStdString();
    EXPECT_EQ(
        support::brokenWordFault(caption, "Länge und Quer-\nschnittsfläche verdoppelt", font, nullptr, wide),
        QString());
    // One blank before the lower-case rest breaks a word too; a hyphen before "und" does not.
    const QString halb = "in Halb- leitern, in Reihen- und Parallelschaltung";
    const QString halbFault = support::brokenWordFault(halb, halb, font, nullptr, wide);
    EXPECT_TRUE(halbFault.contains("\"Halb-\" stands in mid-line")) << halbFault.toStdString();
    EXPECT_FALSE(halbFault.contains("\"Reihen-\"")) << halbFault.toStdString();

    // A label draws it so: the hyphen ends the first line, in a wide box and in a narrow one.
    for (const forms::Rect place : {forms::Rect{360, 360, 4500, 600}, forms::Rect{360, 360, 1500, 900}}) {
        auto rows = soundRows();
        rows[0].text = caption;
        rows[0].textPlace = place;
        rows[1].text = halb;
        rows[1].textPlace = place;
        EXPECT_EQ(support::textFitFaults(probeCourse(rows)), QStringList()) << place.width;
    }
}

// A line that ends inside a number and its unit, a unit with a slash, an ordinal and its noun or an
// abbreviation and its number is named where the text wraps as it stands; a label draws the same
// text in the same box without such a break and keeps its caption as it is written.
TEST(CourseChecks, NameALineBreakInsideANumberAUnitOrAnOrdinal) {
    const forms::FontSpec font{"Arial", 9};
    const QFontMetricsF fm(forms::qtFont(font));
    const struct {
        QString text;
        QString head;  // the first line, wrapped as the text stands
        QString fault; // what the check names then
        QString whole; // what a line of the label holds whole
    } cases[] = {
        {"Die Rakete wird mit 22m/s² beschleunigt.", "Die Rakete wird mit 22m/",
         "\"22m/\" | \"s²\" parts a unit with a slash", "22m/s² beschleunigt."},
        {"Er fährt mit 100 km/h weiter.", "Er fährt mit 100 km/", "\"km/\" | \"h\" parts a unit with a slash",
         "100 km/h weiter."},
        {"Ein Stein (Masse: 48,5 t) fällt.", "Ein Stein (Masse: 48,5",
         "\"48,5\" | \"t)\" parts a number from the word after it", "48,5 t) fällt."},
        {"Die Kraft beträgt 1 067 kN.", "Die Kraft beträgt 1",
         "\"1\" | \"067\" parts a number's digit groups", "1 067 kN."},
        {"Wie schnell ist der Stein von Aufg. 3 beim Aufprall?", "Wie schnell ist der Stein von Aufg.",
         "\"Aufg.\" | \"3\" parts an abbreviation from its number", "Aufg. 3 beim Aufprall?"},
        {"Wo wird im   2. Takt Luft verdichtet?", "Wo wird im   2.",
         "\"2.\" | \"Takt\" parts an ordinal from its noun", "2. Takt Luft"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const int width = int(std::ceil(fm.horizontalAdvance(c.head))) + 3;
        const QString fault = support::lineBreakFault(c.text, font, nullptr, QRect(0, 0, width, 100));
        EXPECT_TRUE(fault.contains(c.fault)) << fault.toStdString();

        auto rows = soundRows();
        rows[0].text = c.text;
        rows[0].textPlace = {360, 360, width * 15, 900};
        support::Harness h(probeCourse(rows));
        h.start();
        h.program().run([&] { h.program().form("Seite1").show(); });
        auto& label = static_cast<forms::Label&>(h.control("Seite1.Label1"));
        EXPECT_EQ(label.caption(), c.text);
        EXPECT_EQ(support::lineBreakFault(label).toStdString(), "");
        const QStringList lines = support::drawnLines(label);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
            return l.startsWith(c.whole);
        })) << lines.join(" | ").toStdString();
    }

    // Breaks that the text makes itself, or that part no number: the end of its own line, a run of
    // blanks, a hyphen.
    const struct {
        QString text, head;
    } own[] = {{"Runde auf 1\nStelle genau.", "Runde auf 1 Stelle genau."},
               {"Runde auf 1     Stelle genau.", "Runde auf 1"},
               {"Ein Zweitakt-Ottomotor läuft.", "Ein Zweitakt-"}};
    for (const auto& c : own) {
        const int width = int(std::ceil(fm.horizontalAdvance(c.head))) + 3;
        const QString fault = support::lineBreakFault(c.text, font, nullptr, QRect(0, 0, width, 100));
        EXPECT_EQ(fault.toStdString(), "") << c.text.toStdString();
    }
}

// A control over part of a label with a border leaves a cut strip of the label around it, even
// where no line of its text runs under the control.
TEST(CourseChecks, NameALabelThatAButtonCoversInPart) {
    auto rows = soundRows();
    rows[1].textPlace = {9400, 6900, 1200, 400}; // its lower edge under "<<"
    rows[1].border = true;
    const QStringList faults = support::textFitFaults(probeCourse(rows));
    ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
    EXPECT_TRUE(faults[0].startsWith("Seite2.Label1 is partly covered by Command2"))
        << faults[0].toStdString();
}

// A task text in a frame, broken at its hyphens into four lines: in a box that runs past the frame's
// lower border only what lies inside the border shows, however tall the box. The box over the border
// is named too, and a text box in front of a solution's box cuts a strip off it.
TEST(CourseChecks, NameATextThatRunsOutBelowItsFrameAndBoxesDrawnOverBorders) {
    const QString task = "Welche Leitungsart entsteht in Halb- leitern, wenn Atome mit größerer An- zahl an "
                         "Außenelektronen eingebaut werden?";
    auto rows = soundRows();
    rows[0].text = task;
    rows[0].frame = forms::Rect{480, 960, 6975, 1245};
    rows[0].textPlace = {120, 600, 3375, 855}; // down to 1455 twips in a frame of 1245
    rows[1].text = "Welche kinetische Energie besitzt der Stein?";
    rows[1].frame = forms::Rect{480, 960, 6975, 1215};
    rows[1].textPlace = {120, 330, 4575, 855};
    rows[1].solution = forms::Rect{4680, 600, 1215, 285}; // 15 twips under the text's box
    rows[2].text = "Richtig";
    rows[2].frame = forms::Rect{480, 960, 6975, 1245};
    rows[2].textPlace = {6360, 240, 615, 255}; // ends on the frame's right edge
    const QStringList faults = support::textFitFaults(probeCourse(rows));
    ASSERT_EQ(faults.size(), 3) << faults.join('\n').toStdString();
    EXPECT_TRUE(faults[0].startsWith("Seite1.Label1 ")) << faults[0].toStdString();
    EXPECT_TRUE(faults[0].contains("4 lines need")) << faults[0].toStdString();
    EXPECT_TRUE(faults[0].contains("px of the box show inside its frame")) << faults[0].toStdString();
    EXPECT_TRUE(faults[1].startsWith("Seite2.Label2 is partly covered by Label1, which lies in front of it"))
        << faults[1].toStdString();
    EXPECT_TRUE(faults[2].startsWith("Seite3.Label1 ")) << faults[2].toStdString();
    EXPECT_TRUE(faults[2].contains("is drawn over the right border of Frame1")) << faults[2].toStdString();

    // The same four lines in a box that ends inside the frame fit; nothing lies over a border.
    rows[0].textPlace = {120, 270, 3375, 945};
    rows[1].textPlace = {120, 330, 4455, 855};
    rows[2].textPlace = {6240, 240, 615, 255};
    EXPECT_EQ(support::textFitFaults(probeCourse(rows)), QStringList());
}

// A node wider than its tree is read whole by scrolling sideways; a tree that cut it short would
// be named with the node.
TEST(CourseChecks, NameATreeThatCutsANodeShort) {
    const QString node =
        "Kraftumformende Einrichtungen (Rollen, Hebel, geneigte Ebene) und Goldene Regel der "
        "Mechanik (S. 9 / 10 / 11 / 12 / 13)";
    auto rows = soundRows();
    rows[0].node = node;
    const auto course = probeCourse(rows);
    EXPECT_EQ(support::textFitFaults(course), QStringList());

    support::Harness h(course);
    h.start();
    h.program().run([&] { h.program().form("Seite1").show(); });
    auto& tree = static_cast<forms::TreeView&>(h.control("Seite1.TreeView1"));
    auto* view = static_cast<QTreeView*>(tree.widget());
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);
    view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    const QString fault = support::treeFitFault(tree);
    EXPECT_TRUE(fault.startsWith("cannot show its nodes whole: \"" + node + "\"")) << fault.toStdString();
}

shell::ProgramParams twoChapters(int firstBlanks, int secondBlanks) {
    shell::ProgramParams p = makeProbeParams("Alles");
    p.chapters = {{0, "Alles", "- Seite 1", "Seite1", firstBlanks},
                  {1, "Ein langer Name eines Kapitels", "- Seite 14", "Seite2", secondBlanks}};
    return p;
}

// A control centre of its own, whose chapter captions are written out as they stand.
class ProbeCentre : public forms::Form {
  public:
    ProbeCentre(forms::Program& program, QStringList captions)
        : Form(program, "Steuerzentrum"), captions_(std::move(captions)) {}

  protected:
    void design() override {
        setDesign("Probekurs", 0x00C0FFC0, 11880, 8175);
        auto& frame = add<forms::Frame>("Frame1", {1920, 2160, 7800, 2655});
        for (int i = 0; i < int(captions_.size()); ++i)
            add<forms::OptionButton>("Option1", {120, 480 + 360 * i, 7560, 255}, i, &frame).caption =
                captions_[i];
    }

  private:
    QStringList captions_;
};

support::ProgramFactory probeCentre(const QStringList& captions, const shell::ProgramParams& params) {
    const support::ProgramFactory course = probeCourse(soundRows(), params);
    return [course, captions](const QString& folder, forms::Services services) {
        auto p = course(folder, std::move(services));
        p->registerForm("Steuerzentrum", [captions](forms::Program& prog) {
            return std::make_unique<ProbeCentre>(prog, captions);
        });
        return p;
    };
}

TEST(CourseChecks, NamePageReferencesOutOfOneColumn) {
    static const shell::ProgramParams leftToUs = twoChapters(-1, -1);
    // The same run after names of different widths puts the references at different places.
    const QStringList faults = support::chapterColumnFaults(
        probeCentre({forms::spaced("Alles", 40, "- Seite 1"),
                     forms::spaced("Ein langer Name eines Kapitels", 40, "- Seite 14")},
                    leftToUs));
    ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
    EXPECT_TRUE(faults[0].startsWith("the page references do not stand in one column"))
        << faults[0].toStdString();
    // Two blanks are no run: the reference follows the name.
    EXPECT_EQ(support::chapterColumnFaults(
                  probeCentre({forms::spaced("Alles", 60, "- Seite 1"),
                               forms::spaced("Ein langer Name eines Kapitels", 2, "- Seite 14")},
                              leftToUs)),
              QStringList{
                  "Option1(1) \"Ein langer Name eines Kapitels  - Seite 14\" has no run of blanks before its "
                  "page reference"});
    // The shell's control centre chooses the runs left to it so that they stand in one column,
    // also beside a run that the program gives.
    EXPECT_EQ(support::chapterColumnFaults(probeCourse(soundRows(), leftToUs)), QStringList());
    static const shell::ProgramParams oneGiven = twoChapters(60, -1);
    EXPECT_EQ(support::chapterColumnFaults(probeCourse(soundRows(), oneGiven)), QStringList());
}

// A blank without a border shows none, not even one that the picture under it draws.
TEST(CourseChecks, NameAFrameThatAPictureDrawsRoundABorderlessBox) {
    const QByteArray framed =
        "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='60'>"
        "<rect x='0' y='0' width='200' height='60' fill='#fffbea'/>"
        "<rect x='59' y='8' width='62' height='22' fill='#ffffff' stroke='#7f7f7f'/></svg>";
    const QString fault = support::frameUnderBoxFault(framed, QRect(59, 8, 62, 22));
    EXPECT_TRUE(fault.startsWith("the picture draws a frame (stroke #7f7f7f) at 59,8 62 x 22 px"))
        << fault.toStdString();
    // The same white field without its line, or a frame elsewhere, is no fault.
    QByteArray plain = framed;
    plain.replace(" stroke='#7f7f7f'", "");
    EXPECT_EQ(support::frameUnderBoxFault(plain, QRect(59, 8, 62, 22)), QString());
    EXPECT_EQ(support::frameUnderBoxFault(framed, QRect(130, 8, 62, 22)), QString());
    QByteArray dashed = framed;
    dashed.replace(" stroke='#7f7f7f'", " stroke='#c00000' stroke-dasharray='3,2'");
    EXPECT_EQ(support::frameUnderBoxFault(dashed, QRect(59, 8, 62, 22)), QString());
}

} // namespace
