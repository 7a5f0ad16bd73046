#pragma once

#include "courses/friction/lantur.h"
#include "kinds/fill_in_page.h"
#include "support/harness.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace support {

inline Harness lantur() {
    return Harness(friction::makeLantur);
}

// Starts Lantur resumed at page `page` (1 to 3).
inline void openReib(Harness& h, int page) {
    h.writeFile("startMeltas.txt", startFileBytes(QString::number(page)));
    h.start();
}

inline kinds::FillInPage& fillInPage(Harness& h, const QString& page) {
    return static_cast<kinds::FillInPage&>(*h.program().existingForm(page));
}

// Clicks the tile that shows `word`, as the learner finds it in the column: the first one from
// the top where two tiles show the same word.
inline void clickWord(Harness& h, const QString& page, const QString& word) {
    for (int i = 0; i < 14; ++i) {
        const QString tile = QString("%1.Label1(%2)").arg(page).arg(i);
        if (h.visible(tile) && h.caption(tile) == word) {
            h.click(tile);
            return;
        }
    }
    ADD_FAILURE() << "no tile shows " << word.toStdString();
}

// The words of the two pages in reading order, as the solution gives them.
inline const QStringList& reib1Words() {
    static const QStringList words{"hemmt",     "Haftreibung", "Gleitreibung",   "Rollreibung", "kleinsten",
                                   "größten",   "Gewicht",     "Beschaffenheit", "Größe",       "Stoffen",
                                   "erwünscht", "unerwünscht", "vergrößert",     "verkleinert"};
    return words;
}
inline const QStringList& reib2Words() {
    static const QStringList words{"Haftreibung", "Gleitreibung", "Schmiermittel", "verringert", "große",
                                   "erwünscht",   "vergrößert",   "größer",        "Gummi",      "größer",
                                   "Gewicht",     "geringer",     "Schmiermittel", "Bremsen"};
    return words;
}

// Fills blanks `from` to `to` of a page with its words, in reading order.
inline void fill(Harness& h, const QString& page, int from, int to) {
    const QStringList& words = page == "Reib1" ? reib1Words() : reib2Words();
    for (int k = from; k <= to; ++k)
        clickWord(h, page, words[k]);
}

} // namespace support
