// A CUPS daemon of the test's own (tools/private-cups.sh) with one cups-pdf
// queue; the queue's PDFs land in pdfDir(). Start it before anything asks Qt
// for printers: the CUPS library reads CUPS_SERVER once.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QtGlobal>

namespace zolk::test {

class PrivateCups {
public:
    // Empty when the daemon runs; else why it does not (for QSKIP).
    QString start(const QString& queue) {
        queue_ = queue;
        if (!dir_.isValid()) return QStringLiteral("no temporary folder");
        QProcess script;
        script.start(QStringLiteral("bash"),
                     {QStringLiteral(ZOLK_SOURCE_DIR "/tools/private-cups.sh"), QStringLiteral("start"), dir_.path(), queue});
        script.closeWriteChannel();
        if (!script.waitForFinished(60000)) return QStringLiteral("tools/private-cups.sh did not finish");
        const QString out = QString::fromLocal8Bit(script.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(script.readAllStandardError()).trimmed();
        if (script.exitCode() != 0) return QStringLiteral("cupsd cannot start here: ") + err;
        for (const QString& line : out.split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("CUPS_SERVER="))) socket_ = line.mid(12);
            if (line.startsWith(QStringLiteral("PDF_DIR="))) pdfDir_ = line.mid(8);
        }
        qputenv("CUPS_SERVER", socket_.toLocal8Bit());
        running_ = true;
        return {};
    }
    ~PrivateCups() {
        if (!running_) return;
        QProcess::execute(QStringLiteral("bash"),
                          {QStringLiteral(ZOLK_SOURCE_DIR "/tools/private-cups.sh"), QStringLiteral("stop"), dir_.path()});
    }
    QString pdfDir() const { return pdfDir_; }
    // The daemon's spool: the control file c<job> of every job keeps the
    // job's attributes as CUPS received them.
    QString spoolDir() const { return dir_.path() + QStringLiteral("/spool"); }
    QString socket() const { return socket_; }

    QStringList pdfs() const {
        QStringList out;
        for (const QString& name : QDir(pdfDir_).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
            out << pdfDir_ + QLatin1Char('/') + name;
        return out;
    }
    // Waits until the queue has written `count` PDFs (the backend runs after
    // the job is handed over); returns them.
    QStringList waitForPdfs(int count, int milliseconds = 60000) const {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds) {
            // cups-pdf writes the file under its final name: done when the
            // queue has no job left.
            if (pdfs().size() >= count && !JobsPending()) break;
            QThread::msleep(100);
        }
        return pdfs();
    }
    bool JobsPending() const {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-h"), socket_, QStringLiteral("-o")});
        lpstat.waitForFinished(10000);
        return !lpstat.readAllStandardOutput().trimmed().isEmpty();
    }
    // Waits until every job has left the queue.
    void settle(int milliseconds = 30000) const {
        QElapsedTimer timer;
        timer.start();
        QThread::msleep(300);
        while (JobsPending() && timer.elapsed() < milliseconds) QThread::msleep(100);
    }
    void clearPdfs() const {
        for (const QString& file : pdfs()) QFile::remove(file);
    }

private:
    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/zolk-cups-XXXXXX")};
    QString queue_, socket_, pdfDir_;
    bool running_ = false;
};

}  // namespace zolk::test
