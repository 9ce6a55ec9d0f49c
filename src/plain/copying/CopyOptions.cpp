/*
 * Stores the reader's copy options in the settings and uses them to write copied verses. Each
 * option has a table of stored names, default first, which decoded and encoded read in both
 * directions. CopyStyle joins the options with the unvoweled texts and the language to choose a
 * verse's text, digits and reference, and copiedVerse and surahCopyVerseMark wrap these in
 * brackets. readUnvoweledVerses loads the texts that CopyStyle looks up by ordinal.
 */
#include "copying/CopyOptions.h"

#include <array>
#include <utility>

#include "corpus/PaneTexts.h"
#include "corpus/SurahCatalogue.h"
#include "corpus/VerseLists.h"
#include "data/SettingsStore.h"
#include "database/Schema.h"
#include "search/FieldColumn.h"

using namespace Qt::StringLiterals;

namespace {

// An unknown stored name, such as "roman" for the digits, reads as the table's first entry, the
// default. N must be at least 1.
template <typename Value, std::size_t N>
Value decoded(QStringView stored, const std::array<std::pair<Value, QStringView>, N>& names) {
    for (const auto& [value, name] : names) {
        if (stored == name)
            return value;
    }
    return names[0].first;
}

// A value missing from the table, which only a cast can produce, is stored under the default's
// name.
template <typename Value, std::size_t N>
QString encoded(Value value, const std::array<std::pair<Value, QStringView>, N>& names) {
    for (const auto& [known, name] : names) {
        if (known == value)
            return name.toString();
    }
    return names[0].second.toString();
}

// The stored names, the default first.
using Reference = CopyOptions::Reference;
using Digits = CopyOptions::Digits;
using Brackets = CopyOptions::Brackets;
// decoded and encoded fall back on each table's first pair, so the default must stay first and
// match the member defaults in CopyOptions.
constexpr std::array<std::pair<Reference, QStringView>, 3> kReferences{
    {{Reference::Specified, u"specified"},
     {Reference::Numbers, u"numbers"},
     {Reference::Names, u"names"}}};
constexpr std::array<std::pair<Digits, QStringView>, 2> kDigits{
    {{Digits::Western, u"western"}, {Digits::ArabicIndic, u"arabic"}}};
constexpr std::array<std::pair<Brackets, QStringView>, 2> kBrackets{
    {{Brackets::Plain, u"plain"}, {Brackets::Ornate, u"ornate"}}};

}  // namespace

CopyOptions CopyOptions::read(const SettingsStore& store) {
    CopyOptions options;
    options.vowels = store.read(settings::kCopyVowels);
    options.reference = decoded(store.read(settings::kCopyReference), kReferences);
    options.digits = decoded(store.read(settings::kCopyDigits), kDigits);
    options.brackets = decoded(store.read(settings::kCopyBrackets), kBrackets);
    return options;
}

void CopyOptions::write(SettingsStore& store) const {
    store.write(settings::kCopyVowels, vowels);
    store.write(settings::kCopyReference, encoded(reference, kReferences));
    store.write(settings::kCopyDigits, encoded(digits, kDigits));
    store.write(settings::kCopyBrackets, encoded(brackets, kBrackets));
}

QString CopyStyle::verseText(const VerseLists& lists, qint64 ordinal) const {
    // Vowel marks are dropped only when the options turn them off and the list has an entry for
    // the ordinal; ordinal 5 reads entry 4. A null or empty list, or ordinal 0, falls back to
    // List1.
    if (!options.vowels && unvoweled && ordinal >= 1 && ordinal <= unvoweled->size())
        return (*unvoweled)[qsizetype(ordinal - 1)];
    return VerseLists::entry(lists.List1, ordinal);
}

QString CopyStyle::withDigits(QString text) const {
    if (options.digits == Digits::ArabicIndic) {
        // Only ASCII digits change, each to the Arabic-Indic digit of the same value: '7' becomes
        // U+0660 + 7 = U+0667. Colons and letters stay as they are.
        for (QChar& c : text) {
            if (c >= u'0' && c <= u'9')
                c = QChar(u'\u0660' + (c.unicode() - u'0'));
        }
    }
    return text;
}

QString CopyStyle::reference(const Surah& surah, int verse, const QString& specified) const {
    // Surah 2, verse 255 gives "2:255". Numbers returns it as it is, and Names puts the surah's
    // name in the interface language in front of it.
    const QString numbers = QString::number(surah.number) + u':' + QString::number(verse);
    switch (options.reference) {
        case Reference::Specified:
            return withDigits(specified);
        case Reference::Numbers:
            return withDigits(numbers);
        case Reference::Names:
            return surahName(surah, language) + u' ' + withDigits(numbers);
    }
    return {};
}

QString copiedVerse(const PaneTexts& panes, const VerseLists& lists, const CopyStyle& style) {
    const Surah* surah = SurahCatalogue::instance().findByOrdinal(panes.ordinal);
    // The defaulted == compares every member, so only all-default options keep the pane's text. An
    // ordinal that no surah holds keeps it too, because no reference can be built for it.
    if (style.options == CopyOptions{} || !surah)
        return panes.verse;
    const int verse = SurahCatalogue::instance().verseNumber(*surah, panes.ordinal);
    QString text;
    if (style.options.brackets == Brackets::Ornate)
        text = QString(kOrnateOpening) + u' ' + style.verseText(lists, panes.ordinal) + u' ' +
               kOrnateClosing + u' ';
    else
        text =
            PaneTexts::kVerseOpening.toString() + style.verseText(lists, panes.ordinal) + u" ) "_s;
    const QString reference =
        style.reference(*surah, verse, surah->arabicName + u' ' + QString::number(verse));
    switch (style.options.reference) {
        case Reference::Specified:
            return text + reference + u"] \u0640"_s;
        case Reference::Numbers:
            return text + u'(' + reference + u')';
        case Reference::Names:
            return text + reference;
    }
    return text;
}

QString surahCopyVerseMark(const CopyStyle& style, qint64 ordinal, const QString& number) {
    const Surah* surah = SurahCatalogue::instance().findByOrdinal(ordinal);
    // number.toInt() gives 0 for a mark that is not a number. Without a surah, only the digit
    // style applies to the mark.
    const QString mark =
        surah ? style.reference(*surah, number.toInt(), number) : style.withDigits(number);
    if (style.options.brackets == Brackets::Ornate)
        return QString(u' ') + kOrnateOpening + mark + kOrnateClosing + u' ';
    return u" ["_s + mark + u"] "_s;
}

QStringList readUnvoweledVerses(const SqliteDatabase& database) {
    SqliteStatement rows = selectInRowidOrder(database, schema::kVerseTable, schema::kGridText);
    QStringList texts;
    if (!rows.isValid())
        return texts;
    texts.reserve(VerseLists::kCount);
    while (rows.step())
        texts.append(rows.columnText(1));
    // A step that fails part-way empties the list, so callers get every row or none. With an empty
    // list, verseText keeps every verse's marks.
    if (rows.failed())
        texts.clear();
    return texts;
}
