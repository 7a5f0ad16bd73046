#pragma once

#include "forms/file_channels.h"

#include <QByteArray>
#include <QStringList>

namespace support {

// Lines as a program writes them into a text file: Windows-1252, each ended by CR LF.
inline QByteArray fileLines(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines)
        out += forms::toCp1252(l) + "\r\n";
    return out;
}

} // namespace support
