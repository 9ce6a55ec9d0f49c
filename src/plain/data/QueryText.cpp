/*
 * Parses record source texts with a forward-only reader and builds the texts the windows set. The
 * first identifier alone names a table; otherwise it must be select, and parseQueryAfterSelect
 * takes each later token in fixed order, refusing with a reason at the first mismatch. The
 * builders produce text in that same grammar, with the prefix followed by * inside the quotes.
 */
#include "data/QueryText.h"

#include "database/Schema.h"
#include "database/WhyFailed.h"

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isIdentifierStart(QChar c) {
    return isAsciiLetter(c) || c == u'_';
}

bool isIdentifierPart(QChar c) {
    return isIdentifierStart(c) || (c >= u'0' && c <= u'9');
}

// Identifiers are ASCII only, so Qt's caseless comparison cannot equate a non-ASCII letter
// with a keyword letter.
bool sameWord(QStringView word, QLatin1StringView expected) {
    return word.compare(expected, Qt::CaseInsensitive) == 0;
}
bool sameWord(QStringView word, QStringView expected) {
    return word.compare(expected, Qt::CaseInsensitive) == 0;
}

// Walks the text once, left to right; no step looks back.
class Reader {
  public:
    explicit Reader(QStringView text) : text_(text) {}

    // Blanks are only spaces and tabs, so a line break anywhere in a query stops the next token
    // from matching and the text is refused.
    bool atEnd() const { return pos_ >= text_.size(); }

    void skipBlanks() {
        while (!atEnd() && isBlank(text_[pos_]))
            ++pos_;
    }

    bool take(QChar c) {
        if (atEnd() || text_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }

    // The longest identifier at the cursor, empty when none starts here.
    QStringView identifier() {
        const qsizetype begin = pos_;
        if (!atEnd() && isIdentifierStart(text_[pos_])) {
            ++pos_;
            while (!atEnd() && isIdentifierPart(text_[pos_]))
                ++pos_;
        }
        // With no identifier start the cursor stays put and the slice is empty, which matches no
        // keyword or table name.
        return text_.sliced(begin, pos_ - begin);
    }

    bool word(QLatin1StringView expected) {
        skipBlanks();
        // identifier consumes the whole word, so "fromx" is read whole and is not taken as from.
        return sameWord(identifier(), expected);
    }

    // Reads a quoted literal's content after its opening apostrophe, '' standing for one.
    std::optional<QString> literal() {
        QString content;
        for (;;) {
            // After the opening apostrophe, "a''b' x" appends "a", sees the doubled apostrophe and
            // appends one, appends "b", then meets a lone apostrophe and returns "a'b" with the
            // cursor before " x".
            const qsizetype quote = text_.indexOf(u'\'', pos_);
            if (quote < 0)
                return std::nullopt;
            content.append(text_.sliced(pos_, quote - pos_));
            pos_ = quote + 1;
            // A second apostrophe right after the first is an escaped one; a lone apostrophe
            // closes the literal.
            if (!take(u'\''))
                return content;
            content.append(u'\'');
        }
    }

  private:
    QStringView text_;
    qsizetype pos_ = 0;
};

std::optional<RecordSourceText> refuse(QString* why, const QString& reason) {
    tellWhy(why, reason);
    return std::nullopt;
}

std::optional<RecordSourceText> parseQueryAfterSelect(Reader& in, QString* why) {
    in.skipBlanks();
    if (!in.take(u'*'))
        return refuse(why, QStringLiteral("expected * after select"));
    if (!in.word(QLatin1StringView("from")))
        return refuse(why, QStringLiteral("expected from"));
    in.skipBlanks();
    const QStringView table = in.identifier();
    // Compared without case, but the result keeps the spelling as given.
    if (!sameWord(table, schema::kVerseTable) && !isExplanationTable(table))
        return refuse(why, QStringLiteral("only table data and the explanations can be queried"));
    if (!in.word(QLatin1StringView("where")))
        return refuse(why, QStringLiteral("expected where"));
    in.skipBlanks();
    const QStringView field = in.identifier();
    if (!sameWord(field, schema::kSearched) && !sameWord(field, schema::kReference))
        return refuse(why, QStringLiteral("only fields %1 and %2 can be queried")
                               .arg(schema::kSearched, schema::kReference));
    if (!in.word(QLatin1StringView("like")))
        return refuse(why, QStringLiteral("expected like"));
    in.skipBlanks();
    if (!in.take(u'\''))
        return refuse(why, QStringLiteral("expected a quoted pattern"));
    std::optional<QString> pattern = in.literal();
    if (!pattern)
        return refuse(why, QStringLiteral("the pattern has no closing apostrophe"));
    in.skipBlanks();
    // Only blanks may follow the closing apostrophe.
    if (!in.atEnd())
        return refuse(why, QStringLiteral("text after the pattern"));
    return RecordSourceText{RecordSourceText::Kind::Query, table.toString(), field.toString(),
                            std::move(*pattern)};
}

}  // namespace

bool isExplanationTable(QStringView table) {
    // Matches any of the three explanation table names without regard to case.
    for (const QString& name :
         {schema::kArabicTable, schema::kKurdishTable, schema::kEnglishTable}) {
        if (sameWord(table, name))
            return true;
    }
    return false;
}

std::optional<RecordSourceText> parseRecordSourceText(QStringView text, QString* why) {
    Reader in(text);
    in.skipBlanks();
    const QStringView first = in.identifier();
    if (first.isEmpty())
        return refuse(why, QStringLiteral("neither a table name nor a query"));
    in.skipBlanks();
    // A single identifier, with blanks around it, is a table name; this does not check that the
    // table exists.
    if (in.atEnd())
        return RecordSourceText{RecordSourceText::Kind::Table, first.toString(), {}, {}};
    // A second token after anything but select is refused.
    if (!sameWord(first, QLatin1StringView("select")))
        return refuse(why, QStringLiteral("text after the table name"));
    return parseQueryAfterSelect(in, why);
}

namespace {

// The record source text the parser above accepts: a prefix of `field` in `table`.
QString prefixQueryText(const QString& table, const QString& field, const QString& prefix) {
    // The prefix "ab" yields " select * from <table> where <field> like 'ab*'", with a leading
    // blank and a * before the closing apostrophe.
    return QStringLiteral(" select * from ") + table + QStringLiteral(" where ") + field +
           QStringLiteral(" like '") + prefix + QStringLiteral("*'");
}

}  // namespace

QString searchQueryText(const QString& prefix) {
    // Lowercased here, though the parser would accept the table name in any case.
    return prefixQueryText(schema::kVerseTable.toLower(), schema::kSearched, prefix);
}

QString surahQueryText(const QString& prefix) {
    return prefixQueryText(schema::kVerseTable.toLower(), schema::kReference, prefix);
}

QString explanationQueryText(const QString& table, const QString& prefix) {
    QString literal = prefix;
    // The copy is doubled, not the argument: "it's" goes in as "it''s", which literal() reads back
    // as "it's"; wildcards pass through unchanged.
    return prefixQueryText(table, schema::kSearched, literal.replace(u'\'', QStringLiteral("''")));
}
