// The panes' colours in the page theme in force.
#include "OpaqueWidget.h"
#include "Quran1.h"

using namespace Qt::StringLiterals;

namespace {

// Text and ground colours always go in; the selection colours only when the theme's selection
// ground is valid, so an invalid one leaves Qt's own selection look. All parts sit in one
// QPlainTextEdit rule, closed by the final brace.
QString paneStyleSheet(const PageColours& pane, const PageColours& selection) {
    QString sheet = u"QPlainTextEdit { color: %1; background-color: %2; "_s.arg(
        pane.text.name(), pane.background.name());
    if (selection.background.isValid()) {
        sheet += u"selection-background-color: %1; selection-color: %2; "_s.arg(
            selection.background.name(), selection.text.name());
    }
    return sheet + u'}';
}

}  // namespace

void Quran1::colourPanes() {
    const PageTheme theme = PageThemes::inForce();
    const PageColours selection = PageThemes::selectionColours(theme);
    for (QPlainTextEdit* pane : {Text4, Te1, TE2, TE3}) {
        const PageColours colours =
            pane == Text4 ? PageThemes::verseColours(theme) : PageThemes::explanationColours(theme);
        pane->setStyleSheet(paneStyleSheet(colours, selection));
        OpaqueWidget::setGround(pane->viewport(), colours.background);
        // The words marked now take the theme's mark.
        QList<QTextEdit::ExtraSelection> marks = pane->extraSelections();
        // Extra selections keep the format they were made with, so marks laid before a theme
        // change would keep the old colour without this loop.
        for (QTextEdit::ExtraSelection& mark : marks)
            mark.format.setBackground(colours.mark);
        pane->setExtraSelections(marks);
    }
    // These boxes take the skin's ground colour, not the page theme's.
    for (QWidget* box : boxesOnTheGround())
        OpaqueWidget::setGround(box, Skin1.groundColour());
}
