#include "lantur_harness.h"
#include "support/content_checks.h"
#include "support/course_checks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using support::content::Course;

Course lanturContent() {
    return Course{.pictures = ":/assets/friction",
                  .sourceFolder = LP_SOURCE_DIR "/assets/friction",
                  .taskPages = nullptr,
                  .buttonRowTop = 7320,
                  .textSizes = {9, 13, 14}};
}

// Both texts with gaps, the explanation and the shell's pictures are made from their sources as
// they stand and keep their lines 8 px inside their boxes.
TEST(LanturContent, TextPicturesAreMadeFromTheirSourcesAndFit) {
    const QStringList faults = support::content::textPictureFaults(lanturContent());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every picture a window of the program names is there and no larger than its control.
TEST(LanturContent, EveryPictureIsThere) {
    const support::PictureCount count = support::pictureCount(friction::makeLantur);
    EXPECT_GT(count.total, 0);
    support::expectNoFaults(count.missing);
    support::expectNoFaults(count.cut);
}

// Each blank of a fill-in page lies inside the white field that its text picture leaves for it,
// the fields taken in reading order: line by line, left to right.
TEST(LanturContent, EveryBlankLiesInItsGap) {
    support::Harness h = support::lantur();
    h.start();
    for (const QString page : {"Reib1", "Reib2"}) {
        QFile svg(":/assets/friction/" + page + "/Image1.svg");
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString text = QString::fromUtf8(svg.readAll());
        static const QRegularExpression field(
            "<rect x='(-?[0-9.]+)' y='([0-9.]+)' width='([0-9.]+)' height='([0-9.]+)' fill='#ffffff'");
        std::vector<QRectF> fields;
        for (auto m = field.globalMatch(text); m.hasNext();) {
            const auto f = m.next();
            fields.emplace_back(f.captured(1).toDouble(), f.captured(2).toDouble(), f.captured(3).toDouble(),
                                f.captured(4).toDouble());
        }
        std::sort(fields.begin(), fields.end(), [](const QRectF& a, const QRectF& b) {
            return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
        });
        ASSERT_EQ(fields.size(), 14u) << page.toStdString();
        forms::Form& form = h.program().form(page);
        const forms::Rect picture = form.find("Image1")->rect();
        for (int k = 0; k < 14; ++k) {
            const forms::Rect b = form.find("Text1", k)->rect();
            const QRectF blank((b.left - picture.left) / 15.0, (b.top - picture.top) / 15.0, b.width / 15.0,
                               b.height / 15.0);
            EXPECT_TRUE(fields[std::size_t(k)].contains(blank)) << page.toStdString() << " blank " << k;
        }
        h.program().run([&] { form.unload(); });
    }
}

// The text of page 2 never names the word of its blank 8 (the tyres' material) or of its blank 10
// (what gives a locomotive its large friction) outside that blank, so no sentence of the paragraph
// gives either away: the comparison of lorry and locomotive speaks of equal mass.
TEST(LanturContent, Reib2NamesGummiAndGewichtOnlyInTheirBlanks) {
    const auto picture = support::content::readPicture(":/assets/friction/Reib2/Image1.svg");
    ASSERT_TRUE(picture.valid);
    QStringList lines;
    for (const auto& item : picture.items)
        lines << item.text;
    const QString text = lines.join(' ');
    EXPECT_TRUE(text.contains("Die Reifen sind aus")) << lines.join('\n').toStdString();
    EXPECT_TRUE(text.contains("Bei gleicher Masse ist die Reibung zwischen den Rädern eines Lastwagens"))
        << lines.join('\n').toStdString();
    for (const QString word : {"Gummi", "Gewicht"})
        EXPECT_FALSE(text.contains(word, Qt::CaseInsensitive)) << word.toStdString() << '\n'
                                                               << lines.join('\n').toStdString();
}

// Not a check: saves pictures of both fill-in pages empty, half and fully filled and with each
// notice, of the final test and of the shell's windows (the folder in LP_SHOTS, /tmp/lantur-pages
// by default). Run with --gtest_also_run_disabled_tests --gtest_filter='*PageShots'.
TEST(LanturContent, DISABLED_PageShots) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/lantur-pages");
    QDir().mkpath(folder);
    support::Harness h = support::lantur();
    h.start();
    auto save = [&](const QString& window, const QString& name) {
        QCoreApplication::processEvents();
        h.program().form(window).window()->grab().save(QString("%1/%2%3.png").arg(folder, window, name));
    };
    save("Start", "");
    h.click("Start.Command1");
    for (const QString page : {"Reib1", "Reib2"}) {
        if (page == "Reib2") h.click("Reib1.Command4");
        save(page, "_empty");
        support::fill(h, page, 0, 2);
        support::clickWord(h, page, page == "Reib1" ? "Gewicht" : "Gummi");
        save(page, "_notice");
        support::fill(h, page, 3, 6);
        save(page, "_half");
        support::fill(h, page, 7, 13);
        save(page, "_full");
    }
    h.click("Reib2.Command2");
    h.advance(10000);
    save("Reib1", "_hint");
    h.click("Reib1.Command4");
    support::fill(h, "Reib2", 0, 2);
    support::clickWord(h, "Reib2", "geringer");
    save("Reib2", "_notice4");
    h.menu("Reib2.mnuSteuer");
    save("Reib2", "_explanation");
    h.menu("Reib2.mnuSteuer");
    h.click("Reib2.Command3");
    save("Reib2", "_quit");
    h.click("Reib2.Command4");
    save("Reib3", "");
    // Every task answered wrong once and then right: each task's text, options and verdicts show.
    for (const int right : {0, 5, 8, 14, 17}) {
        h.click(QString("Reib3.Option1(%1)").arg(right + (right % 4 == 0 ? 1 : -1)));
        h.click(QString("Reib3.Option1(%1)").arg(right));
    }
    save("Reib3", "_first5");
    h.advance(3000);
    for (const int right : {20, 25, 29, 32, 38}) {
        h.click(QString("Reib3.Option1(%1)").arg(right + (right % 4 == 0 ? 1 : -1)));
        h.click(QString("Reib3.Option1(%1)").arg(right));
    }
    save("Reib3", "_last5");
    h.answer(forms::MsgResult::Yes);
    h.click("Reib3.Command5");
    save("ReibZens", "");
    h.click("ReibZens.Command1");
    save("Reib3", "_grade");
    for (const char* menu : {"mnuAWeise", "mnuAutor", "mnuVoraus"}) {
        h.menu(QString("Reib3.") + menu);
        save(h.activeForm(), "");
        h.click(h.activeForm() + ".Command1");
    }
    h.program().run(
        [&] { h.program().form("Reib3").ctl<forms::CommandButton>("Command1").setEnabled(true); });
    h.click("Reib3.Command1");
    save("Reib50", "");
}

} // namespace
