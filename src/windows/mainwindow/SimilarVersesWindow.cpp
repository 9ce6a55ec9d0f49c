/*
 * Shows a modal two-column list of the verses similar to one verse. Each reference cell carries
 * its verse's ordinal in a data role. Each text cell holds plain text, which is what is heard, and
 * also HTML with the words that differ from the shown verse highlighted. A delegate paints that
 * HTML right to left, wrapped to the column. An event filter refits the row heights when the list
 * is resized and turns Return or Enter into a choice. goToCurrent stores the current row's ordinal
 * in chosen_ and then accepts, and the caller reads chosen() after exec.
 */
#include "mainwindow/SimilarVersesWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include "corpus/SurahCatalogue.h"
#include "corpus/VerseLists.h"
#include "engine/VerseDifferences.h"
#include "mainwindow/NotesWindow.h"
#include "presentation/PageTheme.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kMarkedRole = Qt::UserRole + 1;  // the verse as rich text, its differences marked
constexpr int kOrdinalRole = Qt::UserRole;

// `text` as rich text with `spans` on the page's mark.
QString markedHtml(const QString& text, const QList<TextSpan>& spans) {
    // The mark colour is read when the HTML is built, so each list keeps the page colours that
    // were in force when it was made.
    const QString mark = currentPageColours().mark.name();
    QString html;
    qsizetype at = 0;
    // Spans are taken in the order given, each expected to start at or after the end of the one
    // before. For "abcdef" with the span {2,2}, the result is "ab", then "cd" inside the
    // highlighted span, then "ef", each part escaped so verse text is never read as markup.
    for (const TextSpan& span : spans) {
        html += text.mid(at, span.start - at).toHtmlEscaped();
        html += u"<span style=\"background-color:%1\">%2</span>"_s.arg(
            mark, text.mid(span.start, span.length).toHtmlEscaped());
        at = span.start + span.length;
    }
    return html + text.mid(at).toHtmlEscaped();
}

// Draws a verse cell's marked text right to left in the view's verse font, wrapped to the
// column.
class MarkedVerseDelegate : public QStyledItemDelegate {
  public:
    MarkedVerseDelegate(const QFont& font, QTableWidget* table)
        : QStyledItemDelegate(table), font_(font), table_(table) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        // With no text, the style draws only the background, selection and focus frame, and the
        // document paints the words over them.
        plain.text.clear();  // the ground and the focus frame only
        table_->style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter, table_);
        QTextDocument document;
        // The text is laid out at the cell's width, as sizeHint does at the column's width, so the
        // painted height matches the row height.
        lay(document, index, option.rect.width());
        painter->save();
        // The document draws from its own origin, so the painter is moved to the cell's corner
        // first.
        painter->translate(option.rect.topLeft());
        QAbstractTextDocumentLayout::PaintContext context;
        // The text colour follows the selection so that it stays readable on the highlight.
        context.palette.setColor(QPalette::Text, option.state & QStyle::State_Selected
                                                     ? option.palette.highlightedText().color()
                                                     : option.palette.text().color());
        document.documentLayout()->draw(painter, context);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        QTextDocument document;
        lay(document, index, table_->columnWidth(index.column()));
        return document.size().toSize();
    }

  private:
    void lay(QTextDocument& document, const QModelIndex& index, int width) const {
        document.setDefaultFont(font_);
        // AlignAbsolute keeps right meaning the right edge whatever the layout direction.
        QTextOption option(Qt::AlignRight | Qt::AlignAbsolute);
        option.setTextDirection(Qt::RightToLeft);
        option.setWrapMode(QTextOption::WordWrap);
        document.setDefaultTextOption(option);
        document.setHtml(index.data(kMarkedRole).toString());
        document.setTextWidth(width);
    }

    QFont font_;
    QTableWidget* table_;
};

}  // namespace

// Returns an empty string when the ordinal matches no surah.
QString SimilarVersesWindow::reference(qint64 ordinal, UiLanguage language) {
    const SurahCatalogue& catalogue = SurahCatalogue::instance();
    const Surah* surah = catalogue.findByOrdinal(ordinal);
    if (!surah)
        return QString();
    return NotesWindow::reference(surah->number, catalogue.verseNumber(*surah, ordinal), language);
}

SimilarVersesWindow::SimilarVersesWindow(qint64 ordinal, const std::vector<SimilarVerse>& similar,
                                         const VerseLists& verseLists, const QFont& verseFont,
                                         UiLanguage language, QWidget* parent)
    : QDialog(parent), list_(new QTableWidget(int(similar.size()), 2, this)) {
    setObjectName(u"SimilarVersesWindow"_s);
    const QString shown = reference(ordinal, language);
    setWindowTitle(tr("Verses like %1").arg(shown));
    resize(900, 520);

    list_->setObjectName(u"SimilarList"_s);
    list_->setAccessibleName(tr("Verses like %1").arg(shown));
    list_->setHorizontalHeaderLabels({tr("Verse"), tr("Text, the words that differ marked")});
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the buttons instead of moving between cells.
    list_->setTabKeyNavigation(false);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setItemDelegateForColumn(1, new MarkedVerseDelegate(verseFont, list_));
    // The list is watched for Return and Enter, its viewport for resizes.
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    connect(list_, &QTableWidget::cellDoubleClicked, this, &SimilarVersesWindow::goToCurrent);

    // The shown verse's text from List1 is what each other verse is compared against.
    const QString verse = VerseLists::entry(verseLists.List1, ordinal);
    for (int row = 0; row < int(similar.size()); ++row) {
        const qint64 other = similar[size_t(row)].ordinal;
        const QString text = VerseLists::entry(verseLists.List1, other);
        auto* where = new QTableWidgetItem(reference(other, language));
        where->setData(kOrdinalRole, other);
        list_->setItem(row, 0, where);
        // Heard as plain text, drawn with its marks.
        auto* words = new QTableWidgetItem(text);
        words->setData(kMarkedRole, markedHtml(text, differingWords(verse, text)));
        list_->setItem(row, 1, words);
    }
    // The first row is made current so that Enter or Go has a verse to take.
    list_->resizeColumnToContents(0);
    if (list_->rowCount() > 0)
        list_->setCurrentCell(0, 0);

    const int count = int(similar.size());
    auto* heading = new QLabel(
        (count == 1 ? tr("1 verse like %1:") : tr("%n verses like %1:", nullptr, count)).arg(shown),
        this);
    heading->setObjectName(u"SimilarHeading"_s);
    heading->setBuddy(list_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* go = buttons->addButton(tr("Go to verse"), QDialogButtonBox::AcceptRole);
    go->setObjectName(u"SimilarGo"_s);
    // The button is not auto-default, so it does not become the default button when it takes
    // focus.
    go->setAutoDefault(false);
    go->setEnabled(list_->rowCount() > 0);
    buttons->addButton(QDialogButtonBox::Close)->setText(tr("Close"));
    // Go runs through goToCurrent so that chosen_ is set before the dialog accepts.
    connect(buttons, &QDialogButtonBox::accepted, this, &SimilarVersesWindow::goToCurrent);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

bool SimilarVersesWindow::eventFilter(QObject* watched, QEvent* event) {
    // The verses wrap to the list's width.
    if (watched == list_->viewport() && event->type() == QEvent::Resize)
        list_->resizeRowsToContents();
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            goToCurrent();
            // The key is consumed so that neither the table nor the dialog acts on it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SimilarVersesWindow::goToCurrent() {
    const int row = list_->currentRow();
    // With no current row nothing is chosen and the dialog stays open.
    if (row < 0)
        return;
    // The ordinal is read from column 0's data role, not from the reference text shown.
    chosen_ = list_->item(row, 0)->data(kOrdinalRole).toLongLong();
    accept();
}
