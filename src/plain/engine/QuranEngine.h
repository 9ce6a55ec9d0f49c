#pragma once

// The main window's decisions without its widgets: the live search over the search results
// (Data1), the surah reading over the surah's verses (Data3), the mode and the pane texts each
// shows. The window wires its controls to it and shows what it answers.
//
// The window's six one-shot steps (a positive interval arms one, its tick runs the step once;
// Timer1 and Timer11 are the SearchBar's, Timer6 the ReadingView's, Timer2 and Timer5 the
// VersePanes', Timer3 the window's):
//   Timer3   the start-up step: the stored language, then the stored word's first search
//   Timer1   the search match display: the current match in the panes and its number
//   Timer6   the reading display: the surah's current verse in the panes (reading mode only)
//   Timer5   the panes' text directions, armed by Timer3 a second after it
//   Timer11  the count line: the number of matches and the count word, then the search hint
//   Timer2   the pane styles: fonts, sizes and bold from the style controls
// At start Timer3, Timer2 (for stored sizes that are entries of their lists) and Timer1 run
// within a millisecond in that order, then Timer6 (half a second), Timer5 (a second after
// Timer3) and, for a stored word, Timer11 (two seconds after its search).
//
// The specified control names:
//   Text4 the verse pane, Te1 the Arabic explanation pane (in Frame5), TE2 the Kurdish one (in
//   Frame4), TE3 the English one (in Frame3); Frame1 holds the verse, Frame2 the grids.
//   Check0 bold of Text4, Check1 of Te1, Check3 of TE2, Check2 of TE3: stored in the settings
//   row's NO4, NO3, NO2 and NO1 (the hidden fields Text9, Text10, Text12, Text13).
//   The verse lists: List1 verse text, List2 English, List3 Arabic and List4 Kurdish
//   explanation, List5 verse number in its surah, List6 surah name; the window's label List2
//   (the ornament under the surah box) is no verse list.
//   Te the query word ("No" for an empty box): searchWord(); Text15 and Dat2 the surah name and
//   transliteration of the current match: matchSurahName(), matchTransliteration(); dat1 the
//   transliteration of the chosen surah: chosenTransliteration(). The search record's fields
//   Text1, Text5 and No0 are matchOrdinalText(), matchReference(), matchVerseNumber(); the
//   surah verse record's Text11, Text7 and Text14 are verseOrdinalText(), verseSearchedText(),
//   verseNumberText().
//
// What the window shows after an event is one value the engine gives for it: PanesShown for
// the panes (a keystroke, a step, a click on a row, a verse reached in reading), CountShown for
// the count line, MatchReached for what a step says.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "corpus/PaneTexts.h"
#include "data/VersePlaces.h"
#include "engine/MainWindowMode.h"
#include "engine/MatchedWords.h"
#include "engine/UthmaniVerses.h"
#include "presentation/InterfaceLanguage.h"

class RecordSource;
struct Surah;
struct VerseLists;

// The words an explanation search marks in its pane: none for the other panes.
struct ExplanationMarks {
    QString table;  // the explanation searched; none: no pane is marked
    QStringList spellings;
    QString (*fold)(QStringView) = nullptr;
    // The marks in `paneText`, the pane of `paneTable`, as it reads back.
    QList<TextSpan> spansIn(const QString& paneTable, const QString& paneText) const;
};

// One showing of the panes: what is none stays as the panes have it.
struct PanesShown {
    std::optional<PaneTexts> texts;
    qint64 ordinal = 0;  // the verse in the panes, 0 for none
    std::optional<VersePlace> place;
    std::optional<QList<TextSpan>> verseMarks;
    std::optional<ExplanationMarks> explanationMarks;
    QString matchNumber;  // the count line while stepping; none in reading
};

// The match a step reached, as a screen reader hears it.
struct MatchReached {
    QString verse;  // its name in the interface language
    QString number;
    int count = 0;
};

class QuranEngine {
  public:
    QuranEngine(const VerseLists& verseLists, RecordSource& results, RecordSource& verses);

    MainWindowMode mode() const { return mode_; }
    void setMode(MainWindowMode mode) { mode_ = mode; }

    // The search.

    // The box's text as the box should hold it: a paste's line breaks as blanks, no leading
    // blanks. The same text when it needs no change.
    static QString cleanBoxText(const QString& box);
    // The live search for the (clean) box text `box`: the query word, the results, the surah.
    void searchFor(const QString& box);
    // The start-up step: searched again only for a word that the keystrokes did not search
    // already (Arabic letters, or no word).
    void searchAgainIfNeeded(const QString& box);
    // The search button: the same, and a surah or juz search keeps to the verse read last; one
    // search for both.
    void searchOnPress(const QString& box);
    // The start-up step's search: the stored word in the box taken as the query word first.
    void searchStoredWord(const QString& box);
    // The box's word searched again after a change of how it is searched.
    void requery();
    // Tolerant matching, attached letters, and the explanation table searched (none: the verses).
    void setTolerant(bool tolerant);
    void setAttachedLetters(bool attached);
    // The verses holding all the box's words, in any order, best first, one row a verse.
    void setWordsInAnyOrder(bool anyOrder);
    const QString& searchTable() const { return searchTable_; }
    void setSearchTable(const QString& table) { searchTable_ = table; }

    // Where the search looks: everywhere, or only in the surah or the juz of the verse the scope
    // was anchored to. A change takes effect at the next search.
    enum class Scope { Everywhere, Surah, Juz };
    void setScope(Scope scope) { scope_ = scope; }
    // The verse shown now anchors the scope (the one there was stays without a verse shown); true
    // when the verses the search looks through changed.
    bool anchorScopeToVerseShown();
    // The stored reading place anchors the scope: verse `storedVerse` of the surah at list
    // position `storedSurah`; nothing when the position names no surah.
    void anchorScopeToStoredVerse(const QString& storedSurah, const QString& storedVerse);
    // The verses the search looks through; none: all of them.
    std::optional<OrdinalRange> scopeVerses() const;

    // The arrow keys: the next or previous match, kept at the ends.
    enum class Step { Previous, Next };
    void stepMatch(Step step);

    // The current match in the panes: empty texts without one, none while it cannot be read.
    std::optional<PaneTexts> searchPanes() const;
    // The current match's panes, none without a match.
    std::optional<PaneTexts> matchPanes() const;
    // The surah name and transliteration of the current match taken from its record.
    void takeMatchSurah();
    // The current match as the panes show it, its surah taken first: searchShown leaves the
    // panes as they are while it cannot be read and empties them without a match; matchShown
    // leaves their texts without a match and clears their marks.
    PanesShown searchShown();
    PanesShown matchShown();
    // The current match as stored to come back to: its number and its verse's ordinal
    // ("5 1975"); empty without a match.
    QString matchToRemember() const;
    // The stored match made current when the results hold it still, the same number on the same
    // verse; otherwise the current match stays.
    void resumeMatch(const QString& stored);
    // The match number the count line shows while stepping, and the count line itself.
    QString matchNumber() const;
    QString countLine(const QString& countWord) const;
    int matchCount() const;
    // The matched words of the current match in the verse pane's text.
    QList<TextSpan> verseMarks() const;
    // The verse pane shows these verses in the Uthmani script (null: the simple script), and
    // the marks fall on the Uthmani words that hold the matched words.
    void showUthmani(const UthmaniVerses* verses) { uthmani_ = verses; }
    bool showsUthmani() const { return uthmani_ != nullptr; }
    // The matched words of an explanation search in `paneText`, the pane of `table`.
    QList<TextSpan> explanationMarks(const QString& table, const QString& paneText) const;
    // What the grid shows of an explanation: its first match in its context.
    QString matchInGrid(const QString& explanation) const;
    // What the grid shows of a verse match in the Uthmani script: the Uthmani words holding the
    // word that begins `fromMatch`, the clean verse of `ordinal` from the matched word on; that
    // clean word where they are not known.
    QString uthmaniMatchInGrid(qint64 ordinal, QStringView fromMatch) const;

    // When the search finds nothing, the other reading that would find something and how much.
    enum class OtherReading { Tolerant, AttachedLetters, WordsInAnyOrder };
    struct Offer {
        OtherReading reading;
        int found;
    };
    std::optional<Offer> otherReading() const;
    // The count line after a search settled: the count, and what another reading would find.
    // None while the search waits for what it reads (RecordSource::refreshWaits()): it has no
    // count yet, and its rows' arrival (RecordSource::refreshedLate()) is the time to ask again.
    struct CountShown {
        QString line;
        int matches = 0;
        std::optional<Offer> offer;
    };
    std::optional<CountShown> countShown(const QString& countWord) const;
    // The match reached after a step; none without matches.
    std::optional<MatchReached> matchReached(UiLanguage language) const;

    // The search record's fields.
    QString matchOrdinalText() const;  // No1: the verse's ordinal
    QString matchReference() const;    // Num3: its reference
    QString matchVerseNumber() const;  // No: its number in its surah

    const QString& searchWord() const { return searchWord_; }  // "No" for an empty box
    const QString& matchSurahName() const { return matchSurahName_; }
    const QString& matchTransliteration() const { return matchTransliteration_; }
    const QString& chosenTransliteration() const { return chosenTransliteration_; }

    // The reading.

    // The surah box's text chosen: its verses, and the surah it names (none for typed text
    // naming none).
    const Surah* chooseSurah(const QString& text);
    // The verses the surah box's text lists, without choosing a surah.
    void listVerses(const QString& text);
    // The surah's current verse in the panes: none while it cannot be read, empty texts
    // without a verse.
    std::optional<PaneTexts> readingPanes() const;
    // The same as the panes show it, the verse pane's search marks gone.
    PanesShown readingShown() const;
    // The previous or next verse, kept at the ends.
    void stepVerse(int step);
    // Verse `verse` of the chosen surah `surah`, its last for a verse past its end; true when
    // it was past the end.
    bool goToVerse(const Surah& surah, int verse);
    // The number in its surah of the verse reading mode shows, to come back to; none outside
    // reading mode or without a verse.
    std::optional<QString> verseToRemember() const;
    // Verse `stored` of the chosen surah `surah` made current: its first verse for anything but
    // one of its verse numbers.
    void resumeVerse(const Surah& surah, const QString& stored);
    // The surah of the verse shown, as an index into the surah list (the first without one).
    int surahShown() const;
    qint64 currentVerseOrdinal() const;
    // The verse shown by its surah's name for a reader of `language` and its number in it
    // ("Al-Kahf 10"); empty without a verse.
    QString verseShownName(UiLanguage language) const;
    // The same for the verse in the panes (as ordinalShown): the current match in search mode.
    QString verseInPanesName(UiLanguage language) const;
    // A stored surah position as a selection of the `count` surahs; none outside the list.
    static std::optional<int> surahPosition(const QString& stored, int count);

    // The ordinal of the verse in the panes: the current match in search mode, the surah's
    // current verse in reading mode; 0 without one.
    qint64 ordinalShown() const;
    // Where the verse shown lies in the mushaf: none without one or without the places table.
    void setPlaces(VersePlaces places) { places_ = std::move(places); }
    std::optional<VersePlace> placeShown() const;
    // The surah and verse number where the juz or page asked for begins; none outside its
    // range or without the places table.
    std::optional<std::pair<const Surah*, int>> placeStart(const PlaceAsked& asked) const;

    // The surah verse record's fields.
    QString verseOrdinalText() const;   // No1: the verse's ordinal
    QString verseSearchedText() const;  // Mum1: its searched text
    QString verseNumberText() const;    // No: its number in its surah

  private:
    QString searchQuery() const;
    // What the marks in an explanation look for: the box's word, or each of its words when
    // they are found in any order.
    QStringList spellingsMarked(const QString& table) const;
    // The verse of `surah` a stored number names, 1 for anything but one of its verse numbers.
    static int storedVerseNumber(const Surah& surah, const QString& stored);
    // The panes' texts with the verse in them and where it lies; with the current match's
    // marks and number.
    PanesShown panesShown(std::optional<PaneTexts> texts) const;
    PanesShown shownWithMarks(std::optional<PaneTexts> texts) const;
    ExplanationMarks explanationMarksOfMatch() const;
    // The results' record source and verses set for the box's word and the scope.
    void aimSearch();
    // The box's word searched again when the keystrokes did not, or when the scope moved.
    void searchAgain(const QString& box, bool scopeMoved);

    const VerseLists& verseLists_;
    RecordSource& results_;
    RecordSource& verses_;
    QString searchWord_ = QStringLiteral("No");
    QString matchSurahName_;
    QString matchTransliteration_;
    QString chosenTransliteration_;
    QString box_;  // the box's text last searched
    QString searchTable_;
    VersePlaces places_;
    const UthmaniVerses* uthmani_ = nullptr;
    MainWindowMode mode_ = MainWindowMode::Search;
    Scope scope_ = Scope::Everywhere;
    qint64 scopeAnchor_ = 0;  // the ordinal of the verse the scope keeps to, 0 for none
};
