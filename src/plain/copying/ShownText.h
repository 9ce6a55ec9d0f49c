#pragma once

#include <QString>
#include <vector>

// A text as a field shows it, beside the text as it was written, and the way from one to the
// other. The shown text lays out fast and in the right directions: every line break is one
// paragraph separator, a run written against its paragraph's direction is isolated by invisible
// marks, and a paragraph of many thousand characters is shown in pieces that begin at a verse,
// since a field lays out a paragraph whole. What is copied is taken from the written text, so
// none of this reaches a copy.
class ShownText {
  public:
    // Starts afresh with `written`; returns the text to show.
    QString setWritten(const QString& written);
    const QString& written() const { return written_; }
    const QString& shown() const { return shown_; }

    // The written text behind the shown characters from `from` to `to`.
    QString writtenBetween(qsizetype from, qsizetype to) const;
    // Where the written position `position` stands in the shown text, and the reverse.
    qsizetype shownPosition(qsizetype position) const;
    qsizetype writtenPosition(qsizetype shown) const;

    // Follows an edit of the shown text: `removed` characters at `position` gave way to `added`.
    void replace(qsizetype position, qsizetype removed, const QString& added);

  private:
    // A shown character that is not a written one: an isolating mark or a piece break stands
    // for nothing written, a paragraph separator for the line break it replaces.
    struct Mark {
        qsizetype shown;
        qsizetype written;
        qsizetype writtenLength;
    };
    void appendParagraph(QStringView paragraph, qsizetype writtenStart);

    QString written_;
    QString shown_;
    std::vector<Mark> marks_;  // in order of their shown places
};
