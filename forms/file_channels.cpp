/*
 * Moves text between Unicode strings and numbered files of single-byte Windows-1252 text. A
 * channel number maps to one Channel, which holds an output saved on close, a log written straight
 * through, or input bytes read in full at opening. Output items are joined into one string that
 * writeLine encodes and ends with CR LF. Input goes through a FieldReader, whose single position
 * is shared by field and line reading, so the two can be mixed on a channel. A failed write is
 * remembered in the channel and decides what close does with the file.
 */
#include "file_channels.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

namespace forms {

namespace {

// Code points of the bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves unassigned.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

// Gives one byte per UTF-16 unit, so the result is as long as the text. A unit without a place in
// the code page becomes '?', and a character stored as a surrogate pair becomes two of them.
QByteArray toCp1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        char mapped = '?';
        // The five bytes without a character decode to the C1 code of the same number; encode them back.
        if (u >= 0x80 && u <= 0x9F && kHigh[u - 0x80] == 0) mapped = char(u);
        // The index in the table is the byte's distance from 0x80: the euro sign U+20AC stands at
        // 0 and gives 0x80, U+0178 stands at 31 and gives 0x9F. The search is skipped when the
        // step above has already set a byte.
        for (int i = 0; i < 32 && mapped == '?'; ++i) {
            if (kHigh[i] == u && u != 0) {
                mapped = char(0x80 + i);
                break;
            }
        }
        out.append(mapped);
    }
    return out;
}

QString fromCp1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F) {
            const char16_t u = kHigh[b - 0x80];
            out.append(QChar(u ? u : char16_t(b)));
        } else {
            out.append(QChar(char16_t(b)));
        }
    }
    return out;
}

int toCp1252Char(QChar c) {
    const QByteArray b = toCp1252(QString(c));
    // Through unsigned char the result is 0 to 255; a plain char could turn 0x80 into -128.
    return b.isEmpty() ? 0 : static_cast<unsigned char>(b[0]);
}

QChar fromCp1252Char(int code) {
    // Just the low eight bits count: 0x180 is read as 0x80 and gives the euro sign.
    const QString s = fromCp1252(QByteArray(1, char(code & 0xFF)));
    return s.isEmpty() ? QChar() : s[0];
}

PrintItem ptext(const QString& text) {
    return {PrintItem::Kind::Text, text, 0, {}};
}
PrintItem pnum(double number) {
    return {PrintItem::Kind::Number, {}, number, {}};
}
PrintItem pdate(const QDateTime& when) {
    return {PrintItem::Kind::DateTime, {}, 0, when};
}

QString basicDateTime(const QDateTime& when) {
    // An invalid date-time gives an empty string.
    return when.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QString basicNumber(double value) {
    if (std::isnan(value)) return "NaN";
    // Whole numbers below 1e15 in size print as plain digits, and the limit also keeps the cast
    // within the range of qint64. 3.0 gives "3".
    if (value == std::floor(value) && std::fabs(value) < 1e15) return QString::number(qint64(value));
    QString s = QString::number(value, 'g', 15);
    // The zero before the decimal point is dropped: 0.5 gives ".5" and -0.25 gives "-.25".
    if (s.startsWith("0."))
        s.remove(0, 1);
    else if (s.startsWith("-0."))
        s.remove(1, 1);
    return s;
}

// Reads one field and the separator after it. The bytes "a,b" x, 12 CR LF, with the quotes in the
// data, give a,b first, since the comma inside the quotes does not separate and the x is dropped;
// then 12; then false.
bool FieldReader::next(QString& field) {
    const qsizetype n = bytes_.size();
    // Blanks and tabs before a field are not part of it.
    while (pos_ < n && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t'))
        ++pos_;
    // Tested after the blanks are skipped, so blanks at the very end make no extra field. Nothing
    // between two commas is still a field, returned as true with an empty string.
    if (pos_ >= n) return false;
    QByteArray raw;
    if (bytes_[pos_] == '"') {
        ++pos_;
        const qsizetype start = pos_;
        // Line ends inside the quotes belong to the field. Without a closing quote the field runs
        // to the end of the data.
        while (pos_ < n && bytes_[pos_] != '"')
            ++pos_;
        raw = bytes_.mid(start, pos_ - start);
        if (pos_ < n) ++pos_; // closing quote
        // Whatever follows up to the separator is dropped.
        while (pos_ < n && bytes_[pos_] != ',' && bytes_[pos_] != '\r' && bytes_[pos_] != '\n')
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && bytes_[pos_] != ',' && bytes_[pos_] != '\r' && bytes_[pos_] != '\n')
            ++pos_;
        raw = bytes_.mid(start, pos_ - start);
        // Trailing blanks are cut from bare fields alone; a quoted field keeps the blanks inside
        // its quotes.
        while (raw.endsWith(' ') || raw.endsWith('\t'))
            raw.chop(1);
    }
    // One separator: a comma, or a line end (CR LF, CR or LF).
    if (pos_ < n) {
        if (bytes_[pos_] == ',') {
            ++pos_;
        } else if (bytes_[pos_] == '\r') {
            ++pos_;
            // CR LF has to go as a pair, or the LF left behind would be read as an empty field.
            if (pos_ < n && bytes_[pos_] == '\n') ++pos_;
        } else if (bytes_[pos_] == '\n') {
            ++pos_;
        }
    }
    field = fromCp1252(raw);
    return true;
}

// Starts wherever next() stopped: after it has taken a from the line a,b,c this returns b,c. An
// empty line gives true and an empty string.
bool FieldReader::nextLine(QString& line) {
    const qsizetype n = bytes_.size();
    if (pos_ >= n) return false;
    const qsizetype start = pos_;
    while (pos_ < n && bytes_[pos_] != '\r' && bytes_[pos_] != '\n')
        ++pos_;
    line = fromCp1252(bytes_.mid(start, pos_ - start));
    if (pos_ < n && bytes_[pos_] == '\r') ++pos_;
    if (pos_ < n && bytes_[pos_] == '\n') ++pos_;
    return true;
}

// State of one open channel. Exactly one of out, log and in is set, and output is true for the
// first two. Once failed is set it stays set until the channel is closed.
struct FileChannels::Channel {
    bool output = false;
    std::unique_ptr<QSaveFile> out; // replaced on close
    std::unique_ptr<QFile> log;     // written through
    bool failed = false;
    std::unique_ptr<FieldReader> in;
    int column = 0; // print column of the current output line, from 0
};

FileChannels::FileChannels() = default;
FileChannels::~FileChannels() {
    // Outputs still open are committed here, so destroying the object replaces their files unless
    // a write failed.
    closeAll();
}

bool FileChannels::openOutput(int channel, const QString& path) {
    if (channels_.count(channel)) return false;
    auto ch = std::make_unique<Channel>();
    ch->output = true;
    ch->out = std::make_unique<QSaveFile>(path);
    // If no temporary file can be made beside the target, opening fails instead of writing over
    // the target directly.
    ch->out->setDirectWriteFallback(false);
    const QFileInfo info(path);
    // Replacing renames a new file over the old one; through a link that would put a plain file
    // in the place of whatever the link names (a device, a pipe), so only a file is replaced there.
    const bool linkToNonFile = info.isSymLink() && info.exists() && !info.isFile();
    if (info.isDir() || linkToNonFile || !ch->out->open(QIODevice::WriteOnly)) {
        ch->out.reset();
        return false;
    }
    // The channel is entered after the file has opened, so a failed call leaves the number free.
    channels_[channel] = std::move(ch);
    return true;
}

bool FileChannels::openLog(int channel, const QString& path) {
    if (channels_.count(channel)) return false;
    // Only a file is emptied and written: a fifo would wait for a reader for ever, and a
    // device or a folder is no protocol.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return false;
    auto ch = std::make_unique<Channel>();
    ch->output = true;
    ch->log = std::make_unique<QFile>(path);
    if (!ch->log->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return false;
    channels_[channel] = std::move(ch);
    return true;
}

bool FileChannels::openInput(int channel, const QString& path) {
    if (channels_.count(channel)) return false;
    QFile f(path);
    // Only a regular file (or a link to one) is read: opening a fifo would wait for a writer
    // for ever, and a device may never end.
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) return false;
    auto ch = std::make_unique<Channel>();
    // The bytes are copied out and the file closes on return; later changes to it do not reach
    // this channel.
    ch->in = std::make_unique<FieldReader>(f.read(kMaxInputBytes));
    channels_[channel] = std::move(ch);
    return true;
}

bool FileChannels::isOpen(int channel) const {
    return channels_.count(channel) != 0;
}

bool FileChannels::write(int channel, const std::vector<WriteItem>& items) {
    auto it = channels_.find(channel);
    if (it == channels_.end() || !it->second->output) return false;
    QString line;
    bool first = true;
    for (const auto& item : items) {
        if (!first) line += ',';
        first = false;
        if (const auto* s = std::get_if<QString>(&item))
            line += '"' + *s + '"';
        else
            line += QString::number(std::get<long long>(item));
    }
    return writeLine(*it->second, line);
}

bool FileChannels::print(int channel, const std::vector<PrintItem>& items) {
    auto it = channels_.find(channel);
    if (it == channels_.end() || !it->second->output) return false;
    auto& ch = *it->second;
    QString line;
    int col = ch.column;
    for (const auto& item : items) {
        switch (item.kind) {
        case PrintItem::Kind::Text:
            line += item.text;
            col += int(item.text.size());
            break;
        case PrintItem::Kind::Number: {
            QString s = basicNumber(item.number);
            if (!s.startsWith('-')) s.prepend(' ');
            s += ' ';
            line += s;
            col += int(s.size());
            break;
        }
        case PrintItem::Kind::DateTime: {
            const QString s = basicDateTime(item.when);
            line += s;
            col += int(s.size());
            break;
        }
        case PrintItem::Kind::Zone: {
            // Always moves on by at least one column. After " 5 " the column is 3, so 11 blanks
            // lead to 14; from 13 one blank leads to 14, and from 14 a full zone leads to 28.
            const int next = (col / 14 + 1) * 14;
            line += QString(next - col, ' ');
            col = next;
            break;
        }
        }
    }
    return writeLine(ch, line);
}

bool FileChannels::writeLine(Channel& ch, const QString& line) {
    const QByteArray bytes = toCp1252(line) + "\r\n";
    QIODevice& device = ch.log ? static_cast<QIODevice&>(*ch.log) : *ch.out;
    // A short write counts as failure too. The mark is kept, so later lines on this channel also
    // report false even if they are written.
    if (device.write(bytes) != bytes.size()) ch.failed = true;
    ch.column = 0;
    return !ch.failed;
}

bool FileChannels::input(int channel, QString& field) {
    auto it = channels_.find(channel);
    if (it == channels_.end() || it->second->output) return false;
    return it->second->in->next(field);
}

bool FileChannels::lineInput(int channel, QString& line) {
    auto it = channels_.find(channel);
    if (it == channels_.end() || it->second->output) return false;
    return it->second->in->nextLine(line);
}

bool FileChannels::close(int channel) {
    auto it = channels_.find(channel);
    if (it == channels_.end()) return false;
    bool ok = true;
    auto& ch = *it->second;
    if (ch.log) {
        ok = !ch.failed;
        ch.log->close();
    } else if (ch.output) {
        if (ch.failed) {
            ch.out->cancelWriting();
            ok = false;
        }
        // commit() is called in both cases: after cancelWriting() it returns false and the old
        // file stays. An input channel takes neither branch and closes with true.
        ok = ch.out->commit() && ok;
    }
    // Must come last, because ch refers to the object that this destroys.
    channels_.erase(it);
    return ok;
}

void FileChannels::closeAll() {
    // close() erases the entry it is given, so the first one is looked up afresh in each round.
    // The results of the closes are dropped.
    while (!channels_.empty())
        close(channels_.begin()->first);
}

} // namespace forms
