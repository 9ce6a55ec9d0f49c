/*
 * Saves or prints the field's text. Each save action asks for a file name, and the print action
 * asks for a printer. Both then run a TextExport made from the field's exact text, its font and
 * horizontal alignment, and a callback that moves a progress window. The progress window counts
 * from 0 to 1000, so the callback turns done over total into permille. Its false return after
 * Cancel tells the export to stop. A failed save, or a failed print not stopped by Cancel, is
 * reported in a warning box.
 */
#include "copying/ExportButton.h"

#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

#include "copying/WrittenTextEdit.h"
#include "platform/SaveFolder.h"

using namespace Qt::StringLiterals;

namespace {

// A window-modal progress window that shows after a moment, with a Cancel button.
void prepare(QProgressDialog& progress, const QString& name) {
    progress.setWindowModality(Qt::WindowModal);
    progress.setAccessibleName(name);
    // The progress window appears only when the work is expected to last longer than 300 ms.
    progress.setMinimumDuration(300);
}

// Moves `progress` on; each step of the bar lets the windows answer, Cancel among them.
ExportProgress following(QProgressDialog& progress) {
    return [&progress](qint64 done, qint64 total) {
        // Example: 250 done of 1000 gives 250 permille; a total of 0 counts as 1, so there is no
        // division by zero.
        const int permille = int(done * 1000 / std::max<qint64>(1, total));
        // Calls that do not move the bar leave the dialog alone.
        if (permille != progress.value())
            progress.setValue(permille);
        return !progress.wasCanceled();
    };
}

}  // namespace

ExportButton::ExportButton(WrittenTextEdit* field, QWidget* parent)
    : QToolButton(parent), field_(field) {
    setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(this);
    SavePdf = menu->addAction(QString(), this, [this] { askAndSave(Format::Pdf); });
    SaveHtml = menu->addAction(QString(), this, [this] { askAndSave(Format::Html); });
    SaveOdt = menu->addAction(QString(), this, [this] { askAndSave(Format::Odt); });
    menu->addSeparator();
    Print = menu->addAction(QString(), this, &ExportButton::print);
    setMenu(menu);
    writeCaptions();
}

void ExportButton::writeCaptions() {
    setText(tr("Export"));
    setAccessibleName(tr("Export"));
    setAccessibleDescription(tr("Save the text as PDF, HTML or ODT, or print it"));
    menu()->setAccessibleName(tr("Export"));
    SavePdf->setText(tr("Save as &PDF..."));
    SaveHtml->setText(tr("Save as &HTML..."));
    SaveOdt->setText(tr("Save as &ODT..."));
    Print->setText(tr("P&rint..."));
}

ExportStyle ExportButton::style() const {
    // Only the horizontal alignment goes to the export, without AlignAbsolute; AlignRight |
    // AlignAbsolute becomes AlignRight.
    return {field_->font(), field_->document()->defaultTextOption().alignment() &
                                Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute};
}

void ExportButton::askAndSave(Format format) {
    // Indexed by int(format), so both arrays follow the Format order Pdf, Html, Odt.
    static const QString kFilters[] = {u"PDF (*.pdf)"_s, u"HTML (*.html *.htm)"_s,
                                       u"ODT (*.odt)"_s};
    static const QString kSuffixes[] = {u"pdf"_s, u"html"_s, u"odt"_s};
    QFileDialog dialog(window(), tr("Save the text"), saveFolder(QStandardPaths::DocumentsLocation),
                       kFilters[int(format)]);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(kSuffixes[int(format)]);
    // The proposed name carries the format's suffix; setDefaultSuffix adds it to a typed name that
    // has none.
    dialog.selectFile(tr("Quran text") + u'.' + kSuffixes[int(format)]);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        save(format, dialog.selectedFiles().constFirst());
}

ExportOutcome ExportButton::save(Format format, const QString& path) {
    QProgressDialog progress(tr("Saving the text..."), tr("Cancel"), 0, 1000, window());
    prepare(progress, tr("Saving the text"));
    TextExport exporter(field_->exactText(), style(), following(progress));
    ExportOutcome outcome = ExportOutcome::Failed;
    switch (format) {
        case Format::Pdf:
            outcome = exporter.savePdf(path);
            break;
        case Format::Html:
            outcome = exporter.saveHtml(path);
            break;
        case Format::Odt:
            outcome = exporter.saveOdt(path);
            break;
    }
    // The progress window is taken down before any warning box opens.
    progress.reset();
    if (outcome == ExportOutcome::Failed)
        QMessageBox::warning(window(), tr("Save the text"),
                             tr("The text could not be saved to %1:\n%2")
                                 .arg(QDir::toNativeSeparators(path), exporter.failure()));
    return outcome;
}

void ExportButton::print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    QProgressDialog progress(tr("Printing the text..."), tr("Cancel"), 0, 1000, window());
    prepare(progress, tr("Printing the text"));
    TextExport exporter(field_->exactText(), style(), following(progress));
    // A print stopped by Cancel also returns false, but it gets no warning.
    if (!exporter.paint(printer) && !progress.wasCanceled())
        QMessageBox::warning(window(), tr("Print"), tr("The text could not be printed."));
}
