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
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "database/ReadingThread.h"
#include "database/SqliteDatabase.h"
#include "search/AttachedLetters.h"
#include "search/FieldColumn.h"
#include "search/OrdinalRange.h"
#include "search/WordStartIndex.h"

// The searches of one database: which rows of a table a pattern finds, read the way the
// matching, attached-letter, any-order and scope choices say, over values held in memory and
// prepared on a thread of their own. Its states are written at the head of Search.cpp.
class Search : public QObject {
    Q_OBJECT

  public:
    // Tells why a read the database refused failed; false.
    using ReadFailed = std::function<bool(QString* why)>;
    Search(std::shared_ptr<SqliteDatabase> database, ReadFailed readFailed,
           QObject* parent = nullptr);
    ~Search() override;

    // See RecordSource for what each choice finds.
    enum class Matching { Exact, Tolerant };
    void setMatching(Matching matching) { matching_ = matching; }
    Matching matching() const { return matching_; }
    void setAttachedLetters(bool attached) { attachedLetters_ = attached; }
    bool attachedLetters() const { return attachedLetters_; }
    void setWordsInAnyOrder(bool anyOrder) { wordsInAnyOrder_ = anyOrder; }
    bool wordsInAnyOrder() const { return wordsInAnyOrder_; }
    void setOrdinalRange(std::optional<OrdinalRange> range) { ordinalRange_ = range; }

    // The rows of `table` (as the database names it; `explanation` when it is one) whose
    // `field` `pattern` finds, in rowid order or, in any order, best first. False (with *why)
    // when the pattern is invalid or a read fails, or when the values wait for the preparation.
    bool selectRows(const QString& table, bool explanation, const QString& field,
                    const QString& pattern, std::vector<qint64>& rowIds, QString* why);
    // Drops the rows outside the scope; false when the verses' rows cannot be read.
    bool keepOrdinalRange(const QString& table, std::vector<qint64>& rowIds, QString* why);

    // A refresh begins: one that waited for the preparation waits no more.
    void beginRefresh();
    // True while the refresh under way waits for values the preparation reads.
    bool refreshWaits() const { return refresh_ == RefreshState::Waiting; }
    // Runs `select` read with these choices without waiting for the preparation, the choices and
    // a waiting refresh staying as they are; false when `select` fails or would have waited.
    bool selectAside(Matching matching, bool attachedLetters, bool anyOrder,
                     const std::function<bool()>& select);

    // The choices a search is read with, as the user last left them.
    struct Choices {
        QString table;  // none: the verses
        Matching matching = Matching::Exact;
        bool attachedLetters = false;
        bool wordsInAnyOrder = false;
    };
    // See RecordSource::prepareSearches.
    void prepareSearches(const Choices& first);

    // How an explanation search in `table` reads a text, and what it looks for when `word` is
    // typed: the word and, with attached letters, its spellings with them, all read so.
    FieldColumn::Fold wordStartFold(const QString& table) const;
    QStringList wordStartSpellings(const QString& table, QStringView word) const;
    // Of verse table `table`'s row `rowId`, with the words in any order, the words of its verse
    // that a word of `pattern` begins: for each, the searched text from it to the verse's end.
    QStringList wordsFoundInVerse(const QString& table, qint64 rowId, QStringView pattern) const;

  signals:
    void searchesPrepared();
    // Values a waiting refresh needed are in (or could not be read by the preparation).
    void awaitedValuesIn();

  private:
    // Whether a refresh waits for the preparation (see Search.cpp).
    enum class RefreshState { Idle, Waiting };
    // Whether the preparation runs (see Search.cpp).
    enum class Preparation { None, Running, Done };

    bool selectLikeRows(const QString& table, const QString& field, const QString& pattern,
                        std::vector<qint64>& rowIds, QString* why) const;
    const FieldColumn* column(const QString& table, const QString& field, QString* why) const;
    bool selectWordStartRows(const QString& table, const QString& field, QStringView pattern,
                             std::vector<qint64>& rowIds, QString* why) const;
    const WordStartIndex* wordStartIndex(const QString& table, const QString& field,
                                         QString* why) const;
    // The words in any order (SearchAnyOrder.cpp).
    bool selectRankedRows(const QString& table, const QString& field, QStringView pattern,
                          std::vector<qint64>& rowIds, QString* why) const;
    bool selectRankedVerseRows(const QString& table, const QString& field, const QStringList& words,
                               std::vector<qint64>& rowIds, QString* why) const;
    bool selectRankedExplanationRows(const QString& table, const QString& field,
                                     const QStringList& words, std::vector<qint64>& rowIds,
                                     QString* why) const;
    // The rows of the verse table's searched `column` whose word a search for `word` finds: its
    // beginning, and with attached letters each spelling whose split the row's word accepts;
    // `whole` where the row's word is all of it.
    void forEachVerseRowFound(const FieldColumn& column, QStringView word,
                              const std::function<void(size_t row, bool whole)>& visit) const;
    // The words of explanation `table` (`index` its word starts) a search for `word` finds, the
    // same way, each by its row and place.
    void forEachExplanationWordFound(
        const QString& table, const WordStartIndex& index, QStringView word,
        const std::function<void(size_t row, std::uint32_t place, bool whole)>& visit) const;
    // The verse of each row of the verse table `table`, in rowid order (beyond the verses for a
    // row without one), and how many words each verse holds.
    struct WordVerses {
        std::vector<std::uint32_t> verseOfRow;
        std::vector<std::uint32_t> wordsIn;
    };
    const WordVerses* wordVerses(const QString& table, QString* why) const;
    // The accepted splits of the verse table's rows, by row of `column` (read once).
    const std::vector<quint16>& verseSplits(const FieldColumn& column) const;
    // A word's accepted splits, found by a view of the word without copying it.
    struct WordHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view word) const {
            return std::hash<std::u16string_view>{}(word);
        }
    };
    using WordSplits = std::unordered_map<std::u16string, quint16, WordHash, std::equal_to<>>;
    static const WordSplits kNoWordSplits;
    // The accepted splits of the Arabic explanation's words, read as `fold` reads them.
    const WordSplits& explanationSplits(FieldColumn::Fold fold) const;
    // What those read from `database`, on the interface thread or the preparation's; none when
    // it cannot be read (splits tables that are not there have none).
    static std::optional<WordVerses> readWordVerses(const SqliteDatabase& database,
                                                    const QString& table);
    static std::optional<std::vector<quint16>> readVerseSplits(const SqliteDatabase& database,
                                                               const FieldColumn& column);
    static std::optional<WordSplits> readExplanationSplits(const SqliteDatabase& database,
                                                           FieldColumn::Fold fold);
    // The steps that read those on the preparation's thread: what `read` reads into `cache`
    // at `key`, and the verse splits by the rows of `column` once it is read there (empty: it
    // could not be read).
    template <typename Cache, typename Read>
    ReadingThread::Step lookupPreparation(Cache& cache, std::set<typename Cache::key_type>& coming,
                                          const typename Cache::key_type& key, Read read);
    ReadingThread::Step verseSplitsPreparation(std::shared_ptr<const FieldColumn> column);
    // True when a search in `table` with these choices needs a lookup the preparation is
    // still reading: the refresh waits for it.
    bool awaitLookups(const QString& table, bool explanation, bool searchedField) const;
    // The spellings a search for `word` also finds: none unless attached letters are on.
    QList<AttachedSpelling> attachedSpellingsOf(QStringView word, bool searchedHere) const;
    static FieldColumn::Fold columnFold(Matching matching);
    static FieldColumn::Fold wordStartFold(const QString& table, Matching matching);
    // What a search makes when nothing made it before (or the preparation could not read it):
    // ordered, but left to be looked through one by one while the searches are prepared, which
    // would otherwise hold the keystroke up for the ordering.
    template <typename Values>
    void finishMaking(Values& values) const;
    // True when values a search needs are still being read by the preparation: the refresh
    // waits for them.
    template <typename Key>
    bool awaitPreparation(const std::set<Key>& coming, const Key& key) const {
        return awaitPreparation(coming.contains(key));
    }
    bool awaitPreparation(bool coming) const;
    // Values read by the preparation (none: it could not read them) are in.
    template <typename Cache, typename Values>
    void takePrepared(Cache& cache, std::set<typename Cache::key_type>& coming,
                      const typename Cache::key_type& key, std::optional<Values> values);
    // Something the preparation read is in: a refresh that waited is done again.
    void preparedIn();
    // The same values ordered on the thread replace those handed over unordered.
    template <typename Cache, typename Values>
    static void takeOrdered(Cache& cache, const typename Cache::key_type& key, Values& values);

    std::shared_ptr<SqliteDatabase> database_;
    ReadFailed readFailed_;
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

    mutable std::map<std::pair<QString, Matching>, FieldColumn> columns_;
    mutable std::map<std::pair<QString, FieldColumn::Fold>, WordStartIndex> wordStarts_;
    mutable std::map<QString, WordVerses> wordVerses_;
    mutable std::optional<std::vector<quint16>> verseSplits_;
    mutable std::map<FieldColumn::Fold, WordSplits> explanationSplits_;

    // What the preparation has yet to hand over, and whether a refresh waits for it.
    std::set<std::pair<QString, Matching>> columnsComing_;
    std::set<std::pair<QString, FieldColumn::Fold>> wordStartsComing_;
    std::set<QString> wordVersesComing_;
    bool verseSplitsComing_ = false;
    std::set<FieldColumn::Fold> explanationSplitsComing_;
    mutable RefreshState refresh_ = RefreshState::Idle;
    bool aside_ = false;  // within selectAside
    Preparation preparation_ = Preparation::None;
    // Last: goes first, so that nothing it hands over arrives at a search half gone.
    std::unique_ptr<ReadingThread> preparationThread_;
};
