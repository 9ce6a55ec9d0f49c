/*
 * Gives widgets whose class name is RecordGrid a table accessibility interface built by hand.
 * GridAccessible numbers its children as the view does, with a header row and a row-header column
 * around the cells, so R rows and C columns give (R+1)(C+1) children. It makes each header or cell
 * interface on first request, registers it and caches its id by index. It drops that cache on
 * every model change except a data change. Cells hold persistent indexes, so they notice when
 * their row moves or goes. hearGridsAsFocused installs the factory once; sayCurrentCellOnFocus
 * reports the current cell as focused after the view gains focus.
 */
#include "mainwindow/GridAccessible.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>

#include "presentation/WidgetPartAccessible.h"

namespace {

// A child's place among the grid's children, as the view numbers them in its events: the
// header row (row -1) above the rows, and before every row its row header (column -1), shown or
// not; the corner where the two headers meet comes first.
int childIndexOf(const QTableView& view, int row, int column) {
    // With 3 columns the stride is 4. The corner (-1,-1) is 0, column header 0 is 1, the row
    // header of row 0 is 4, cell (0,0) is 5, and cell (1,2) is 2*4+3 = 11.
    return (row + 1) * (view.model()->columnCount() + 1) + column + 1;
}

// A null area stays null, so empty results from callers pass through. Any other area shifts from
// the widget's coordinates to screen coordinates by the widget's global origin.
QRect onScreen(const QWidget& widget, const QRect& area) {
    return area.isNull() ? area : area.translated(widget.mapToGlobal(QPoint(0, 0)));
}

// What a cell or header is heard by, from its `data` in a role: named by its text for a screen
// reader, else by the text it shows.
template <typename Data>
QString heardText(QAccessible::Text t, const Data& data) {
    if (t == QAccessible::Description)
        return data(Qt::AccessibleDescriptionRole).toString();
    // Any other text kind gives empty text.
    if (t != QAccessible::Name)
        return {};
    const QString name = data(Qt::AccessibleTextRole).toString();
    return name.isEmpty() ? data(Qt::DisplayRole).toString() : name;
}

// A part of the grid a screen reader reads, without parts of its own.
class GridPartAccessible : public WidgetPartAccessible {
  public:
    // A part has no QObject of its own and no children. view_ is a QPointer, so a part that
    // outlives its view sees null and reports itself invalid.
    explicit GridPartAccessible(QTableView* view) : WidgetPartAccessible(view), view_(view) {}

    QObject* object() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  protected:
    QPointer<QTableView> view_;
};

// A row or column header of the grid, or (section -1) the corner between them.
class GridHeaderAccessible : public GridPartAccessible {
  public:
    GridHeaderAccessible(QTableView* view, Qt::Orientation orientation, int section)
        : GridPartAccessible(view), orientation_(orientation), section_(section) {}

    bool isValid() const override { return view_; }
    QString text(QAccessible::Text t) const override {
        // The corner has no text and no rectangle.
        if (!isSection())
            return {};
        return heardText(t, [this](int role) {
            return view_->model()->headerData(section_, orientation_, role);
        });
    }

    QRect rect() const override {
        if (!isSection())
            return {};
        const QHeaderView& header = *headerView();
        // The position runs along the header's orientation in its viewport, and the other extent
        // spans the whole header. For example, a horizontal section at 120 that is 80 wide gives
        // (120, 0, 80, header height) before mapping to the screen.
        const int from = header.sectionViewportPosition(section_);
        const int size = header.sectionSize(section_);
        return onScreen(header, orientation_ == Qt::Horizontal
                                    ? QRect(from, 0, size, header.height())
                                    : QRect(0, from, header.width(), size));
    }

    QAccessible::Role role() const override {
        if (section_ < 0)
            return QAccessible::Pane;
        return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    // Invisible and disabled follow the whole header view, not the single section. The corner
    // reports a default state.
    QAccessible::State state() const override {
        QAccessible::State state;
        if (isSection()) {
            state.invisible = !headerView()->isVisible();
            state.disabled = !headerView()->isEnabled();
        }
        return state;
    }

    // Its place among the children of `view`; none in another's.
    int indexIn(const QTableView& view) const {
        if (view_ != &view)
            return -1;
        // A column header with section s sits in row -1, and a row header with section s sits in
        // column -1.
        return orientation_ == Qt::Horizontal ? childIndexOf(view, -1, section_)
                                              : childIndexOf(view, section_, -1);
    }

  private:
    bool isSection() const { return view_ && section_ >= 0; }
    QHeaderView* headerView() const {
        return orientation_ == Qt::Horizontal ? view_->horizontalHeader() : view_->verticalHeader();
    }

    Qt::Orientation orientation_;
    int section_;
};

class GridCellAccessible : public GridPartAccessible,
                           public QAccessibleTableCellInterface,
                           public QAccessibleActionInterface {
  public:
    GridCellAccessible(QTableView* view, const QModelIndex& index)
        : GridPartAccessible(view), index_(index) {}

    // index_ is persistent, so it turns invalid when its row is removed or the model is reset. The
    // cell then gives empty text, an empty rectangle and a default state.
    bool isValid() const override { return view_ && index_.isValid(); }
    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        return heardText(t, [this](int role) { return index_.data(role); });
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        // visualRect is in viewport coordinates, so the rectangle is mapped from the viewport, not
        // from the view.
        return onScreen(*view_->viewport(), view_->visualRect(index_));
    }

    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        // A cell scrolled outside the view's screen rectangle does not intersect it and is marked
        // invisible.
        if (!onScreen(*view_, view_->rect()).intersects(rect()))
            state.invisible = true;
        state.selected = isSelected();
        // Current is not focused while the keyboard is elsewhere, in the search box.
        state.focused = view_->hasFocus() && view_->currentIndex() == index_;
        if (index_.flags() & Qt::ItemIsSelectable) {
            state.selectable = true;
            state.focusable = true;
        }
        return state;
    }

    // Only these two kinds are answered here; any other kind gives null.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override {
        return isValid() && view_->selectionModel()->isSelected(index_);
    }
    // Header cells come from the grid's own child(), so they are the same cached interfaces the
    // grid hands out. Row -1 picks the column header and column -1 picks the row header.
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return headerCell(-1, columnIndex());
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        return headerCell(rowIndex(), -1);
    }
    int columnIndex() const override { return index_.column(); }
    int rowIndex() const override { return index_.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Choosing a cell makes its row the current record; one row always is.
    QStringList actionNames() const override { return {toggleAction()}; }
    // Toggling an unselected cell selects its row through the grid's selectRow. Toggling a
    // selected cell does nothing, since the grid refuses to unselect.
    void doAction(const QString& name) override {
        QAccessibleInterface* grid = table();
        if (name == toggleAction() && isValid() && grid && !isSelected())
            grid->tableInterface()->selectRow(rowIndex());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Its place among the children of `view`; none in another's, or once its row is gone.
    int indexIn(const QTableView& view) const {
        return view_ == &view && isValid() ? childIndexOf(view, rowIndex(), columnIndex()) : -1;
    }

  private:
    // An invalid cell, or one with no table, gives an empty list rather than a list holding null.
    QList<QAccessibleInterface*> headerCell(int row, int column) const {
        QAccessibleInterface* grid = table();
        if (!isValid() || !grid)
            return {};
        return {grid->child(childIndexOf(*view_, row, column))};
    }

    QPersistentModelIndex index_;
};

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit GridAccessible(QTableView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    // Deletes every cached child interface, so none of them outlives the table.
    ~GridAccessible() override { forgetChildren(); }

    // For example, 10 rows and 3 columns give 11 * 4 = 44 children.
    int childCount() const override {
        return (model().rowCount() + 1) * (model().columnCount() + 1);
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // This reverses childIndexOf. With 3 columns, index 11 gives row 11/4 - 1 = 1 and column
        // 11%4 - 1 = 2.
        const int row = index / (model().columnCount() + 1) - 1;
        const int column = index % (model().columnCount() + 1) - 1;
        if (const auto known = children_.find(index); known != children_.end()) {
            // A reset the view kept to itself leaves a cell at another row, or at none.
            QAccessibleInterface* kept = QAccessible::accessibleInterface(*known);
            QAccessibleTableCellInterface* cell = kept ? kept->tableCellInterface() : nullptr;
            // A header has no table-cell interface and is kept as it is. A cell is kept only while
            // its persistent index still names this row and column. Otherwise the cached id is
            // deleted and a new interface is made below.
            if (kept && (!cell || (cell->rowIndex() == row && cell->columnIndex() == column)))
                return kept;
            QAccessible::deleteAccessibleInterface(*known);
            children_.erase(known);
        }
        QAccessibleInterface* made = nullptr;
        if (row < 0)
            made = new GridHeaderAccessible(view(), Qt::Horizontal, column);
        else if (column < 0)
            made = new GridHeaderAccessible(view(), Qt::Vertical, row);
        else
            made = new GridCellAccessible(view(), model().index(row, column));
        // Only the id is cached; the registry owns the interface until deleteAccessibleInterface
        // is called on that id.
        children_.insert(index, QAccessible::registerAccessibleInterface(made));
        return made;
    }
    // The child is asked for its own place, so a cell whose row is gone answers -1 instead of its
    // old index.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (const auto* header = dynamic_cast<const GridHeaderAccessible*>(child))
            return header->indexIn(*view());
        if (const auto* cell = dynamic_cast<const GridCellAccessible*>(child))
            return cell->indexIn(*view());
        return -1;
    }
    // Only cells are found by point; a point over a header gives null.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    // There is no focused child unless the view has focus, which matches the cells' own focused
    // state.
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = view()->currentIndex();
        return view()->hasFocus() && current.isValid() ? cellAt(current.row(), current.column())
                                                       : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Out-of-range positions return null before child() is asked, so no interface is made for
    // them.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return child(childIndexOf(*view(), row, column));
    }
    int selectedCellCount() const override { return int(selection().selectedIndexes().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : selection().selectedIndexes())
            cells.append(cellAt(index.row(), index.column()));
        return cells;
    }
    // Uses header data in DisplayRole, while the header interfaces prefer AccessibleTextRole for
    // their names.
    QString columnDescription(int column) const override {
        return model().headerData(column, Qt::Horizontal).toString();
    }
    QString rowDescription(int row) const override {
        return model().headerData(row, Qt::Vertical).toString();
    }
    int selectedColumnCount() const override { return int(selection().selectedColumns().size()); }
    int selectedRowCount() const override { return int(selection().selectedRows().size()); }
    int columnCount() const override { return model().columnCount(); }
    int rowCount() const override { return model().rowCount(); }
    QList<int> selectedColumns() const override {
        QList<int> columns;
        for (const QModelIndex& index : selection().selectedColumns())
            columns.append(index.column());
        return columns;
    }
    QList<int> selectedRows() const override {
        QList<int> rows;
        for (const QModelIndex& index : selection().selectedRows())
            rows.append(index.row());
        return rows;
    }
    bool isColumnSelected(int column) const override {
        return selection().isColumnSelected(column, {});
    }
    bool isRowSelected(int row) const override { return selection().isRowSelected(row, {}); }
    // A grid selects a row as its current record, one at a time, and never a column.
    bool selectRow(int row) override {
        const QModelIndex index = model().index(row, 0);
        if (!index.isValid())
            return false;
        view()->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Any insertion, removal or reset drops all cached children, because their indexes shift. A
    // data change keeps them, because text is read from the model at each request.
    void modelChange(QAccessibleTableModelChangeEvent* event) override {
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
            forgetChildren();
    }

  private:
    QTableView* view() const { return static_cast<QTableView*>(widget()); }
    const QAbstractItemModel& model() const { return *view()->model(); }
    const QItemSelectionModel& selection() const { return *view()->selectionModel(); }

    void forgetChildren() {
        for (const QAccessible::Id id : std::as_const(children_))
            QAccessible::deleteAccessibleInterface(id);
        children_.clear();
    }

    // The children a screen reader asked for, by their index; made once each.
    mutable QHash<int, QAccessible::Id> children_;
};

// The factory matches on class name only, so any object that reports RecordGrid must be a
// QTableView for this cast.
QAccessibleInterface* grids(const QString& className, QObject* object) {
    return className == QLatin1StringView("RecordGrid")
               ? new GridAccessible(static_cast<QTableView*>(object))
               : nullptr;
}

// Tells the current cell of the view it watches after each focus the view takes.
class CurrentCellTeller : public QObject {
  public:
    // The teller is parented to the view, so it is deleted along with the view.
    explicit CurrentCellTeller(QAbstractItemView* view) : QObject(view), view_(view) {
        view->installEventFilter(this);
    }

    // Returns false for every event, so the view still handles its own focus-in.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The widget's own focus is told after its focus-in event: the cell is told after it.
        if (watched == view_ && event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(this, &CurrentCellTeller::tell, Qt::QueuedConnection);
        return false;
    }

  private:
    // Checks again when the queued call arrives, since the view may have lost focus by then. The
    // focus event names the cell by its child index; for example, cell (0,0) in a 3-column grid is
    // child 5.
    void tell() {
        const QModelIndex current = view_->currentIndex();
        if (!QAccessible::isActive() || !view_->hasFocus() || !current.isValid())
            return;
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view_);
        QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
        QAccessibleInterface* cell =
            cells ? cells->cellAt(current.row(), current.column()) : nullptr;
        if (!cell)
            return;
        QAccessibleEvent focus(view_, QAccessible::Focus);
        focus.setChild(table->indexOfChild(cell));
        QAccessible::updateAccessibility(&focus);
    }

    QAbstractItemView* view_;
};

}  // namespace

// Each call adds another teller to the view, and the view owns it.
void sayCurrentCellOnFocus(QAbstractItemView* view) {
    new CurrentCellTeller(view);
}

// The language runs a local static's initializer only once, so the factory is installed once
// however often this is called.
void hearGridsAsFocused() {
    static const bool installed = [] {
        QAccessible::installFactory(grids);
        return true;
    }();
    Q_UNUSED(installed);
}
