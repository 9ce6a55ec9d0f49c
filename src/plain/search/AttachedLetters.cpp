/*
 * Builds the spellings of a typed word with Arabic letters attached before it, and hands out a
 * ready list chosen by how the word begins (plain, alef-lam, alef-lam-lam) and by whether alef
 * forms are folded. The six lists are built once, on the first call, and returned by reference.
 */
#include "search/AttachedLetters.h"

using namespace Qt::StringLiterals;

namespace {

// What the typed word's start lets follow attached letters.
enum class Start { Plain, Article, ArticleLam };

QList<AttachedSpelling> spellings(Start start, bool lettersFolded) {
    QList<AttachedSpelling> all;
    // How many of the word's first letters lam takes away: the article's alef (لكتاب from الكتاب,
    // spelled للكتاب), or alef-lam before a third lam (له from الله, spelled لله).
    const qsizetype afterLam = start == Start::Plain ? 0 : start == Start::Article ? 1 : 2;
    const QString question = lettersFolded ? u"ا"_s : u"أ"_s;
    for (const QString& asked : {QString(), question}) {
        for (const QString& letters :
             {u"و"_s, u"ف"_s, u"ب"_s, u"ك"_s, u"وب"_s, u"فب"_s, u"وك"_s, u"فك"_s}) {
            // The question's alef comes before the conjunctions only.
            if (asked.isEmpty() || letters.startsWith(u'و') || letters.startsWith(u'ف'))
                all.append({asked + letters, 0});
        }
        // Lam and the article's alef-lam make lam-lam.
        for (const QString& letters : {u"ل"_s, u"ول"_s, u"فل"_s}) {
            // After the question's alef only the two-letter forms are kept, so a lone lam never
            // follows it.
            if (asked.isEmpty() || letters.size() == 2)
                all.append({asked + letters, afterLam});
        }
    }
    // With the article and folded letters, alef with madda reads as the bare alef that the word
    // already begins with, so no spelling is added.
    if (start == Start::Plain)
        all.append({question, 0});
    else if (!lettersFolded)
        all.append({u"آ"_s, 1});
    return all;
}

}  // namespace

const QList<AttachedSpelling>& attachedSpellings(QStringView word, bool lettersFolded) {
    // Indexed [start][lettersFolded], in the order of Start.
    static const QList<AttachedSpelling> lists[3][2] = {
        {spellings(Start::Plain, false), spellings(Start::Plain, true)},
        {spellings(Start::Article, false), spellings(Start::Article, true)},
        {spellings(Start::ArticleLam, false), spellings(Start::ArticleLam, true)}};
    // Alef-lam-lam is tested first because every such word also begins with alef-lam.
    const int start = word.startsWith(u"الل") ? 2 : word.startsWith(u"ال") ? 1 : 0;
    return lists[start][lettersFolded];
}
