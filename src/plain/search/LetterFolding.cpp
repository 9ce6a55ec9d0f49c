#include "search/LetterFolding.h"

namespace {

// What a fold makes of one character: the character it reads as, or kDropped.
constexpr int kDropped = -1;

int vowelMark(int c) {
    if ((c >= 0x0610 && c <= 0x061A) ||  // honorific and small high marks
        (c >= 0x064B && c <= 0x065F) ||  // harakat, shadda, sukun and their kin
        c == 0x0670 ||                   // superscript alef
        c == 0x0640 ||                   // tatweel
        (c >= 0x06D6 && c <= 0x06ED && c != 0x06DE && c != 0x06E9))  // Quranic marks
        return kDropped;
    return c;
}

int letterForm(int c) {
    if (vowelMark(c) == kDropped)
        return kDropped;
    switch (c) {
        case 0x0622:  // alef with madda
        case 0x0623:  // alef with hamza above
        case 0x0625:  // alef with hamza below
        case 0x0671:  // alef wasla
            return 0x0627;
        case 0x0649:  // alef maksura
        case 0x0626:  // yeh with hamza above
            return 0x064A;
        case 0x0629:  // teh marbuta
            return 0x0647;
        case 0x0624:  // waw with hamza above
            return 0x0648;
        default:
            return c;
    }
}

int keyboardLetter(int c) {
    switch (c) {
        case 0x06A9:  // keheh
            return 0x0643;
        case 0x06CC:  // farsi yeh
            return 0x064A;
        case 0x06BE:  // heh doachashmee
            return 0x0647;
        default:
            return c;
    }
}

int soraniSpelling(int c) {
    switch (c) {
        case 0x06D5:  // ae
            return 0x0647;
        case 0x200C:  // zero-width non-joiner
        case 0x200D:  // zero-width joiner
            return kDropped;
        default:
            return keyboardLetter(c);
    }
}

int soraniLetter(int c) {
    switch (c) {
        case 0x0695:  // reh with small v below
            return 0x0631;
        case 0x06B5:  // lam with small v
            return 0x0644;
        case 0x06CE:  // yeh with small v
            return 0x064A;
        case 0x06C6:  // oe
            return 0x0648;
        default:
            return c;
    }
}

int englishSpelling(int c) {
    if (c == u'\'' || c == 0x2019)
        return kDropped;
    return c == u'-' || c == 0x2010 ? int(u' ') : c;
}

// Applies `read` to every character. With Blanks::OneBlank, a blank that would follow a blank or
// stand first is left out.
enum class Blanks { AsTheyAre, OneBlank };
template <Blanks blanks = Blanks::OneBlank, typename Read>
QString foldEach(QStringView text, Read read) {
    QString result(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    char16_t* const first = out;
    for (QChar c : text) {
        const int folded = read(c.unicode());
        if (folded == kDropped)
            continue;
        if (blanks == Blanks::OneBlank && folded == u' ' && (out == first || out[-1] == u' '))
            continue;
        *out++ = char16_t(folded);
    }
    result.truncate(out - first);
    return result;
}

}  // namespace

QString foldLetterForms(QStringView text) {
    return foldEach(text, letterForm);
}

QString foldKeyboardLetters(QStringView text) {
    // Drops nothing, so it leaves no gap: blanks stay, as the search box takes typed text.
    return foldEach<Blanks::AsTheyAre>(text, keyboardLetter);
}

QString foldKeyboardLettersAndVowels(QStringView text) {
    return foldEach(text, [](int c) { return vowelMark(keyboardLetter(c)); });
}

QString foldKeyboardLettersAndForms(QStringView text) {
    return foldEach(text, [](int c) { return letterForm(keyboardLetter(c)); });
}

QString foldSorani(QStringView text) {
    return foldEach(text, soraniSpelling);
}

QString foldSoraniAndForms(QStringView text) {
    return foldEach(text, [](int c) {
        const int spelled = soraniSpelling(c);
        return spelled == kDropped ? kDropped : letterForm(soraniLetter(spelled));
    });
}

QString foldEnglish(QStringView text) {
    return foldEach(text, englishSpelling).toCaseFolded();
}

bool isWordCharacter(QChar c) {
    // The Arabic letters, vowel marks and digits, most of what is looked at, without the
    // character tables.
    if (c.unicode() >= 0x0621 && c.unicode() <= 0x0669)
        return true;
    return c.isLetterOrNumber() || c.category() == QChar::Mark_NonSpacing;
}

QString uthmaniLetters(QStringView text) {
    QString letters;
    for (QChar c : text) {
        const bool mark = c.category() == QChar::Mark_NonSpacing || c == u'\u0640' ||
                          c == u'\u06E5' || c == u'\u06E6';
        if (!mark)
            letters += c;
    }
    return letters.simplified();
}
