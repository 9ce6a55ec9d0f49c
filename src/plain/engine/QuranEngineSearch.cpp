// The live search: the query word, the results, stepping through them and what they show.
#include <algorithm>

#include "corpus/SurahCatalogue.h"
#include "corpus/VerseLists.h"
#include "data/DecimalText.h"
#include "data/OneLineText.h"
#include "data/QueryText.h"
#include "data/RecordSource.h"
#include "database/Schema.h"
#include "engine/MatchInContext.h"
#include "engine/QuranEngine.h"
#include "engine/SurahNameParse.h"

using namespace Qt::StringLiterals;

namespace {

// For an empty box, searchWord_ holds this, and the verse search takes it as its word, while
// searchQuery hands an explanation search an empty word instead; searchAgain treats it as a word
// still to be searched.
const QString kNoWord = u"No"_s;
// The words the grid shows either side of an explanation's first match.
constexpr int kWordsAroundMatch = 4;

}  // namespace

// The members are references only, so the verse lists and both record sources must outlive the
// engine.
QuranEngine::QuranEngine(const VerseLists& verseLists, RecordSource& results, RecordSource& verses)
    : verseLists_(verseLists), results_(results), verses_(verses) {}

// These read the results source as it now stands, so they change with each move or refresh of the
// search.
QString QuranEngine::matchOrdinalText() const {
    return results_.field(schema::kOrdinal);
}
QString QuranEngine::matchReference() const {
    return results_.field(schema::kReference);
}
QString QuranEngine::matchVerseNumber() const {
    return results_.field(schema::kVerseNumber);
}

// Only leading blanks go; trailing ones stay, so "  ab c " becomes "ab c ". A box of blanks alone
// finds no other character, so blanks equals its size and the result is empty.
QString QuranEngine::cleanBoxText(const QString& box) {
    const QString text = oneLineText(box);
    const qsizetype blanks =
        std::find_if(text.begin(), text.end(), [](QChar c) { return c != u' '; }) - text.begin();
    return text.mid(blanks);
}

// box_ and searchWord_ are set before aimSearch builds the query from them, and takeMatchSurah
// comes after the refresh so the surah names follow the new results.
void QuranEngine::searchFor(const QString& box) {
    box_ = box;
    searchWord_ = box.isEmpty() ? kNoWord : box;
    aimSearch();
    results_.refresh();  // a word the query cannot take leaves the last result
    takeMatchSurah();
}

void QuranEngine::searchAgainIfNeeded(const QString& box) {
    searchAgain(box, false);
}

void QuranEngine::searchOnPress(const QString& box) {
    searchAgain(box, anchorScopeToVerseShown());
}

// The search runs again only when the scope moved, when the first character is ordered after 'z'
// (as every Arabic letter is), or when the word is still "No"; otherwise the keystrokes' search
// stands.
void QuranEngine::searchAgain(const QString& box, bool scopeMoved) {
    box_ = box;
    if (box.isEmpty())
        searchWord_ = kNoWord;
    if (scopeMoved || (!box.isEmpty() && box.front() > u'z') || searchWord_ == kNoWord) {
        // The query and position from before are kept so that, when the new query text equals the
        // old one and the scope did not move, the reader's match is restored after the refresh.
        const QString searched = results_.recordSource();
        const int reached = results_.absolutePosition();
        aimSearch();
        // A word the query cannot take (an apostrophe, an open bracket) finds nothing
        // rather than ending the program.
        if (!results_.refresh())
            results_.clearRecordSet();
        else if (!scopeMoved && results_.recordSource() == searched)
            results_.moveTo(reached);  // the same search: the match the reader reached stays
    }
    // This runs even when nothing was searched again, so the surah names always follow the current
    // record.
    takeMatchSurah();
}

// Setting searchWord_ first lets the "No" test in searchAgain see the stored word: a stored word
// whose first character is not past 'z' is not searched again here, while an empty box still is,
// as "No".
void QuranEngine::searchStoredWord(const QString& box) {
    searchWord_ = box;
    searchAgainIfNeeded(box);
}

// Aims and refreshes with the current table, matching and scope, but unlike searchFor leaves the
// match's surah names as they were.
void QuranEngine::requery() {
    aimSearch();
    results_.refresh();
}

// Both the query text and the ordinal range are set before any refresh, so the next refresh reads
// the word within the scope.
void QuranEngine::aimSearch() {
    results_.setRecordSource(searchQuery());
    results_.setOrdinalRange(scopeVerses());
}

// Ranges are compared, not anchors: in surah scope a new verse of the same surah gives an equal
// range and so reports no change, and in Everywhere scope both sides are none and the result is
// false. An ordinal of 0 keeps the old anchor.
bool QuranEngine::anchorScopeToVerseShown() {
    const std::optional<OrdinalRange> before = scopeVerses();
    if (const qint64 shown = ordinalShown(); shown > 0)
        scopeAnchor_ = shown;
    return scopeVerses() != before;
}

// surahPosition lets -1 through as a valid selection; here it names no surah and is rejected. A
// stored verse outside the surah falls back to its first verse through storedVerseNumber.
void QuranEngine::anchorScopeToStoredVerse(const QString& storedSurah, const QString& storedVerse) {
    const std::optional<int> position = surahPosition(storedSurah, SurahCatalogue::kSurahCount);
    if (!position || *position < 0)
        return;
    const SurahCatalogue& catalogue = SurahCatalogue::instance();
    const Surah& surah = catalogue.rows()[std::size_t(*position)];
    scopeAnchor_ = catalogue.verseOrdinal(surah, storedVerseNumber(surah, storedVerse));
}

// Surah scope runs from the anchor surah's first ordinal to the ordinal of its last verse. An
// anchor that finds no surah gives none, so the search looks everywhere. Juz scope asks the places
// table, which may also give none.
std::optional<OrdinalRange> QuranEngine::scopeVerses() const {
    switch (scope_) {
        case Scope::Everywhere:
            return std::nullopt;
        case Scope::Surah: {
            const SurahCatalogue& catalogue = SurahCatalogue::instance();
            const Surah* surah = catalogue.findByOrdinal(scopeAnchor_);
            if (!surah)
                return std::nullopt;
            return OrdinalRange{catalogue.firstOrdinal(*surah),
                                catalogue.verseOrdinal(*surah, surah->verseCount)};
        }
        case Scope::Juz:
            return places_.juzOf(scopeAnchor_);
    }
    return std::nullopt;
}

void QuranEngine::setTolerant(bool tolerant) {
    results_.setMatching(tolerant ? RecordSource::Matching::Tolerant
                                  : RecordSource::Matching::Exact);
}

void QuranEngine::setAttachedLetters(bool attached) {
    results_.setAttachedLetters(attached);
}

void QuranEngine::setWordsInAnyOrder(bool anyOrder) {
    results_.setWordsInAnyOrder(anyOrder);
}

QString QuranEngine::searchQuery() const {
    if (searchTable_.isEmpty())
        return searchQueryText(searchWord_);
    // An empty box finds nothing here: "No" stands for it in the verses alone.
    return explanationQueryText(searchTable_, box_.isEmpty() ? QString() : searchWord_);
}

// Moving past either end leaves the source at eof or bof. It is then refreshed and put on the last
// or first record, so repeated steps stay on the end match.
void QuranEngine::stepMatch(Step step) {
    if (step == Step::Next) {
        results_.moveNext();
        if (results_.eof()) {
            results_.refresh();
            results_.moveLast();
        }
    } else {
        results_.movePrevious();
        if (results_.bof()) {
            results_.refresh();
            results_.moveFirst();
        }
    }
}

void QuranEngine::takeMatchSurah() {
    // The verse shown is the one of the ordinal, so its surah is too; the reference names
    // it only for a record whose ordinal lies outside the corpus.
    const SurahCatalogue& catalogue = SurahCatalogue::instance();
    const Surah* surah = catalogue.findByOrdinal(DecimalText::leadingDigits(matchOrdinalText()));
    if (surah) {
        matchSurahName_ = surah->arabicName;
    } else {
        if (std::optional<QString> name = parseSurahName(matchReference()))
            matchSurahName_ = *name;
        // Drops one leading blank before the name is looked up by its Arabic spelling.
        if (matchSurahName_.startsWith(u' '))
            matchSurahName_.remove(0, 1);
        surah = catalogue.findByArabicName(matchSurahName_);
    }
    // When neither the ordinal nor the parsed name finds a surah, matchTransliteration_ keeps its
    // earlier value. If the reference does not parse either, matchSurahName_ keeps its earlier
    // value too.
    if (surah)
        matchTransliteration_ = surah->transliteration;
}

// The match's reference fills the argument that readingPanes fills with the verse's searched text.
std::optional<PaneTexts> QuranEngine::matchPanes() const {
    if (matchOrdinalText().isEmpty())
        return std::nullopt;
    return PaneTexts::forVerse(verseLists_, DecimalText::leadingDigits(matchOrdinalText()),
                               matchReference(), matchTransliteration_, matchVerseNumber());
}

// Ordinal and place are filled only for texts that hold a verse, so missing or empty texts leave
// them 0 and none. The ordinal comes from ordinalShown, which follows the mode, not the texts
// passed in.
PanesShown QuranEngine::panesShown(std::optional<PaneTexts> texts) const {
    PanesShown shown;
    if (texts && !texts->verse.isEmpty()) {
        shown.ordinal = ordinalShown();
        shown.place = placeShown();
    }
    shown.texts = std::move(texts);
    return shown;
}

// Without a match, texts stays none so the panes keep their text, while verseMarks is an empty
// list and explanationMarks has no table, so both kinds of mark clear.
PanesShown QuranEngine::matchShown() {
    takeMatchSurah();
    return shownWithMarks(matchPanes());
}

// An unreadable match fills only the match number. Texts, marks and place stay none, so the panes
// keep what they already show.
PanesShown QuranEngine::searchShown() {
    takeMatchSurah();
    if (std::optional<PaneTexts> texts = searchPanes())
        return shownWithMarks(std::move(texts));
    PanesShown unreadable;
    unreadable.matchNumber = matchNumber();
    return unreadable;
}

PanesShown QuranEngine::shownWithMarks(std::optional<PaneTexts> texts) const {
    PanesShown shown = panesShown(std::move(texts));
    shown.verseMarks = verseMarks();
    shown.explanationMarks = explanationMarksOfMatch();
    shown.matchNumber = matchNumber();
    return shown;
}

std::optional<PaneTexts> QuranEngine::searchPanes() const {
    // A match that cannot be read now is shown when it can, not as empty panes.
    if (matchOrdinalText().isEmpty() && results_.health().isFailing())
        return std::nullopt;
    return matchPanes().value_or(PaneTexts{});
}

QString QuranEngine::matchToRemember() const {
    if (matchOrdinalText().isEmpty())
        return {};
    return matchNumber() + u' ' + matchOrdinalText();
}

// "5 1975" gives position 4. The value at row 4 is read without moving, so if its ordinal field no
// longer reads "1975", the current match stays where it was.
void QuranEngine::resumeMatch(const QString& stored) {
    const QStringList parts = stored.split(u' ');
    if (parts.size() != 2 || parts[1].isEmpty())
        return;
    // Another scope or rebuilt data list other matches under that number.
    const int position = parts[0].toInt() - 1;
    const int ordinal = int(fieldIndex(results_.fieldNames(), schema::kOrdinal));
    if (results_.value(position, ordinal) == parts[1])
        results_.moveTo(position);
}

// One-based from absolutePosition, so a position of -1 shows "0".
QString QuranEngine::matchNumber() const {
    return QString::number(results_.absolutePosition() + 1);
}

std::optional<QuranEngine::CountShown> QuranEngine::countShown(const QString& countWord) const {
    if (results_.refreshWaits())
        return std::nullopt;
    return CountShown{countLine(countWord), matchCount(), otherReading()};
}

std::optional<MatchReached> QuranEngine::matchReached(UiLanguage language) const {
    if (matchCount() <= 0)
        return std::nullopt;
    // The verse is named as the panes show it, which in reading mode is the surah's current verse
    // rather than the match.
    return MatchReached{verseInPanesName(language), matchNumber(), matchCount()};
}

QString QuranEngine::countLine(const QString& countWord) const {
    // Counted without moving: the match in the panes and in the grid stays current.
    return QString::number(matchCount()) + u' ' + countWord;
}

int QuranEngine::matchCount() const {
    return results_.recordCount();
}

// Spans are offsets into the verse pane's text, so each one found in the verse list or in the
// Uthmani text is shifted by the length of PaneTexts::kVerseOpening.
QList<TextSpan> QuranEngine::verseMarks() const {
    QList<TextSpan> marks;
    // A match in an explanation has no words in the verse.
    if (matchOrdinalText().isEmpty() || !searchTable_.isEmpty())
        return marks;
    const qint64 ordinal = DecimalText::leadingDigits(matchOrdinalText());
    const QString verse = VerseLists::entry(verseLists_.List1, ordinal);
    const qsizetype before = PaneTexts::kVerseOpening.size();
    const auto mark = [&](QStringView fromWord, int words) {
        const QList<TextSpan> spans = uthmani_ ? uthmani_->wordsHolding(ordinal, fromWord, words)
                                               : matchedWordSpans(verse, fromWord, words);
        for (const TextSpan& span : spans)
            marks.append({before + span.start, span.length});
    };
    // In any-order mode each word found in the verse is marked on its own as a one-word span.
    if (results_.wordsInAnyOrder()) {
        for (const QString& fromWord : results_.wordsFoundInCurrentVerse())
            mark(fromWord, 1);
        return marks;
    }
    // The searched field runs from the matched word on, so its first words are the match. A query
    // of "a b c" marks three words, and "No" still counts as one.
    mark(results_.field(schema::kSearched), std::max(1, wordCount(searchWord_)));
    return marks;
}

QList<TextSpan> QuranEngine::explanationMarks(const QString& table, const QString& paneText) const {
    return explanationMarksOfMatch().spansIn(table, paneText);
}

// No match, a verse search or an empty box gives marks with no table, which spansIn reads as no
// pane marked.
ExplanationMarks QuranEngine::explanationMarksOfMatch() const {
    if (matchOrdinalText().isEmpty() || searchTable_.isEmpty() || box_.isEmpty())
        return {};
    return {searchTable_, spellingsMarked(searchTable_), results_.wordStartFold(searchTable_)};
}

QList<TextSpan> ExplanationMarks::spansIn(const QString& paneTable, const QString& paneText) const {
    if (table.isEmpty() || paneTable != table)
        return {};
    return wordStartSpans(paneText, spellings, fold);
}

// In any-order mode each word of the box is looked up on its own and all their spellings are
// joined into one list; otherwise the whole word is a single lookup.
QStringList QuranEngine::spellingsMarked(const QString& table) const {
    if (!results_.wordsInAnyOrder())
        return results_.wordStartSpellings(table, searchWord_);
    QStringList spellings;
    for (const QStringView word : QStringView(searchWord_).split(u' ', Qt::SkipEmptyParts))
        spellings.append(results_.wordStartSpellings(table, word));
    return spellings;
}

// With no match, first.value(0) is an empty span at 0, so matchInContext shows the explanation's
// opening words.
QString QuranEngine::matchInGrid(const QString& explanation) const {
    // Only the first match is shown: the rest of a long explanation is not read.
    const QList<TextSpan> first = wordStartSpans(explanation, spellingsMarked(searchTable_),
                                                 results_.wordStartFold(searchTable_), 1);
    return matchInContext(explanation, first.value(0), kWordsAroundMatch);
}

// The Uthmani texts are indexed by ordinal - 1. The slice runs from the first held word's start to
// the last one's end, with the blanks between them. Without Uthmani verses or held words, only the
// first clean word of fromMatch is shown.
QString QuranEngine::uthmaniMatchInGrid(qint64 ordinal, QStringView fromMatch) const {
    const QList<TextSpan> held =
        uthmani_ ? uthmani_->wordsHolding(ordinal, fromMatch, 1) : QList<TextSpan>();
    if (held.isEmpty())
        return fromMatch.trimmed().split(u' ').value(0).toString();
    const qsizetype end = held.back().start + held.back().length;
    return uthmani_->texts()[qsizetype(ordinal - 1)].sliced(held.front().start,
                                                            end - held.front().start);
}

// The readings are tried in a fixed order (tolerant, attached letters, any order) and the first
// that finds anything is offered. Each try keeps the other settings: for example, exact matching
// with attached letters off is first counted as tolerant matching with attached letters off.
std::optional<QuranEngine::Offer> QuranEngine::otherReading() const {
    if (results_.recordCount() > 0 || box_.isEmpty())
        return std::nullopt;
    // Counted only for a search that finds nothing, pausing for the count line: the other
    // reading's first count may build its index.
    const bool tolerant = results_.matching() == RecordSource::Matching::Tolerant;
    if (!tolerant) {
        if (const int found =
                results_.countWith(RecordSource::Matching::Tolerant, results_.attachedLetters());
            found > 0)
            return Offer{OtherReading::Tolerant, found};
    }
    if (!results_.attachedLetters()) {
        if (const int found = results_.countWith(results_.matching(), true); found > 0)
            return Offer{OtherReading::AttachedLetters, found};
    }
    // Any order is tried only for a box of two or more words, since a single word reads the same
    // either way.
    if (!results_.wordsInAnyOrder() && wordCount(box_) > 1) {
        if (const int found = results_.countInAnyOrder(); found > 0)
            return Offer{OtherReading::WordsInAnyOrder, found};
    }
    return std::nullopt;
}
