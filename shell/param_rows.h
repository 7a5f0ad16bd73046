#pragma once

// Helpers for writing a program's shell parameters: rows that follow a pattern are generated, not
// written out one by one.

#include "params.h"

namespace shell {

inline constexpr const char* kSubtitlePractice = "Ein Lernprogramm zum selbständigen Üben und Wiederholen";
inline constexpr const char* kSubtitleLearn = "Ein Lernprogramm zum selbständigen Lernen und Üben";

// Keeps a generated text alive for the whole run.
const char* keep(std::string s);

// Values `from` to `to`; value v opens the window `prefix` followed by v - offset.
std::vector<ResumeEntry> numbered(int from, int to, const char* prefix, int offset = 0);

// The pages whose values lie from `from` to `to` open at the stored position.
void restorePositions(std::vector<ResumeEntry>& resume, int from, int to);

// "- Seite 7"
const char* pageRef(int page);

// Chapters named "<word> a bis b" in fives, then the final test; chapter k opens `prefix` k.
std::vector<Chapter> fives(int firstIndex, int count, const char* word, const char* prefix);

// The picture windows of the "Info" menu and "Tabelle".
PictureWindowRow arbWei(int blanks, forms::Rect image);
PictureWindowRow autor(int blanks, forms::Rect image);
PictureWindowRow voraus(int blanks, forms::Rect image, const char* courseTitle = nullptr);
PictureWindowRow tabelle(int blanks, forms::Rect image);

// What every unit-conversion program shares: the learning subtitle and its wide title, pages
// `prefix`1 to `prefix``lastPage` of which the test is the last, each page from 4 on before the test
// reopening at its stored position, and the closing page `closingPage`, which stores 50 and 0.
void unitConversionProgram(ProgramParams& p, const char* prefix, int lastPage, const char* closingPage);
// A picture window of a unit-conversion program (the principle, a table of conversion numbers): its
// whole caption is `caption` followed by `blanks` blanks.
PictureWindowRow unitConversionWindow(const char* form, const char* name, forms::Rect image,
                                      const char* caption, int blanks,
                                      forms::Rect border = {120, 120, 11750, 8040});

} // namespace shell
