#pragma once

#include <QTableView>
#include <optional>

#include "data/RecordSetModel.h"

class CaptionedHeader;
class RecordSource;

// A grid over a record source: lists its record set with the named columns, shows its current
// record as the selected row, and makes a row the current record when the user selects it.
// `rowClicked` follows a click; `cellMoved` any move of the current cell by the user.
class RecordGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

  public:
    RecordGrid(RecordSource* source, const QStringList& columns, QWidget* parent = nullptr);

    // The caption above the column headers; none while it is empty.
    QString caption() const;
    void setCaption(const QString& caption);
    // What a screen reader calls each column, in order; the headers show field names.
    void nameColumns(const QStringList& names);

    // Shows `column` as `shown` makes it from the row's `fields`; an empty `shown` shows the
    // column's own value again.
    void showColumnAs(const QString& column, const QStringList& fields,
                      RecordSetModel::ShownText shown);
    // Writes the grid in `family`, its own fonts after it for what that one does not write, at
    // its own size and boldness, the rows as high as the font's marks need; an empty family
    // brings its own fonts back. The current row stays in view.
    void writeFirstIn(const QString& family);

    // Makes `column` as wide as the widest of the texts it can show, `widest` (in the grid's
    // font, now and after a change of it); the first column takes the rest of the width.
    void fitColumnTo(const QString& column, const QStringList& widest);

  signals:
    void rowClicked();
    void cellMoved();

  protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void changeEvent(QEvent* event) override;

  private:
    void showCurrentRecord();
    void fitColumns();
    void fitRowsToFont();

    RecordSource* source_;
    RecordSetModel* model_;
    CaptionedHeader* header_;
    bool following_ = false;
    std::vector<std::pair<int, QStringList>> fittedColumns_;
    std::optional<QStringList> ownFamilies_;  // kept from the first other family on
};
