#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/StorageHealth.h"
#include "database/SqliteDatabase.h"
#include "search/FieldColumn.h"
#include "search/OrdinalRange.h"
#include "search/Search.h"

// A record source over one table of a database: a record source text (a table name or one of
// the two query shapes), the record set it last produced and a current record.
// Record sets come in table order (rowid order), those of the words in any order best first. A
// failed refresh keeps the previous record set and current record.
// A read the database refuses (another program's lock) is never taken for an empty result:
// health() tells it and retries every second, the refresh again or the row that could not be
// read; once that works it tells the recovery, and the rows read as they are.
// The searching itself is the search's (Search.h): the record source hands it the query.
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
    using Matching = Search::Matching;
    void setMatching(Matching matching) { search_.setMatching(matching); }
    Matching matching() const { return search_.matching(); }
    // Also finds a word searched for with letters attached before it (see AttachedLetters.h): in
    // the verse table's searched field and in the Arabic explanation, where the search database
    // accepts that split of the text's word (its tables of splits; none: no such word found).
    void setAttachedLetters(bool attached) { search_.setAttachedLetters(attached); }
    bool attachedLetters() const { return search_.attachedLetters(); }

    // Lists instead, for a query of the searched field of the verse table or an explanation, the
    // verses holding every word of the pattern, each word taken literally as the beginning of
    // words and read as above, one row a verse, best first (WordsInAnyOrder.h); a verse's row of
    // the verse table is the word its closest match begins with.
    void setWordsInAnyOrder(bool anyOrder) { search_.setWordsInAnyOrder(anyOrder); }
    bool wordsInAnyOrder() const { return search_.wordsInAnyOrder(); }
    // How many verses the words in any order would list, read otherwise as a refresh reads now.
    int countInAnyOrder();
    // With the words in any order over the verse table, the words of the current record's verse
    // that a word of the pattern begins: for each, the searched text from it to the verse's end.
    QStringList wordsFoundInCurrentVerse() const;

    // Keeps a refresh (and a count) to the rows of these verses, by their field No1; none: all.
    void setOrdinalRange(std::optional<OrdinalRange> range) { search_.setOrdinalRange(range); }

    // How an explanation search in `table` reads a text, and what it looks for when `word` is
    // typed: the word and, with attached letters, its spellings with them, all read so.
    FieldColumn::Fold wordStartFold(const QString& table) const {
        return search_.wordStartFold(table);
    }
    QStringList wordStartSpellings(const QString& table, QStringView word) const {
        return search_.wordStartSpellings(table, word);
    }

    // Rebuilds the record set from the record source text; the first row becomes current.
    // False (with *why) when the text is not an accepted shape, names no table or field,
    // holds an invalid pattern, or the database fails.
    bool refresh(QString* why = nullptr);
    // True while the last refresh waits for values the preparation reads: refreshedLate() follows.
    bool refreshWaits() const { return search_.refreshWaits(); }

    // Reads and orders, on a thread of its own, the values every kind of search looks through
    // in this database (the verse table's and the explanations'), so that no search has to;
    // emits searchesPrepared() once all are in. Values read but not yet ordered are looked
    // through one by one: quick enough for a keystroke, and the same rows. A refresh that needs
    // values not yet read keeps the record set and is done again when they come, then emits
    // refreshedLate(); values the thread could not read are read by the refresh itself.
    // Those a search with the choices `first` needs come first, read, looked up and ordered
    // before the rest: the kind of search the user last chose.
    void prepareSearches(const Search::Choices& first = {}) { search_.prepareSearches(first); }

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
    // The rows the record source text finds, read the way the search's choices say.
    bool selectRecordSet(const TableShape*& shape, std::vector<qint64>& rowIds, QString* why);
    // How many rows the record source text finds read so, as countWith() tells.
    int countAside(Matching matching, bool attachedLetters, bool anyOrder);
    const QStringList& row(qint64 rowId) const;
    void setPosition(int position);
    // A read of the refresh failed: tells why and has the retry refresh again; false.
    bool readFailed(QString* why) const;
    void readAgain();

    std::shared_ptr<SqliteDatabase> database_;
    QString recordSource_;
    const TableShape* shape_ = nullptr;  // of the record set
    std::vector<qint64> rowIds_;
    int position_ = -1;
    bool bof_ = true;
    bool eof_ = true;

    std::map<QString, TableShape> tables_;  // by the name as a record source writes it
    mutable std::unordered_map<qint64, QStringList> rowCache_;
    mutable StorageHealth health_{[this] { readAgain(); }};
    mutable bool refreshUnread_ = false;       // the last refresh failed to read
    mutable std::optional<qint64> unreadRow_;  // the last row that could not be read
    // Last: goes first, so that nothing it hands over arrives at a source half gone.
    Search search_{database_, [this](QString* why) { return readFailed(why); }};
};
