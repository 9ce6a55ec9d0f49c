/*
 * Builds four lists of attached-letter spellings once and hands out the same list on each call.
 * The list is chosen by two things: whether the word begins with the article, and whether the
 * question's alef is wanted.
 */
#include "AttachedLetters.h"

using namespace Qt::StringLiterals;

namespace {

QList<AttachedSpelling> spellings(bool article, bool question) {
    QList<AttachedSpelling> all;
    for (const QString& letters :
         {u"و"_s, u"ف"_s, u"ب"_s, u"ك"_s, u"وب"_s, u"فب"_s, u"وك"_s, u"فك"_s})
        all.append({letters, 0});
    // Lam and the article's alef-lam make lam-lam.
    for (const QString& letters : {u"ل"_s, u"ول"_s, u"فل"_s})
        all.append({letters, article ? 1 : 0});
    // With the article, a question's alef is never offered.
    if (question && !article)
        all.append({u"أ"_s, 0});
    return all;
}

}  // namespace

const QList<AttachedSpelling>& attachedSpellings(QStringView word, bool question) {
    // These are built on the first call and kept for the program's life, so the returned reference
    // never dangles. Row 1 gives each lam spelling dropped = 1.
    static const QList<AttachedSpelling> lists[2][2] = {
        {spellings(false, false), spellings(false, true)},
        {spellings(true, false), spellings(true, true)}};
    return lists[word.startsWith(u"ال")][question];
}
