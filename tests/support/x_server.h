#pragma once
// An X server of the tests' own, for what only a real display shows.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace support {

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
        // The server picks a free display number itself and writes it out once it takes
        // connections, so that tests started side by side never share one.
        process_.setStandardErrorFile(log_.filePath("Xvnc.log"));
        process_.start(xvnc, {"-displayfd", "1", "-geometry", "1024x768", "-depth", "24", "-SecurityTypes",
                              "None", "-rfbport", "-1", "-nolisten", "tcp", "-noreset"});
        if (!process_.waitForStarted(5000)) {
            why = "Xvnc did not start: " + process_.errorString();
            return false;
        }
        QByteArray number;
        for (int wait = 0; wait < 100 && !number.contains('\n') && process_.state() == QProcess::Running;
             ++wait) {
            process_.waitForReadyRead(100);
            number += process_.readAllStandardOutput();
        }
        bool ok = false;
        const int n = number.trimmed().toInt(&ok);
        if (ok) {
            display_ = QString(":%1").arg(n);
            // Ready once the server answers a RandR query.
            for (int wait = 0; wait < 100 && process_.state() == QProcess::Running; ++wait) {
                if (screenSize().isValid()) return true;
                QThread::msleep(100);
            }
        }
        QFile log(log_.filePath("Xvnc.log"));
        log.open(QIODevice::ReadOnly);
        why = "Xvnc did not come up: " + QString::fromLocal8Bit(log.readAll().right(300));
        stop();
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

} // namespace support
