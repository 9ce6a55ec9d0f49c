#pragma once

#include <QHash>
#include <QRawFont>
#include <QStringList>
#include <vector>

class QGlyphRun;
class QPainter;
class QTextLayout;
class QTextLine;

// Draws laid-out lines glyph run after glyph run and notes, page after page, the text each
// drawn glyph stands for: what a PDF's text layer must give back for it. A font reaches its
// contextual forms and ligatures through shaping only, so their glyphs have no character of
// their own; the layout's clusters tell which letters they show.
class DrawnGlyphs {
  public:
    // Draws `line` of `layout` where the layout placed it.
    void draw(QPainter& painter, const QTextLayout& layout, const QTextLine& line);
    // The lines drawn from now on are on the next page.
    void startPage();

    // For each page, the glyphs in the order drawn, each as the number of its font and glyph:
    // the same number wherever the same glyph of the same font is drawn.
    const std::vector<std::vector<int>>& pages() const { return pages_; }
    // The text of a glyph by its number; empty for a glyph that shows no letter of its own.
    const QString& text(int glyph) const { return texts_[glyphTextIndexes_[size_t(glyph)]]; }

  private:
    int fontIndex(const QRawFont& font);
    int textIndex(const QString& text);
    static quint64 glyphKey(int font, quint32 glyph) { return quint64(font) << 32 | glyph; }
    // Notes the text of every glyph of `line` from the layout's clusters.
    void learn(const QTextLayout& layout, const QTextLine& line, const QList<QGlyphRun>& runs);

    std::vector<QRawFont> fonts_;        // one for each face
    QHash<quint64, int> glyphs_;         // by glyphKey: the glyph's number
    std::vector<int> glyphTextIndexes_;  // by glyph number: the text it was first seen showing
    QStringList texts_;
    QHash<QString, int> textIndexes_;
    std::vector<std::vector<int>> pages_{1};
};
