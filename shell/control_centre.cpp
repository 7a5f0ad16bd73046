#include "control_centre.h"
#include "forms/palette.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

using namespace forms;

namespace shell {

namespace {

// Room that an option button keeps left of its caption for the round indicator, in pixels.
int indicatorRoom() {
    QStyleOptionButton opt;
    return QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt) + 8;
}

// The run of blanks after each chapter's first line that puts every page reference at one left
// edge in the options' font: as far right as the narrowest option lets the widest reference
// stand. A chapter whose blanks are given keeps them, and the others join the column that those
// make (the middle of the places where they put their references).
std::vector<int> chapterBlanks(const std::vector<Chapter>& chapters, const std::vector<int>& widths) {
    const QFontMetricsF fm(qtFont(FontSpec{}));
    const qreal blank = fm.horizontalAdvance(QLatin1Char(' '));
    auto head = [&](const Chapter& c) {
        return fm.horizontalAdvance(QString::fromUtf8(c.name).section('\n', 0, 0));
    };
    qreal column = 1e9;
    for (size_t i = 0; i < chapters.size(); ++i)
        column =
            std::min(column, px(widths[i]) - indicatorRoom() - fm.horizontalAdvance(chapters[i].pageRef));
    std::vector<qreal> given;
    for (const auto& c : chapters)
        if (c.blanks >= 0) given.push_back(head(c) + c.blanks * blank);
    if (!given.empty()) {
        std::sort(given.begin(), given.end());
        column = std::min(column, given[given.size() / 2]);
    }
    std::vector<int> out;
    for (const auto& c : chapters)
        out.push_back(c.blanks >= 0 ? c.blanks : std::max(3, int(std::lround((column - head(c)) / blank))));
    return out;
}

} // namespace

ControlCentre::ControlCentre(CourseProgram& program) : Form(program, "Steuerzentrum"), p_(program) {}

void ControlCentre::design() {
    const ProgramParams& pp = p_.params();
    const QString title = QString::fromUtf8(pp.title);
    const QString caption =
        pp.controlCentreBlanks < 0 ? title : spaced(title, pp.controlCentreBlanks, "Steuerzentrum");
    setDesign(caption, palette::kLightGreen, 11880, 8175, pp.controlCentreMaximized, BorderStyle::Sizable);

    const int n = int(pp.chapters.size());
    const int step = 360;
    const int twoLineStep = 600;
    // The frame ends 120 below its last option: an option is 255 high, or 495 on two lines, and
    // each row takes 105 more than its option.
    int rows = 0;
    for (const auto& c : pp.chapters)
        rows += QString::fromUtf8(c.name).contains('\n') ? twoLineStep : step;
    const int frameHeight = std::max(2655, 480 + rows - (step - 255) + 120);
    // Many chapters, or a chapter name too long for the narrow buttons, take the wide frame.
    bool longName = false;
    for (const auto& c : pp.chapters)
        longName = longName || QString::fromUtf8(c.name).section('\n', 0, 0).size() > 40;
    const bool wide = n > 6 || longName;
    const int frameWidth = wide ? 7800 : 4920;
    const int frameLeft = wide ? 1920 : 3360;

    auto& frame = add<Frame>("Frame1", {frameLeft, 2160, frameWidth, frameHeight});
    frame.caption = QString::fromUtf8(pp.frameTitle ? pp.frameTitle : pp.title);
    frame.setBackColor(palette::kLightOrange);
    frame.setForeColor(palette::kMagenta);
    frame.setFont({"Arial", 14.25});

    std::vector<int> widths;
    for (const auto& c : pp.chapters)
        widths.push_back(wide ? frameWidth - 240 : (c.index - pp.chapters.front().index < 2 ? 4500 : 4560));
    const std::vector<int> runs = chapterBlanks(pp.chapters, widths);
    int top = 480;
    for (size_t i = 0; i < pp.chapters.size(); ++i) {
        const Chapter& c = pp.chapters[i];
        const QString name = QString::fromUtf8(c.name);
        const bool two = name.contains('\n');
        auto& o = add<OptionButton>("Option1", {120, top, widths[i], two ? 495 : 255}, c.index, &frame);
        const QString first = name.section('\n', 0, 0);
        const int blanks = runs[i];
        o.caption = two ? spaced(first, blanks, c.pageRef) + "\n" + name.section('\n', 1)
                        : spaced(name, blanks, c.pageRef);
        o.setBackColor(palette::kLightOrange);
        o.tabIndex = 10 + c.index;
        const QString target = c.opens;
        o.Click = [this, target] { p_.moveTo(*this, target); };
        top += two ? twoLineStep : step;
    }

    auto& start = add<CommandButton>("Command2", {9240, 7440, 2175, 375});
    start.setCaption("Lernprogramm-Start");
    start.setFont({"Arial", 9.75, true});
    start.setBackColor(palette::kLightGrey);
    start.tabIndex = 0;
    start.Click = [this] { p_.moveTo(*this, p_.params().firstPage); };

    auto& l1 = add<Label>("Label1", {840, 240, 10695, 1335});
    l1.setCaption("Wo möchtest du starten?");
    l1.setFont({"Times New Roman", 36, false, true});
    l1.setForeColor(palette::kRed);
    l1.alignment = Align::Center;
    l1.transparent = true;

    auto& i1 = add<Image>("Image1", {1680, 1320, 9075, 765});
    i1.picture = QString::fromUtf8(pp.assetFolder) + "/Steuerzentrum/Image1";
    i1.role = "Hinweis: mit „Lernprogramm-Start“ am Anfang beginnen oder ein Thema anklicken";

    // The backdrop grows with the chapter frame but stops above "Lernprogramm-Start".
    const int backdropHeight = std::min(std::max(3975, frameHeight + 1320), start.rect().top - 120 - 1200);
    auto& s1 = add<Shape>("Shape1", {1440, 1200, 8460, backdropHeight});
    s1.filled = true;
    s1.fillColor = palette::kLightOrange;

    auto& s2 = add<Shape>("Shape2", {240, 120, 11535, 7980});
    s2.borderColor = palette::kBlue;
}

void ControlCentre::Form_Activate() {
    for (const auto& c : p_.params().chapters)
        ctl<OptionButton>("Option1", c.index).setValue(false);
    if (p_.params().controlCentreResetsPoints) {
        p_.vars.SeitenPkt = 0;
        p_.vars.SeitenAnz = 0;
    }
}

} // namespace shell
