#pragma once

#include <QToolButton>

#include "copying/TextExport.h"

class WrittenTextEdit;

// The copy window's way out for its text: a button whose menu saves the text as PDF, HTML or
// ODT or prints it, in the font and alignment the field shows, with a progress window whose
// Cancel stops a long export.
class ExportButton : public QToolButton {
    Q_OBJECT

  public:
    enum class Format { Pdf, Html, Odt };

    ExportButton(WrittenTextEdit* field, QWidget* parent);
    // In the interface language in force; again on each language switch.
    void writeCaptions();

    // Saves the field's text to `path` under the progress window; tells the user of a failure.
    ExportOutcome save(Format format, const QString& path);

    QAction* SavePdf = nullptr;
    QAction* SaveHtml = nullptr;
    QAction* SaveOdt = nullptr;
    QAction* Print = nullptr;

  private:
    void askAndSave(Format format);
    void print();
    ExportStyle style() const;

    WrittenTextEdit* field_;
};
