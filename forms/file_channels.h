#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <map>
#include <memory>
#include <variant>
#include <vector>

class QSaveFile;
class QFile;

namespace forms {

// Windows-1252, the single-byte text of every file the programs read and write.
QByteArray toCp1252(const QString& text);
QString fromCp1252(const QByteArray& bytes);
int toCp1252Char(QChar c);
QChar fromCp1252Char(int code);

// One item of a `Write #` line: a quoted string or a bare integer.
using WriteItem = std::variant<QString, long long>;

// One item of a `Print #` line. Numbers print with a sign place and a trailing blank;
// Zone moves to the next 14-column print zone (the `,` separator).
// A date-time value prints in the short date and long time of the German regional settings,
// "05.03.2026 14:07:09".
struct PrintItem {
    enum class Kind { Text, Number, Zone, DateTime } kind = Kind::Text;
    QString text;
    double number = 0;
    QDateTime when{};
    static PrintItem zone() { return {Kind::Zone, {}, 0, {}}; }
};
PrintItem ptext(const QString& text);
PrintItem pnum(double number);
PrintItem pdate(const QDateTime& when);
QString basicDateTime(const QDateTime& when);

// Number text as the classic Str$/Print write it: "-" or nothing, digits, no exponent for
// ordinary values.
QString basicNumber(double value);

// Reads the classic comma- and line-separated fields from bytes.
class FieldReader {
  public:
    explicit FieldReader(QByteArray bytes) : bytes_(std::move(bytes)) {}
    // False at the end of the data.
    bool next(QString& field);
    // The rest of the current line, without its end (CR LF, CR or LF); false at the end.
    bool nextLine(QString& line);

  private:
    QByteArray bytes_;
    qsizetype pos_ = 0;
};

// Numbered sequential file channels. Every operation returns a status that the caller may
// ignore; nothing throws.
class FileChannels {
  public:
    FileChannels();
    ~FileChannels();

    // A file saved whole (the start file, the grade file): the output replaces the file only
    // when the channel is closed, through a temporary file in the same folder, so an interrupted
    // write leaves the old content whole.
    bool openOutput(int channel, const QString& path);
    // A log written while the learner works (the test protocol): opening empties the file, and
    // every line is handed to the system as it is written, so a program that dies keeps every
    // line written before.
    bool openLog(int channel, const QString& path);
    bool openInput(int channel, const QString& path);
    bool isOpen(int channel) const;

    bool write(int channel, const std::vector<WriteItem>& items); // `Write #`
    bool print(int channel, const std::vector<PrintItem>& items); // `Print #`
    bool input(int channel, QString& field);                      // `Input #`
    bool lineInput(int channel, QString& line);                   // `Line Input #`
    bool close(int channel);
    void closeAll();

    // Largest input file read; the rest of a larger file is ignored.
    static constexpr qint64 kMaxInputBytes = 1 << 20;

  private:
    struct Channel;
    bool writeLine(Channel& ch, const QString& line);
    std::map<int, std::unique_ptr<Channel>> channels_;
};

} // namespace forms
