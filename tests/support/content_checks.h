#pragma once

#include "forms/pictures.h"
#include "kinds/task_page.h"
#include "support/harness.h"

#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <functional>
#include <optional>
#include <vector>

namespace forms {
class Form;
class Program;
} // namespace forms

// Checks of what a course shows, read from its generated pictures and its page rows: they need
// neither TeX nor the picture tools, only the committed SVGs and their sources.
namespace support::content {

constexpr double kMargin = 8;      // px of free edge inside every picture and backdrop
constexpr double kIndexSize = 9;   // px, the smallest text of a text picture (sub- and superscripts)
constexpr double kBodySize = 13;   // px, the body text of a text picture
constexpr double kMarkGap = 4;     // px, the least distance between neighbouring marks of a scale
constexpr double kMarkLength = 16; // px, the longest stroke drawn that is taken as a scale's mark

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
// size, a Greek letter drawn as an outline by the advance it records) and its figures (their
// recorded places).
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
    // The figures of this picture that a sub-task reads a value off (its source names them).
    QStringList reads{};
};

// A piece of a line as a picture draws it: a <text>, or a <path> that draws a letter as its outline
// (a Greek letter) and carries what a <text> would (data-text, data-x, data-y, data-font-size,
// data-font-weight) and its advance (data-advance).
struct TextPiece {
    QString text;
    QRectF box; // its advance from x, the ascent above and the descent below y of Liberation Sans
    double size = 0;
    QString fill{};
    bool bold = false;
};

// The piece that the element at the reader's start element draws (a <text> is read to its end), or
// nothing for any other element.
std::optional<TextPiece> readTextPiece(QXmlStreamReader& xml);

// Reads a picture from a file or resource path (":/assets/electricity/Dalo_3/Image1.svg").
Picture readPicture(const QString& path);

// The outline that an SVG path's "d" attribute draws (moves, lines and curves, absolute or
// relative; no arcs), in the path's own units.
QPainterPath svgPathOutline(QStringView d);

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

// The marks that could make a scale in each figure inlined into a picture, by the figure's file
// name: every stroke of one straight piece, level or upright, from 1 px to kMarkLength long as drawn,
// in the picture's pixels.
std::vector<std::pair<QString, std::vector<QLineF>>> readFigureMarks(const QString& path);

// Faults of the figures that a picture's source marks as read off ("reads"): one that the picture
// does not show, text drawn smaller than kBodySize (a size of text measured as for kIndexSize), and
// neighbouring marks of a scale nearer than kMarkGap. A scale is three or more marks side by side:
// level marks whose horizontal extents overlap, or upright ones whose vertical extents do.
QStringList readFigureFaults(const QString& where, const QString& path);

struct Course {
    QString pictures;     // where the window folders of pictures are: ":/assets/electricity"
    QString sourceFolder; // the course's asset folder in the sources: texts/ and figures/
    const kinds::TaskPageSet* taskPages = nullptr;
    int buttonRowTop = 0;      // twips; nothing of a task page is drawn from there down
    QList<double> textSizes{}; // px: the only sizes text on a task page may have
};

// Every picture of every text source (texts/<Window>.json) is there, made from the source as it
// stands (its recorded hash), with every line and figure at least kMargin inside its edges, no
// line or figure over a figure, no text of a figure smaller than kIndexSize as drawn, and no fault
// of a figure read off (readFigureFaults). A size of a figure's text is the mean size of the
// different characters drawn in it (each character's ink is compared with the page's face, which
// differs a little from the figures' face per character).
QStringList textPictureFaults(const Course& course);

// The text of a figure SVG that a line or fill of its drawing meets, drawn at `scale` px per unit of
// its view box: each text (the glyphs that the figure tool writes one after the other, a label),
// grown by 1 px as drawn, must lie on one colour, on nothing or on one backdrop drawn under all of
// it (a white box, a filled vessel); a line through it, a shape's edge near it or a fill under part
// of it is a fault that names the text, its box in px of the figure as drawn and the colour met.
QStringList figureTextCrossings(const QString& path, double scale);

// Every figure source (figures/*.tex) has its SVG made from it (the hash the SVG records), every
// figure SVG has its source, every figure copied into a text picture is its current SVG, and no
// line or fill of a figure meets its text at the smallest scale the figure is drawn at
// (figureTextCrossings).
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

// The text pictures that a window's button explanation lies in front of. The learner may switch the
// explanation on over any of them at any time, so their text keeps clear of its rectangle. Read
// from the window as it is loaded: the explanation is the image or picture box whose role is
// "Erklärung der Steuerbuttons", drawn over its control at least as large as its picture; a picture
// lies behind it where the window draws it behind (a windowed control in front of every lightweight
// one, otherwise the earlier in the window's list in front, a contained control as its container).
// One fault per line, figure (its recorded place) and drawn element (a frame, a rule, a mark: the
// ink of each element drawn besides text and figures) of such a picture that meets the rectangle,
// in the picture's own pixels.
QStringList explanationCoverFaults(const Course& course, forms::Form& window);

// The same for every window of the program, each loaded in its design state. `noRoom` lists the
// pictures ("Lei3/Image3_4") whose content has no room beside the explanation; each must still
// meet it, so that the list never keeps a picture that has been laid out clear since.
QStringList explanationCoverFaults(const Course& course, forms::Program& program, const QStringList& noRoom);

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

// The button explanation check of one course program, whose assets lie in assets/`folder`:
// `LP_EXPLANATION_CHECK(Amvic, electricity::makeAmvic, "electricity", kNoRoom)`. The learner may switch
// the explanation on at any time, in front of the pictures that the windows draw behind it: no line,
// figure or drawing of theirs lies under it.
#define LP_EXPLANATION_CHECK(Program, factory, folder, noRoom)                                               \
    TEST(Program##Content, TheButtonExplanationCoversNoLine) {                                               \
        support::Harness h(factory);                                                                         \
        h.start();                                                                                           \
        const support::content::Course course{.pictures = ":/assets/" folder,                                \
                                              .sourceFolder = LP_SOURCE_DIR "/assets/" folder};              \
        const QStringList faults = support::content::explanationCoverFaults(course, h.program(), noRoom);    \
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();                                    \
    }
