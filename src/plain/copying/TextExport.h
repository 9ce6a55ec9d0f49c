#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

#include "data/FileSave.h"

class DrawnGlyphs;
class QPagedPaintDevice;

// How the exported text looks: the copy window's font and alignment.
struct ExportStyle {
    QFont font;
    Qt::Alignment alignment = Qt::AlignHCenter;  // left, centred or right, whatever the direction
};

// Told how many characters are done out of how many; returns false to cancel.
using ExportProgress = std::function<bool(qint64 done, qint64 total)>;

enum class ExportOutcome { Saved, Cancelled, Failed };

// Writes a copied text as a PDF, an HTML page or an ODF text document, or paints it on the
// pages of a printer: each paragraph in its own direction, the source line of the texts at the
// end. A save is written whole or not at all (FileSave), so a cancelled or failed save leaves
// the chosen path as it was.
class TextExport {
  public:
    // `text` as the copy window holds it: paragraphs ended by CR LF or a paragraph separator.
    TextExport(const QString& text, ExportStyle style, ExportProgress progress = {});

    ExportOutcome savePdf(const QString& path);
    ExportOutcome saveHtml(const QString& path);
    ExportOutcome saveOdt(const QString& path);
    // Paints on `device`, page after page; false once cancelled or when the device fails.
    bool paint(QPagedPaintDevice& device);
    // Why the last save failed, in the interface language.
    const QString& failure() const { return failure_; }

  private:
    // Paints as paint() does; with `drawn`, draws through it, which notes what each glyph shows.
    bool paint(QPagedPaintDevice& device, DrawnGlyphs* drawn);
    // Passes on the progress; false once the user has cancelled.
    bool report(qint64 done);
    ExportOutcome save(const QString& path, const FileSave::Writer& write);
    ExportOutcome outcome(bool saved) const;

    QStringList paragraphs_;
    ExportStyle style_;
    ExportProgress progress_;
    qint64 total_ = 0;
    bool cancelled_ = false;
    QString failure_;
};
