#pragma once

#include "forms/pictures.h"
#include "kinds/task_page.h"
#include "support/harness.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Checks of what a course shows, read from its generated pictures and its page rows: they need
// neither TeX nor the picture tools, only the committed SVGs and their sources.
namespace support::content {

constexpr double kMargin = 8;    // px of free edge inside every picture and backdrop
constexpr double kIndexSize = 9; // px, the smallest text of a text picture (sub- and superscripts)

// A line of text or a figure on a picture, in the picture's pixels.
struct Item {
    QRectF box;
    QString text; // the line, or "figure <file>"
    bool figure = false;
    QList<double> sizes{}; // font sizes of its pieces, px
    QString fill{};        // colour of its first piece, "#rrggbb"
    bool bold = false;     // its first piece is bold
};

// A picture made by the picture tool: its size, its lines (pieces set next to each other, such
// as a subscript and the text around it, make one line; each measured in Liberation Sans at its
// size) and its figures (their recorded places).
struct Picture {
    bool valid = false;
    QSizeF size;
    QString sourceHash; // SHA-256 of the text source it was made from
    std::vector<Item> items;
    // Inlined figures: file name and the hash of the figure SVG they were copied from.
    std::vector<std::pair<QString, QString>> figureHashes;
    // The figures of the task picture that this picture's text explains (an overlay's source
    // names them), by file name.
    QStringList explains{};
};

// Reads a picture from a file or resource path (":/assets/electricity/Dalo_3/Image1.svg").
Picture readPicture(const QString& path);

// One letter or digit of a figure's text as the picture draws it. The figure tool turns text into
// paths, so a glyph's size is read from its ink: `size` is the pixel size at which the page's face,
// Liberation Sans, draws the same character with the same ink height (a capital or digit as tall,
// an "x" as tall, a "g" from its top to the end of its descender). The height is measured along the
// glyph's own upright, so turned text (the label of an upright axis) is measured alike. Other
// characters (punctuation, signs, Greek letters) have no match and are left out.
struct FigureGlyph {
    QChar character;
    QString font; // the figure's font and the scale it is drawn at: glyphs of one size of text
    double size = 0;
    QRectF box; // its ink, in the picture's pixels
};

// The glyphs of each figure inlined into a picture, by the figure's file name, in the order drawn.
std::vector<std::pair<QString, std::vector<FigureGlyph>>> readFigureGlyphs(const QString& path);

struct Course {
    QString pictures;     // where the window folders of pictures are: ":/assets/electricity"
    QString sourceFolder; // the course's asset folder in the sources: texts/ and figures/
    const kinds::TaskPageSet* taskPages = nullptr;
    int buttonRowTop = 0;      // twips; nothing of a task page is drawn from there down
    QList<double> textSizes{}; // px: the only sizes text on a task page may have
};

// Every picture of every text source (texts/<Window>.json) is there, made from the source as it
// stands (its recorded hash), with every line and figure at least kMargin inside its edges, no
// line or figure over a figure, and no text of a figure smaller than kIndexSize as drawn. A size of
// a figure's text is the mean size of the different characters drawn in it (each character's ink
// is compared with the page's face, which differs a little from the figures' face per character).
QStringList textPictureFaults(const Course& course);

// Every figure source (figures/*.tex) has its SVG made from it (the hash the SVG records), every
// figure SVG has its source, and every figure copied into a text picture is its current SVG.
QStringList figureFaults(const Course& course);

// Faults of one task page's layout, each starting with the window's name and giving places in the
// pixels of the picture concerned:
// - a line or figure of the task picture crossing the edge of the backdrop of an overlay
//   (solutions, tips, worked calculations, laws, the table of quantities): it must lie wholly under
//   it or wholly beside it;
// - a figure of the task picture under the backdrop of an overlay that explains it, and an overlay
//   explaining a figure that the task picture does not show;
// - a line or figure of the task picture nearer than kMargin to the edge of its place, or of an
//   overlay's picture nearer than kMargin to the edge of its backdrop;
// - anything reaching below the top of the button row;
// - text in a size other than the course's textSizes.
QStringList taskPageFaults(const Course& course, const QString& window, const kinds::TaskPageRow& row);

// Where a task page's overlays lie, for laying out its pictures: each backdrop in the task
// picture's pixels, and the room each overlay's picture has for its text in its own pixels.
QStringList overlayPlaces(const Course& course, const QString& window, const kinds::TaskPageRow& row);

// The table picture under a matching window's blanks, read from its SVG: the grid's edges (outer
// ones included) and the boxes of its text lines, in the picture's pixels.
struct TablePicture {
    std::vector<double> columns, rows;
    std::vector<std::pair<QRectF, QString>> texts;
};
TablePicture readTablePicture(const QString& path);

// Faults of a matching table under its blanks (given in the picture's pixels): a blank crossing a
// column or row edge, a blank over a text, a cell that shows neither a text nor a blank.
QStringList tableFaults(const TablePicture& table, const std::vector<QRectF>& blanks);

// Faults of the final test pages once the test is done: every such page of the program is answered
// option by option (waiting where a timer brings the next tasks) until the test ends, and then no
// text line, figure or marker (a filled circle) of a text picture on it lies under a button that
// the page shows in front of that picture. Every picture of the page counts, shown or not: the
// learner switches the button explanation on and off with the menu. `picturePath` finds a
// picture's file by its key.
QStringList
testEndCoverFaults(const ProgramFactory& make,
                   const std::function<QString(const QString&)>& picturePath = forms::pictures::resourcePath);

} // namespace support::content
