// What lies in front of what, read off a real X server's screen: where two shown controls meet,
// every pixel that the front one draws is on the screen as it draws it, and the one behind stays
// shown around it. Runs its own application object on that server, so it is a test program of its
// own.

#include "circuits/fimbob_harness.h"
#include "courses/electricity/amvic.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "resistance/nurbo_harness.h"
#include "support/harness.h"
#include "support/x_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

using support::Harness;

QRect pxRect(const forms::Rect& r) {
    return QRect(r.left / 15, r.top / 15, r.width / 15, r.height / 15);
}

// The screen's pixels of `area`, given in the client pixels of `c`'s container, once the window
// is on the screen; an empty image when the screen does not give them.
QImage screenOf(const forms::Control& c, const QRect& area) {
    QWidget* container = c.form().widgetFor(c.container());
    if (QWindow* window = container->window()->windowHandle()) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // A busy server may answer before it has drawn what was asked or give a short image: look again.
    for (int attempt = 0; attempt < 20; ++attempt) {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(40);
        }
        const QPoint at = container->mapToGlobal(area.topLeft());
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, at.x(), at.y(), area.width(), area.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        if (shot.size() == area.size()) return shot;
    }
    ADD_FAILURE() << "the screen gave no image of " << area.width() << " x " << area.height() << " px";
    return {};
}

struct Stacking {
    int frontInk = 0;   // pixels of the shared area that the front control draws
    int frontShown = 0; // of those, the ones the screen shows as the front control draws them
    int covered = 0;    // of those, the ones the screen shows as the other control draws them
    int behindInk = 0;  // pixels of the shared area that the control behind draws
};

// Where `front` and `behind` meet: the screen with both shown, with each alone and with neither.
// Both are shown again afterwards.
Stacking stacking(Harness& h, const QString& front, const QString& behind) {
    forms::Control& f = h.control(front);
    forms::Control& b = h.control(behind);
    EXPECT_TRUE(f.shownOnScreen()) << front.toStdString();
    EXPECT_TRUE(b.shownOnScreen()) << behind.toStdString();
    EXPECT_EQ(f.container(), b.container());
    const QRect area = pxRect(f.rect()).intersected(pxRect(b.rect()));
    EXPECT_FALSE(area.isEmpty()) << front.toStdString() << " does not meet " << behind.toStdString();
    if (area.isEmpty()) return {};
    // Hiding a control can take the focus from it, which changes how it draws: the focus goes back
    // before each look.
    QWidget* focus = QApplication::focusWidget();
    auto look = [&] {
        if (focus) focus->setFocus();
        return screenOf(f, area);
    };
    const QImage both = look();
    f.setVisible(false);
    const QImage behindOnly = look();
    b.setVisible(false);
    const QImage neither = look();
    f.setVisible(true);
    const QImage frontOnly = look();
    b.setVisible(true);
    if (!qEnvironmentVariableIsEmpty("LP_STACK_DEBUG")) {
        const QString d = qEnvironmentVariable("LP_STACK_DEBUG") + "/" + front + "_" + behind;
        both.save(d + "_both.png");
        frontOnly.save(d + "_front.png");
        behindOnly.save(d + "_behind.png");
        neither.save(d + "_neither.png");
    }
    Stacking s;
    for (const QImage* shot : {&both, &behindOnly, &neither, &frontOnly})
        if (shot->size() != area.size()) return s;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            if (behindOnly.pixel(x, y) != neither.pixel(x, y)) ++s.behindInk;
            if (frontOnly.pixel(x, y) == neither.pixel(x, y)) continue;
            ++s.frontInk;
            // A pixel at the edge of what a transparent picture draws mixes with what lies behind
            // it and matches neither alone.
            if (both.pixel(x, y) == frontOnly.pixel(x, y))
                ++s.frontShown;
            else if (both.pixel(x, y) == behindOnly.pixel(x, y))
                ++s.covered;
        }
    return s;
}

// `front` drawn whole over `behind`; `inkMeets`: the two draw into some of the same pixels, so that
// the screen shows which one lies in front.
void expectInFront(Harness& h, const QString& front, const QString& behind, bool inkMeets = true) {
    SCOPED_TRACE((front + " over " + behind).toStdString());
    const Stacking s = stacking(h, front, behind);
    if (inkMeets) {
        EXPECT_GT(s.behindInk, 0);
    }
    EXPECT_GT(s.frontInk, 0);
    EXPECT_EQ(s.covered, 0);
    EXPECT_GT(s.frontShown, s.frontInk * 3 / 4);
}

// The backdrop of the first help of `page`'s menus that meets the button explanation.
QString helpUnderTheExplanation(Harness& h, const QString& page) {
    const QRect explanation = pxRect(h.control(page + ".Image7").rect());
    for (const char* item : {"mnuTippa", "mnuTippb", "mnuTippc", "mnuLoea", "mnuLoeb", "mnuLoec", "mnuVora",
                             "mnuVorb", "mnuVorc"}) {
        const forms::Menu* m = h.program().form(page).menu(item);
        if (!m || !m->enabled()) continue;
        h.menu(page + "." + item);
        for (const auto& c : h.program().form(page).controls())
            if (c->visible() && (c->name() == "Shape4" || c->name() == "Shape3" || c->name() == "Shape2") &&
                pxRect(c->rect()).intersects(explanation))
                return c->fullName();
    }
    return {};
}

class RealScreen : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        server_ = new support::SwitchableXServer;
        QString why;
        if (!server_->start(why)) {
            skipped_ = why;
            return;
        }
        qputenv("DISPLAY", server_->display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        static int argc = 1;
        static char name[] = "stacking_x11_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete app_;
        app_ = nullptr;
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        if (!skipped_.isEmpty()) GTEST_SKIP() << "no X server: " << skipped_.toStdString();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    }

    static inline support::SwitchableXServer* server_ = nullptr;
    static inline QApplication* app_ = nullptr;
    static inline QString skipped_;
};

// A task page after the first: the button explanation, switched on over a help, stands in front of
// the help's picture and backdrop. The contents tree comes up in front of the task picture, which
// stays shown.
TEST_F(RealScreen, TaskPageExplanationAndTree) {
    // The first page after page 2 with a help whose backdrop reaches under the explanation.
    std::unique_ptr<Harness> h;
    QString page, help;
    for (int n = 3; n <= 33 && help.isEmpty(); ++n) {
        h = std::make_unique<Harness>(electricity::makeAmvic);
        h->writeFile("StartAmvic.txt", support::startFileBytes(QString::number(n)));
        h->start();
        page = QString("Dalo_%1").arg(n);
        ASSERT_EQ(h->activeForm(), page);
        help = helpUnderTheExplanation(*h, page);
    }
    ASSERT_FALSE(help.isEmpty());
    h->menu(page + ".mnuSteuer");
    ASSERT_TRUE(h->shown(page + ".Image7"));
    expectInFront(*h, page + ".Image7", page + "." + help);
    expectInFront(*h, page + ".Image7", page + "." + QString(help).replace("Shape", "Image"), false);

    h->menu(page + ".mnuWo");
    ASSERT_TRUE(h->shown(page + ".TreeView1"));
    EXPECT_TRUE(h->shown(page + ".Image1"));
    expectInFront(*h, page + ".TreeView1", page + ".Image1");
}

// A question page: the explanation stands in front of the remark that a wrong letter shows, from the
// start and when switched on again after the right answer to question 2 switched it off.
TEST_F(RealScreen, QuestionPageExplanationOverTheRemark) {
    Harness h = support::nurbo();
    support::openWid1(h);
    h.advance(6000);
    h.type("Wid1.Text1", "a"); // wrong
    ASSERT_TRUE(h.shown("Wid1.Image4"));
    ASSERT_TRUE(h.shown("Wid1.Image3(0)"));
    // The remark's text keeps clear of the explanation, so the two need not draw into one pixel.
    expectInFront(h, "Wid1.Image4", "Wid1.Image3(0)", false);
    // Its time over, the explanation goes; switched on again, it comes up over the remark.
    h.advance(6000);
    ASSERT_FALSE(h.visible("Wid1.Image4"));
    h.menu("Wid1.mnuSteuer");
    expectInFront(h, "Wid1.Image4", "Wid1.Image3(0)", false);
}

// The ten-task test: the figure of task 4 stands in front of the solved frames it reaches over;
// once the test is done the print button stands in front of the explanation and stays, with the
// explanation switched off and on and after "Nein" to the grade table.
TEST_F(RealScreen, TenTaskTestFigureAndPrintButton) {
    Harness h = support::fimbob();
    support::openFimbo(h, "12");
    const int right[10] = {2, 7, 8, 14, 16, 20, 26, 30, 35, 36};
    for (int t = 0; t < 3; ++t)
        h.click(QString("Fimbo9.Option1(%1)").arg(right[t]));
    ASSERT_TRUE(h.shown("Fimbo9.Picture1(3)"));
    expectInFront(h, "Fimbo9.Picture1(3)", "Fimbo9.Frame1(1)");
    expectInFront(h, "Fimbo9.Picture1(3)", "Fimbo9.Frame1(2)");

    for (int t = 3; t < 10; ++t) {
        h.click(QString("Fimbo9.Option1(%1)").arg(right[t]));
        if (t == 4) h.advance(3000);
    }
    ASSERT_TRUE(h.shown("Fimbo9.Command7"));
    ASSERT_TRUE(h.shown("Fimbo9.Image1"));
    expectInFront(h, "Fimbo9.Command7", "Fimbo9.Image1");
    h.menu("Fimbo9.mnuSteuer");
    EXPECT_TRUE(h.shown("Fimbo9.Command7"));
    h.menu("Fimbo9.mnuSteuer");
    h.answer(forms::MsgResult::No);
    h.click("Fimbo9.Command5");
    EXPECT_FALSE(h.visible("Fimbo9.Image1"));
    EXPECT_TRUE(h.shown("Fimbo9.Command7"));
}

} // namespace
