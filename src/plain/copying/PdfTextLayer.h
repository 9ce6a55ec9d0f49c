#pragma once

#include <QByteArray>

class DrawnGlyphs;

// The text a PDF reader's search and copy find behind each glyph of a PDF that Qt wrote while
// `drawn` drew its lines: Qt maps a glyph to a character only through the font's character
// map, which knows no contextual form and no ligature. Returns an update to append to `pdf`
// that replaces each font's map of glyphs to text with the texts `drawn` noted; an empty one
// when the file does not show the glyphs `drawn` drew, page for page.
QByteArray pdfTextLayer(const QByteArray& pdf, const DrawnGlyphs& drawn);
