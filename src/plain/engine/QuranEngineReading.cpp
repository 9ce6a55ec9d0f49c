// The surah reading: the surah chosen, its verses stepped through and shown.
#include <algorithm>

#include "corpus/SurahCatalogue.h"
#include "data/DecimalText.h"
#include "data/QueryText.h"
#include "data/RecordSource.h"
#include "database/Schema.h"
#include "engine/QuranEngine.h"

QString QuranEngine::verseOrdinalText() const {
    return verses_.field(schema::kOrdinal);
}
QString QuranEngine::verseSearchedText() const {
    return verses_.field(schema::kSearched);
}
QString QuranEngine::verseNumberText() const {
    return verses_.field(schema::kVerseNumber);
}

const Surah* QuranEngine::chooseSurah(const QString& text) {
    listVerses(text);
    const Surah* surah = SurahCatalogue::instance().findByItemText(text);
    if (surah)
        chosenTransliteration_ = surah->transliteration;
    return surah;
}

void QuranEngine::listVerses(const QString& text) {
    verses_.setRecordSource(surahQueryText(text));
    verses_.refresh();  // typed text the query cannot take keeps the last verses
}

std::optional<PaneTexts> QuranEngine::readingPanes() const {
    const QString ordinal = verseOrdinalText();
    if (ordinal.isEmpty()) {
        // A verse that cannot be read now is shown when it can, not as an empty one.
        if (verses_.health().isFailing())
            return std::nullopt;
        return PaneTexts{};
    }
    // Typed surah-box text lists verses of several surahs: each names its own.
    const qint64 k = DecimalText::leadingDigits(ordinal);
    const Surah* surah = SurahCatalogue::instance().findByOrdinal(k);
    return PaneTexts::forVerse(verseLists_, k, verseSearchedText(),
                               surah ? surah->transliteration : chosenTransliteration_,
                               verseNumberText());
}

PanesShown QuranEngine::readingShown() const {
    PanesShown shown = panesShown(readingPanes());
    shown.verseMarks.emplace();  // the search match's marks go
    return shown;
}

void QuranEngine::stepVerse(int step) {
    if (step < 0) {
        verses_.movePrevious();
        if (verses_.absolutePosition() == -1)
            verses_.moveFirst();
    } else {
        verses_.moveNext();
        if (verses_.absolutePosition() == -1)
            verses_.moveLast();
    }
}

bool QuranEngine::goToVerse(const Surah& surah, int verse) {
    verses_.moveTo(std::min(verse, surah.verseCount) - 1);  // the surah's verses, in order
    return verse > surah.verseCount;
}

std::optional<QString> QuranEngine::verseToRemember() const {
    if (mode_ != MainWindowMode::Reading || verseNumberText().isEmpty())
        return std::nullopt;
    return verseNumberText();
}

void QuranEngine::resumeVerse(const Surah& surah, const QString& stored) {
    goToVerse(surah, storedVerseNumber(surah, stored));
}

int QuranEngine::storedVerseNumber(const Surah& surah, const QString& stored) {
    bool isNumber = false;
    const int verse = stored.toInt(&isNumber);
    return isNumber && verse >= 1 && verse <= surah.verseCount ? verse : 1;
}

int QuranEngine::surahShown() const {
    // Also when typed surah-box text lists verses of several surahs; with none listed, the
    // first surah.
    const Surah* shown = SurahCatalogue::instance().findByOrdinal(currentVerseOrdinal());
    return shown ? shown->number - 1 : 0;
}

qint64 QuranEngine::currentVerseOrdinal() const {
    return DecimalText::leadingDigits(verseOrdinalText());
}

namespace {

// Verse `number` of the surah of verse `ordinal`, for a reader of `language`: empty for an
// ordinal of no surah.
QString verseName(qint64 ordinal, const QString& number, UiLanguage language) {
    const Surah* surah = SurahCatalogue::instance().findByOrdinal(ordinal);
    if (!surah)
        return {};
    return surahName(*surah, language) + u' ' + QString::number(DecimalText::leadingDigits(number));
}

}  // namespace

QString QuranEngine::verseShownName(UiLanguage language) const {
    return verseName(currentVerseOrdinal(), verseNumberText(), language);
}

QString QuranEngine::verseInPanesName(UiLanguage language) const {
    return mode_ == MainWindowMode::Reading
               ? verseShownName(language)
               : verseName(ordinalShown(), matchVerseNumber(), language);
}

qint64 QuranEngine::ordinalShown() const {
    return mode_ == MainWindowMode::Reading ? currentVerseOrdinal()
                                            : DecimalText::leadingDigits(matchOrdinalText());
}

std::optional<VersePlace> QuranEngine::placeShown() const {
    return places_.at(ordinalShown());
}

std::optional<std::pair<const Surah*, int>> QuranEngine::placeStart(const PlaceAsked& asked) const {
    const std::optional<qint64> ordinal = places_.firstVerse(asked);
    const SurahCatalogue& catalogue = SurahCatalogue::instance();
    const Surah* surah = ordinal ? catalogue.findByOrdinal(*ordinal) : nullptr;
    if (!surah)
        return std::nullopt;
    return std::pair{surah, catalogue.verseNumber(*surah, *ordinal)};
}

std::optional<int> QuranEngine::surahPosition(const QString& stored, int count) {
    // Positions outside the list leave the selection as it was.
    const qint64 position = DecimalText::roundedValue(stored);
    if (position < -1 || position >= count)
        return std::nullopt;
    return int(position);
}
