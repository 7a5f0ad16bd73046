/*
 * Generates parameter rows whose texts follow a numbering pattern. The rows hold plain `const
 * char*`, so each generated text goes through `keep`, which owns it until the program exits, while
 * pointers passed in by the caller are stored unchanged and must live as long as the rows.
 */
#include "param_rows.h"

#include <deque>
#include <string>

namespace shell {

namespace {
std::string str(int n) {
    return std::to_string(n);
}
} // namespace

// Short texts can lie inside the string object itself, so moving a stored string would invalidate
// the returned pointer. Each call adds an entry, even for an equal text.
const char* keep(std::string s) {
    // A deque never moves what it holds.
    static std::deque<std::string> storage;
    storage.push_back(std::move(s));
    return storage.back().c_str();
}

// With from 3, to 5, prefix "S" and offset 2, the values "3", "4", "5" open S1, S2, S3; the result
// is empty when `from` exceeds `to`.
std::vector<ResumeEntry> numbered(int from, int to, const char* prefix, int offset) {
    std::vector<ResumeEntry> out;
    for (int v = from; v <= to; ++v)
        out.push_back({keep(str(v)), keep(prefix + str(v - offset)), false});
    return out;
}

void restorePositions(std::vector<ResumeEntry>& resume, int from, int to) {
    for (auto& e : resume) {
        // `stoi` throws when a value does not start with a number. The flag is set anew for every
        // entry, so a second call replaces the first range.
        const int v = std::stoi(e.value);
        e.restoresPosition = v >= from && v <= to;
    }
}

const char* pageRef(int page) {
    return keep("- Seite " + str(page));
}

// With firstIndex 1 and count 2, the names end in "1 bis 5" and "6 bis 10", and the test gets
// index 3, "- Seite 3" and window `prefix`3.
std::vector<Chapter> fives(int firstIndex, int count, const char* word, const char* prefix) {
    std::vector<Chapter> out;
    for (int k = 0; k < count; ++k) {
        const int a = 5 * k + 1;
        out.push_back({firstIndex + k, keep(std::string(word) + " " + str(a) + " bis " + str(a + 4)),
                       pageRef(k + 1), keep(prefix + str(k + 1))});
    }
    out.push_back({firstIndex + count, "Abschlusstest", pageRef(count + 1), keep(prefix + str(count + 1))});
    return out;
}

PictureWindowRow arbWei(int blanks, forms::Rect image) {
    return {"ArbWei", "Arbeitsweise", nullptr, blanks, image};
}
PictureWindowRow autor(int blanks, forms::Rect image) {
    return {"Autor", "Autor und Version", nullptr, blanks, image};
}
PictureWindowRow voraus(int blanks, forms::Rect image, const char* courseTitle) {
    return {"Voraus", "Voraussetzungen und Besonderheiten", courseTitle, blanks, image};
}
PictureWindowRow tabelle(int blanks, forms::Rect image) {
    return {"Tabelle", "Größen und Einheiten", nullptr, blanks, image};
}

void unitConversionProgram(ProgramParams& p, const char* prefix, int lastPage, const char* closingPage) {
    p.subtitle = kSubtitleLearn;
    p.variant = StartVariant::PageAndPosition;
    p.writers.closing = {StartLine::Zero};
    p.firstPage = keep(prefix + str(1));
    p.closingPage = closingPage;
    p.backTarget = keep(prefix + str(lastPage));
    p.titlePointSize = 32.25;
    p.startTitleWide = true; // the title does not fit the usual label at this size
    p.resume = numbered(1, lastPage, prefix);
    // Needs the list from the line before; with `lastPage` 8, pages 4 to 7 restore their position.
    restorePositions(p.resume, 4, lastPage - 1);
    p.gradingTestPage = lastPage;
}

PictureWindowRow unitConversionWindow(const char* form, const char* name, forms::Rect image,
                                      const char* caption, int blanks, forms::Rect border) {
    return {form,
            name,
            nullptr,
            0,
            image,
            PictureWindowStyle::UnitConversion,
            keep(std::string(caption) + std::string(blanks, ' ')),
            border};
}

} // namespace shell
