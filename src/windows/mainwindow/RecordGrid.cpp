#include "mainwindow/RecordGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>

#include "data/RecordSetModel.h"
#include "data/RecordSource.h"
#include "mainwindow/CaptionedHeader.h"
#include "mainwindow/GridAccessible.h"
#include "mainwindow/GridCellDelegate.h"
#include "mainwindow/OpaqueWidget.h"

RecordGrid::RecordGrid(RecordSource* source, const QStringList& columns, QWidget* parent)
    : QTableView(parent),
      source_(source),
      model_(new RecordSetModel(source, columns, this)),
      header_(new CaptionedHeader(this)) {
    hearGridsAsFocused();
    sayCurrentCellOnFocus(this);
    setHorizontalHeader(header_);
    setModel(model_);
    setItemDelegate(new GridCellDelegate(this));
    OpaqueWidget::keepScrollArea(this, {});
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Uniform rows let the view skip measuring tens of thousands of them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fitRowsToFont();
    verticalHeader()->hide();
    // The verse text is the column worth the room.
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    connect(source_, &RecordSource::currentChanged, this, &RecordGrid::showCurrentRecord);
    connect(source_, &RecordSource::recordSetChanged, this, &RecordGrid::showCurrentRecord);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (following_ || !current.isValid())
                    return;
                source_->moveTo(current.row());
                emit cellMoved();
            });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        source_->moveTo(index.row());
        emit rowClicked();
    });
    // A source refreshed before the grid existed has a current record already.
    showCurrentRecord();
}

QString RecordGrid::caption() const {
    return header_->caption();
}

void RecordGrid::setCaption(const QString& caption) {
    header_->setCaption(caption);
}

void RecordGrid::nameColumns(const QStringList& names) {
    for (int column = 0; column < std::min(int(names.size()), model_->columnCount()); ++column)
        model_->setHeaderData(column, Qt::Horizontal, names[column], Qt::AccessibleTextRole);
}

void RecordGrid::showColumnAs(const QString& column, const QStringList& fields,
                              RecordSetModel::ShownText shown) {
    model_->showColumnAs(column, fields, std::move(shown));
}

void RecordGrid::writeFirstIn(const QString& family) {
    if (!ownFamilies_) {
        if (family.isEmpty())
            return;
        ownFamilies_ = font().families();
    }
    QFont written = font();
    written.setFamilies(family.isEmpty() ? *ownFamilies_ : QStringList{family} + *ownFamilies_);
    setFont(written);
    fitRowsToFont();
    // Taller or lower rows move the current one: it is brought back into view, within the
    // scroll range of the new heights.
    if (currentIndex().isValid()) {
        updateGeometries();
        scrollTo(currentIndex());
    }
}

void RecordGrid::fitColumnTo(const QString& column, const QStringList& widest) {
    const int index = model_->columnOf(column);
    if (index < 0)
        return;
    fittedColumns_.emplace_back(index, widest);
    fitColumns();
}

void RecordGrid::fitRowsToFont() {
    // High enough for the marks above and below the letters.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void RecordGrid::fitColumns() {
    // The cell's margins as the style pads a text, and the grid line.
    const int padding =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    for (const auto& [column, widest] : fittedColumns_) {
        int width = 0;
        for (const QString& text : widest)
            width = std::max(width, fontMetrics().horizontalAdvance(text));
        horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
        horizontalHeader()->resizeSection(column, width + padding);
    }
}

void RecordGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitColumns();
}

void RecordGrid::showCurrentRecord() {
    const int row = source_->absolutePosition();
    // A refresh reports the new record set and then its current record: the second finds the
    // row already selected.
    if (row >= 0 && currentIndex().row() == row && selectionModel()->isRowSelected(row, {})) {
        scrollTo(currentIndex());
        return;
    }
    following_ = true;
    if (row < 0) {
        selectionModel()->clear();
    } else {
        const QModelIndex index = model_->index(row, 0);
        selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    }
    following_ = false;
}

void RecordGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The table would report its new current cell as focused even while the keyboard focus
    // stays in the search box, and a screen reader would follow it into the grid.
    if (hasFocus())
        QTableView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}
