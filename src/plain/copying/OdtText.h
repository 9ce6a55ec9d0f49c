#pragma once

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QSet>
#include <QString>

// An ODF text document (.odt) written paragraph by paragraph. Each paragraph carries its own
// writing direction and its font, size and weight for Western, Asian and complex (Arabic)
// script alike, so an office program shows every script as given.
class OdtText {
  public:
    // `font` by the family installed here; `alignment` left, centred or right on the page,
    // whatever the paragraph's `direction`.
    void addParagraph(const QString& text, Qt::LayoutDirection direction, const QFont& font,
                      Qt::Alignment alignment);
    // The document as an ODF package; empty when it is too large for one.
    QByteArray package() const;

  private:
    QString styleName(const QFont& font, Qt::Alignment alignment, bool rightToLeft);

    QHash<QString, QString> styleNames_;  // by what the style says
    QSet<QString> fontFaces_;
    QString fontDeclarations_;
    QString styles_;
    QString body_;
};
