// Any bytes through the `Input #` field reader and the Windows-1252 conversions.
#include "fuzz_target.h"

#include "forms/file_channels.h"

LP_FUZZ_TARGET(field_reader) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // Every call that yields a field moves on, so the reader ends; a field is never longer than the data.
    forms::FieldReader reader(bytes);
    QString field;
    qsizetype fields = 0, total = 0;
    while (reader.next(field)) {
        if (++fields > bytes.size() + 1) return "the reader does not come to an end";
        total += field.size();
        if (forms::toCp1252(field).size() != field.size()) return "a field holds a character no byte gave";
    }
    if (total > bytes.size()) return "the fields hold more characters than the data has bytes";
    if (reader.next(field)) return "the reader yields a field after its end";

    // Bytes to text and back give the same bytes, one character per byte.
    const QString text = forms::fromCp1252(bytes);
    if (text.size() != bytes.size()) return "decoding changed the length";
    if (forms::toCp1252(text) != bytes) return "bytes do not survive decoding and encoding";
    for (qsizetype i = 0; i < bytes.size() && i < 16; ++i) {
        const int code = static_cast<unsigned char>(bytes[i]);
        if (forms::fromCp1252Char(code) != text[i]) return "single-byte decoding differs";
        if (forms::toCp1252Char(text[i]) != code) return "single-character encoding differs";
    }

    // Any text (the data read as UTF-16) to bytes and back: each character stays or becomes "?".
    const QString any(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    const QByteArray encoded = forms::toCp1252(any);
    if (encoded.size() != any.size()) return "encoding changed the length";
    const QString back = forms::fromCp1252(encoded);
    for (qsizetype i = 0; i < any.size(); ++i)
        if (back[i] != any[i] && back[i] != QChar('?'))
            return "encoding changed a character it can represent";
    if (forms::toCp1252(back) != encoded) return "encoded text does not survive decoding";
    return {};
}
