#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Lays out and draws a line of every script the program shows in each widget's font, one
// widget per pass of the event loop. The first search then finds each font's fallbacks looked
// up, its shaping tables read and its common glyphs drawn, instead of paying for them within
// the keystroke's frame.
void warmUpFonts(QList<QPointer<QWidget>> widgets);
