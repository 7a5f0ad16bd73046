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

} // namespace shell
