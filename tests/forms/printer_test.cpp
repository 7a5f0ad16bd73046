/*
 * Prints a list of lines into a PDF through the Qt printer and reads the text back with pdftotext.
 * One test covers page breaks, long lines, umlauts and order, the other a machine without a
 * default printer.
 */
#include "forms/services.h"

#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The "-" sends the text to standard output. A tool that does not finish within 30 seconds, or
// cannot start, gives an empty string.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(QtPrinter, PrintsEveryLineIntoTheDocumentAcrossPages) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("protocol.pdf");
    auto printer = forms::makeQtPrinter(pdf);
    QStringList lines{"            Test Elektrizitätslehre", ""};
    for (int i = 1; i <= 120; ++i)
        lines << QString("Zeile %1 Größe").arg(i);
    lines << "Außenelektronen - Richtig";
    // Eight times 29 characters come before the last word, so it is found only if the line was
    // wrapped, not cut.
    lines << QString("Ein sehr langer Aufgabentext ").repeated(8) + "Schlusswort";
    ASSERT_TRUE(printer->printText(lines, "Arial", 10, 20, 10));
    const QString text = pdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext gave nothing";
    EXPECT_TRUE(text.contains("Test Elektrizitätslehre"));
    EXPECT_TRUE(text.contains("Zeile 1 Größe"));
    EXPECT_TRUE(text.contains("Zeile 120 Größe"));
    EXPECT_TRUE(text.contains("Außenelektronen - Richtig"));
    EXPECT_TRUE(text.contains("Schlusswort")); // a line wider than the page goes on below
    // 120 lines of 10 points do not fit on one page.
    EXPECT_GE(text.count(QChar('\f')), 2);
    // The lines keep their order.
    EXPECT_LT(text.indexOf("Zeile 9 "), text.indexOf("Zeile 10 "));
}

TEST(QtPrinter, WithoutADefaultPrinterNothingIsPrinted) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    EXPECT_FALSE(forms::makeQtPrinter()->printText({"x"}, "Arial", 10, 20, 10));
}

} // namespace
