// The display-resolution dialog against a real X server whose screen size can be switched.
// Runs its own application object on that server, so it is a test program of its own.

#include "courses/electricity/amvic.h"
#include "forms/display_modes.h"
#include "support/harness.h"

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

// An X server with RandR and a list of screen sizes, on a display number nobody uses.
class SwitchableXServer {
  public:
    ~SwitchableXServer() { stop(); }

    // False, with the reason, when no such server can be started on this machine.
    bool start(QString& why) {
        const QString xvnc = QStandardPaths::findExecutable("Xvnc");
        if (xvnc.isEmpty()) {
            why = "Xvnc is not installed";
            return false;
        }
        if (QStandardPaths::findExecutable("xrandr").isEmpty()) {
            why = "xrandr is not installed";
            return false;
        }
        for (int n = 40 + int(QCoreApplication::applicationPid() % 40); n < 140; ++n) {
            if (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) ||
                QFile::exists(QString("/tmp/.X%1-lock").arg(n)))
                continue;
            process_.setProcessChannelMode(QProcess::MergedChannels);
            process_.setStandardOutputFile(log_.filePath("Xvnc.log"));
            process_.start(xvnc,
                           {QString(":%1").arg(n), "-geometry", "1024x768", "-depth", "24", "-SecurityTypes",
                            "None", "-rfbport", "-1", "-nolisten", "tcp", "-noreset"});
            if (!process_.waitForStarted(5000)) {
                why = "Xvnc did not start: " + process_.errorString();
                return false;
            }
            display_ = QString(":%1").arg(n);
            // Ready once the server answers a RandR query; gone early: the number was taken.
            for (int wait = 0; wait < 100 && process_.state() == QProcess::Running; ++wait) {
                if (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) && screenSize().isValid())
                    return true;
                QThread::msleep(100);
            }
            QFile log(log_.filePath("Xvnc.log"));
            log.open(QIODevice::ReadOnly);
            why = "Xvnc on " + display_ +
                  " did not come up: " + QString::fromLocal8Bit(log.readAll().right(300));
            stop();
        }
        return false;
    }

    void stop() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(2000);
        }
    }

    const QString& display() const { return display_; }

    // The screen size as the server itself reports it.
    QSize screenSize() const {
        QProcess xrandr;
        xrandr.start("xrandr", {"--display", display_});
        if (!xrandr.waitForFinished(5000) || xrandr.exitCode() != 0) return {};
        static const QRegularExpression re(R"(current (\d+) x (\d+))");
        const auto m = re.match(QString::fromLocal8Bit(xrandr.readAllStandardOutput()));
        return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    }

  private:
    QTemporaryDir log_;
    QProcess process_;
    QString display_;
};

QString selectedEntry(support::Harness& h) {
    const auto& l = static_cast<forms::ListBox&>(h.control("Auflösung.List1"));
    return l.listIndex() < 0 ? QString() : l.list(l.listIndex());
}

TEST(RealDisplay, DialogSwitchesTheScreenTo800x600) {
#ifndef LP_HAVE_XRANDR
    GTEST_SKIP() << "built without X11 RandR: no display modes to switch";
#else
    SwitchableXServer server;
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
