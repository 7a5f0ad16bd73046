// The display-resolution dialog against a real X server whose screen size can be switched.
// Runs its own application object on that server, so it is a test program of its own.

#include "courses/electricity/amvic.h"
#include "forms/display_modes.h"
#include "support/harness.h"
#include "support/x_server.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QString selectedEntry(support::Harness& h) {
    const auto& l = static_cast<forms::ListBox&>(h.control("Auflösung.List1"));
    return l.listIndex() < 0 ? QString() : l.list(l.listIndex());
}

TEST(RealDisplay, DialogSwitchesTheScreenTo800x600) {
#ifndef LP_HAVE_XRANDR
    GTEST_SKIP() << "built without X11 RandR: no display modes to switch";
#else
    support::SwitchableXServer server;
    QString why;
    if (!server.start(why)) GTEST_SKIP() << "no X server with switchable modes: " << why.toStdString();
    ASSERT_EQ(server.screenSize(), QSize(1024, 768));

    {
        // The application object and its windows go before the server does.
        qputenv("DISPLAY", server.display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        int argc = 1;
        char name[] = "display_modes_x11_tests";
        char* argv[] = {name, nullptr};
        QApplication app(argc, argv);
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");

        // The platform layer by itself.
        auto modes = forms::systemDisplayModes();
        const forms::DisplayMode now = modes->current();
        EXPECT_EQ(QSize(now.width, now.height), QSize(1024, 768));
        bool offers800 = false;
        for (const auto& m : modes->list())
            offers800 = offers800 || (m.width == 800 && m.height == 600);
        ASSERT_TRUE(offers800);
        EXPECT_FALSE(modes->change(1234, 567)); // not a mode of this display
        EXPECT_FALSE(modes->change(0, 0));
        EXPECT_EQ(server.screenSize(), QSize(1024, 768));

        {
            // The learner's way: page 2, the Info menu, "800 x 600", "Auflösung ändern".
            support::Harness h(electricity::makeAmvic);
            h.useDisplayModes(modes);
            h.writeFile("StartAmvic.txt", support::startFileBytes("2"));
            h.start();
            h.menu("Dalo_2.mnuAuflösung");
            EXPECT_EQ(selectedEntry(h), "1024 x 768");
            EXPECT_FALSE(h.enabled("Auflösung.Command1"));
            h.pick("Auflösung.List1", "800 x 600");
            ASSERT_TRUE(h.enabled("Auflösung.Command1"));
            h.click("Auflösung.Command1");
            EXPECT_EQ(server.screenSize(), QSize(800, 600));
            EXPECT_EQ(selectedEntry(h), "800 x 600");
            EXPECT_FALSE(h.enabled("Auflösung.Command1"));
            EXPECT_EQ(h.backColor("Auflösung.Command1"), 0x8000000Fu);

            // And back again; the list still counts the new mode as the one in force.
            h.pick("Auflösung.List1", "1024 x 768");
            ASSERT_TRUE(h.enabled("Auflösung.Command1"));
            h.click("Auflösung.Command1");
            EXPECT_EQ(server.screenSize(), QSize(1024, 768));
            h.click("Auflösung.Command2");
            EXPECT_FALSE(h.ended());
        }
    }
    server.stop();
#endif
}

} // namespace
