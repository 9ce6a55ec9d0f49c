#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "AttachedLetters.h"
#include "FieldColumn.h"
#include "OrdinalRange.h"
#include "ReadingThread.h"
#include "SqliteDatabase.h"
#include "StorageHealth.h"
#include "WordStartIndex.h"

// A record source over one table of a database: a record source text (a table name or one of
// the two query shapes), the record set it last produced and a current record.
// Record sets come in table order (rowid order), those of the words in any order best first. A
// failed refresh keeps the previous record set and current record.
// A read the database refuses (another program's lock) is never taken for an empty result:
// health() tells it and retries every second, the refresh again or the row that could not be
// read; once that works it tells the recovery, and the rows read as they are.
class RecordSource : public QObject {
    Q_OBJECT

  public:
    RecordSource(std::shared_ptr<SqliteDatabase> database, QString recordSource,
                 QObject* parent = nullptr);
    ~RecordSource() override;

    const QString& recordSource() const { return recordSource_; }
    void setRecordSource(const QString& text) { recordSource_ = text; }

    // How a refresh compares a pattern with a field. Tolerant matching compares both with
    // the keyboards' letters and the letter forms folded; the record source text and the rows
    // stay as they are. In an explanation table a refresh finds instead the rows one of whose
    // words begins with the pattern's text before its closing `*`, taken literally: English
    // without case or apostrophes and with a hyphen as a blank, Arabic with the keyboards'
    // letters folded and its vowel marks left out, Kurdish also in
    // its Sorani spelling (and, when tolerant, the letter forms and the Sorani letters too).
    enum class Matching { Exact, Tolerant };
    void setMatching(Matching matching) { matching_ = matching; }
    Matching matching() const { return matching_; }
    // Also finds a word searched for with letters attached before it (see AttachedLetters.h): in
    // the verse table's searched field and in the Arabic explanation, where the search database
    // accepts that split of the text's word (its tables of splits; none: no such word found).
    void setAttachedLetters(bool attached) { attachedLetters_ = attached; }
    bool attachedLetters() const { return attachedLetters_; }

    // Lists instead, for a query of the searched field of the verse table or an explanation, the
    // verses holding every word of the pattern, each word taken literally as the beginning of
    // words and read as above, one row a verse, best first (WordsInAnyOrder.h); a verse's row of
    // the verse table is the word its closest match begins with.
    void setWordsInAnyOrder(bool anyOrder) { wordsInAnyOrder_ = anyOrder; }
    bool wordsInAnyOrder() const { return wordsInAnyOrder_; }
    // How many verses the words in any order would list, read otherwise as a refresh reads now.
    int countInAnyOrder();
    // With the words in any order over the verse table, the words of the current record's verse
    // that a word of the pattern begins: for each, the searched text from it to the verse's end.
    QStringList wordsFoundInCurrentVerse() const;

    // Keeps a refresh (and a count) to the rows of these verses, by their field No1; none: all.
    void setOrdinalRange(std::optional<OrdinalRange> range) { ordinalRange_ = range; }

    // How an explanation search in `table` reads a text, and what it looks for when `word` is
    // typed: the word and, with attached letters, its spellings with them, all read so.
    FieldColumn::Fold wordStartFold(const QString& table) const;
    QStringList wordStartSpellings(const QString& table, QStringView word) const;

    // Rebuilds the record set from the record source text; the first row becomes current.
    // False (with *why) when the text is not an accepted shape, names no table or field,
    // holds an invalid pattern, or the database fails.
    bool refresh(QString* why = nullptr);
    // True while the last refresh waits for values the preparation reads: refreshedLate() follows.
    bool refreshWaits() const { return refreshAwaitsPreparation_; }

    // Reads and orders, on a thread of its own, the values every kind of search looks through
    // in this database (the verse table's and the explanations'), so that no search has to;
    // emits searchesPrepared() once all are in. Values read but not yet ordered are looked
    // through one by one: quick enough for a keystroke, and the same rows. A refresh that needs
    // values not yet read keeps the record set and is done again when they come, then emits
    // refreshedLate(); values the thread could not read are read by the refresh itself.
    // Those of the search in `firstTable` (none: the verses) with `firstMatching` come first:
    // the kind of search the user last chose.
    void prepareSearches(const QString& firstTable = {}, Matching firstMatching = Matching::Exact);

    // How many rows the record source text finds read the given way; the record set, the
    // current record and the way a refresh reads stay as they are. 0 when it cannot be read.
    int countWith(Matching matching, bool attachedLetters);

    // Leaves an empty record set, as a query that matched nothing would.
    void clearRecordSet();

    const QStringList& fieldNames() const { return shape_ ? shape_->fields : kNoFields; }
    int recordCount() const { return int(rowIds_.size()); }

    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();
    bool moveTo(int position);
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    int absolutePosition() const { return position_; }

    // The current record's field as text; empty without a current record, for a NULL value
    // or an unknown field.
    QString field(const QString& name) const;
    // Field `column` (index into fieldNames()) of row `row` of the record set; empty while
    // the row cannot be read.
    QString value(int row, int column) const;

    // Tells when reads start failing and when they work again.
    StorageHealth& health() { return health_; }

  signals:
    void recordSetChanged();
    void currentChanged();
    void searchesPrepared();
    void refreshedLate();

  private:
    // A table as the database names it, its fields, and the statement that reads one row.
    struct TableShape {
        QString table;
        QStringList fields;
        mutable SqliteStatement rowStatement;
    };
    inline static const QStringList kNoFields;

    const TableShape* tableShape(const QString& written, QString* why);
    // The rows the record source text finds, read the way matching_ and attachedLetters_ say.
    bool selectRecordSet(const TableShape*& shape, std::vector<qint64>& rowIds, QString* why);
    bool selectRowIds(const QString& table, const QString& field, const QString& pattern,
                      std::vector<qint64>& rowIds, QString* why) const;
    const FieldColumn* column(const QString& table, const QString& field, QString* why) const;
    bool selectWordStartRowIds(const QString& table, const QString& field, QStringView pattern,
                               std::vector<qint64>& rowIds, QString* why) const;
    const WordStartIndex* wordStartIndex(const QString& table, const QString& field,
                                         QString* why) const;
    // The words in any order (RecordSourceAnyOrder.cpp).
    bool selectRankedRowIds(const QString& table, const QString& field, QStringView pattern,
                            std::vector<qint64>& rowIds, QString* why) const;
    bool selectRankedVerseRows(const QString& table, const QString& field, const QStringList& words,
                               std::vector<qint64>& rowIds, QString* why) const;
    bool selectRankedExplanationRows(const QString& table, const QString& field,
                                     const QStringList& words, std::vector<qint64>& rowIds,
                                     QString* why) const;
    // The rows of the verse table's searched `column` whose word a search for `word` finds: its
    // beginning, and with attached letters each spelling whose split the row's word accepts.
    void forEachVerseRowFound(const FieldColumn& column, QStringView word,
                              const std::function<void(size_t row)>& visit) const;
    // The words of explanation `table` (`index` its word starts) a search for `word` finds, the
    // same way, each by its row and place.
    void forEachExplanationWordFound(
        const QString& table, const WordStartIndex& index, QStringView word,
        const std::function<void(size_t row, std::uint32_t place)>& visit) const;
    // The verse of each row of the verse table `table`, in rowid order (beyond the verses for a
    // row without one), and how many words each verse holds.
    struct WordVerses {
        std::vector<std::uint32_t> verseOfRow;
        std::vector<std::uint32_t> wordsIn;
    };
    const WordVerses* wordVerses(const QString& table, QString* why) const;
    // Drops the rows outside ordinalRange_; false when the verses' rows cannot be read.
    bool keepOrdinalRange(const QString& table, std::vector<qint64>& rowIds, QString* why);
    // Hands each row of splits table `table` to `take` with its splits, keyed by `field`; false
    // when it cannot be read (a table that is not there has none).
    template <typename Take>
    bool readSplits(const QString& table, const QString& field, Take take) const;
    // The accepted splits of the verse table's rows, by row of `column` (read once).
    const std::vector<quint16>& verseSplits(const FieldColumn& column) const;
    // The accepted splits of the Arabic explanation's words, read as `fold` reads them.
    const QHash<QString, quint16>& explanationSplits(FieldColumn::Fold fold) const;
    // The spellings a search for `word` also finds: none unless attached letters are on.
    QList<AttachedSpelling> attachedSpellingsOf(QStringView word, bool searchedHere) const;
    static FieldColumn::Fold columnFold(Matching matching);
    static FieldColumn::Fold wordStartFold(const QString& table, Matching matching);
    // What a search makes when nothing made it before (or the preparation could not read it):
    // ordered, but left to be looked through one by one while the searches are prepared, which
    // would otherwise hold the keystroke up for the ordering.
    template <typename Values>
    void finishMaking(Values& values) const;
    // True when values a refresh needs are still being read by the preparation: the refresh
    // waits for them.
    template <typename Key>
    bool awaitPreparation(const std::set<Key>& coming, const Key& key) const;
    // Values read by the preparation (none: it could not read them) are in: a refresh that
    // waited for them is done now.
    template <typename Cache, typename Values>
    void takePrepared(Cache& cache, std::set<typename Cache::key_type>& coming,
                      const typename Cache::key_type& key, std::optional<Values> values);
    const QStringList& row(qint64 rowId) const;
    void setPosition(int position);
    // A read of the refresh failed: tells why and has the retry refresh again; false.
    bool readFailed(QString* why) const;
    void readAgain();

    std::shared_ptr<SqliteDatabase> database_;
    QString recordSource_;
    Matching matching_ = Matching::Exact;
    bool attachedLetters_ = false;
    bool wordsInAnyOrder_ = false;
    std::optional<OrdinalRange> ordinalRange_;
    // The rowids of the last range's rows, in order, with the table and range they are of.
    struct RangeRows {
        QString table;
        OrdinalRange range;
        std::vector<qint64> rowIds;
    };
    std::optional<RangeRows> rangeRows_;
    const TableShape* shape_ = nullptr;  // of the record set
    std::vector<qint64> rowIds_;
    int position_ = -1;
    bool bof_ = true;
    bool eof_ = true;

    std::map<QString, TableShape> tables_;  // by the name as a record source writes it
    mutable std::unordered_map<qint64, QStringList> rowCache_;
    mutable std::map<std::pair<QString, Matching>, FieldColumn> columns_;
    mutable std::map<std::pair<QString, FieldColumn::Fold>, WordStartIndex> wordStarts_;
    mutable std::map<QString, WordVerses> wordVerses_;
    mutable std::optional<std::vector<quint16>> verseSplits_;
    mutable std::map<FieldColumn::Fold, QHash<QString, quint16>> explanationSplits_;

    mutable StorageHealth health_{[this] { readAgain(); }};
    mutable bool refreshUnread_ = false;       // the last refresh failed to read
    mutable std::optional<qint64> unreadRow_;  // the last row that could not be read
    // What the preparation has yet to hand over, and whether a refresh waits for it.
    std::set<std::pair<QString, Matching>> columnsComing_;
    std::set<std::pair<QString, FieldColumn::Fold>> wordStartsComing_;
    mutable bool refreshAwaitsPreparation_ = false;
    // Last: goes first, so that nothing it hands over arrives at a source half gone.
    std::unique_ptr<ReadingThread> preparation_;
};
