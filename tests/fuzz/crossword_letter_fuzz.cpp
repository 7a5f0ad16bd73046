// Any character typed into a crossword cell: the letter the cell shows.
#include "fuzz_target.h"

#include "forms/file_channels.h"
#include "kinds/typed_answer.h"

LP_FUZZ_TARGET(crossword_letter) {
    for (std::size_t i = 0; i < size; ++i) {
        const int typed = data[i];
        const int shown = kinds::capitalLetter(typed);
        if (shown < 0 || shown > 0xFF) return "a typed character left the code page";
        if (kinds::capitalLetter(shown) != shown) return "a capital changed again";
        // The cell shows the letter typed or its capital, never another character.
        if (shown != typed && forms::fromCp1252Char(shown) != forms::fromCp1252Char(typed).toUpper())
            return "a character became another letter";
    }
    // Codes as wide as a key can report stay as they are outside the code page.
    if (size >= 2) {
        const int wide = 0x100 + (data[0] | data[1] << 8);
        if (kinds::capitalLetter(wide) != wide) return "a character outside the code page changed";
    }
    return {};
}
