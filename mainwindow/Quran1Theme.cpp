// The page theme: the View menu's choice of Day, Night or Sepia, and the panes' colours in it.
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "CaptionWriter.h"
#include "OpaqueWidget.h"
#include "Quran1.h"
#include "SettingsStore.h"

using namespace Qt::StringLiterals;

namespace {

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

void Quran1::takeStoredPageTheme() {
    PageThemes::setInForce(PageThemes::fromStoredName(sources.store->read(settings::kPageTheme)));
}

void Quran1::createViewMenu() {
    viewMenu_ = menuBar()->addMenu(QString());
    viewMenu_->setObjectName(u"ViewMenu"_s);
    auto* themes = new QActionGroup(this);
    const std::pair<QString, PageTheme> choices[] = {{u"DayPage"_s, PageTheme::Day},
                                                     {u"NightPage"_s, PageTheme::Night},
                                                     {u"SepiaPage"_s, PageTheme::Sepia}};
    for (const auto& [name, theme] : choices) {
        QAction* choice = viewMenu_->addAction(QString());
        choice->setObjectName(name);
        choice->setCheckable(true);
        choice->setActionGroup(themes);
        choice->setChecked(theme == PageThemes::inForce());
        pageThemes_.emplace_back(choice, theme);
    }
    captionViewMenu();
}

void Quran1::captionViewMenu() {
    writeCaption(*viewMenu_, tr("View"));
    const QString captions[] = {tr("Day page"), tr("Night page"), tr("Sepia page")};
    for (size_t i = 0; i < pageThemes_.size(); ++i)
        pageThemes_[i].first->setText(captions[i]);
}

void Quran1::PageTheme_Click() {
    for (const auto& [choice, theme] : pageThemes_) {
        if (choice->isChecked()) {
            sources.store->write(settings::kPageTheme, PageThemes::storedName(theme));
            PageThemes::setInForce(theme);
        }
    }
    Skin::reskinOpenWindows();
    colourPanes();
}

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
        for (QTextEdit::ExtraSelection& mark : marks)
            mark.format.setBackground(colours.mark);
        pane->setExtraSelections(marks);
    }
    for (QWidget* box : boxesOnTheGround())
        OpaqueWidget::setGround(box, Skin1.groundColour());
}
