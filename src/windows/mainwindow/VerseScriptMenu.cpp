/*
 * Adds a two-entry, exclusive script submenu to the view menu and switches the shown verse lists
 * and the verse grid's text column between the simple and Uthmani texts. The constructor restores
 * the stored choice only when Uthmani verses exist. choose() stores a new choice, swaps List1,
 * reshapes the grid and then runs changed_, which join() fills with the engine, pane, search and
 * reading updates. Before join() is called, a choice changes only the store, the lists and the
 * grid.
 */
#include "mainwindow/VerseScriptMenu.h"

#include <QActionGroup>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>

#include "data/SettingsStore.h"
#include "database/Schema.h"
#include "engine/QuranEngine.h"
#include "fonts/FontSubstitutions.h"
#include "mainwindow/CopyCommands.h"
#include "mainwindow/ReadingView.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/SearchBar.h"
#include "mainwindow/VersePanes.h"
#include "presentation/CaptionWriter.h"
#include "search/LetterFolding.h"

using namespace Qt::StringLiterals;

namespace {

const QString kUthmani = u"uthmani"_s;
const QString kSimple = u"simple"_s;

}  // namespace

VerseScriptMenu::VerseScriptMenu(QMenu& viewMenu, SettingsStore& store, const VerseLists& simple,
                                 UthmaniVerses uthmani, VerseLists& shown, RecordGrid& verseGrid)
    : QObject(&viewMenu),
      store_(store),
      simple_(simple),
      uthmani_(std::move(uthmani)),
      shown_(shown),
      verseGrid_(verseGrid) {
    viewMenu.addSeparator();
    menu_ = viewMenu.addMenu(QString());
    menu_->setObjectName(u"VerseScriptMenu"_s);
    auto* scripts = new QActionGroup(this);
    simpleChoice_ = menu_->addAction(QString());
    simpleChoice_->setObjectName(u"SimpleScript"_s);
    uthmaniChoice_ = menu_->addAction(QString());
    uthmaniChoice_->setObjectName(u"UthmaniScript"_s);
    for (QAction* choice : {simpleChoice_, uthmaniChoice_}) {
        choice->setCheckable(true);
        choice->setActionGroup(scripts);
    }
    uthmaniChoice_->setEnabled(!uthmani_.isEmpty());
    // Without Uthmani verses, the stored choice is ignored and the simple entry is checked;
    // `shown` then keeps the lists it was given.
    const bool stored = store_.read(settings::kVerseScript) == kUthmani && !uthmani_.isEmpty();
    (stored ? uthmaniChoice_ : simpleChoice_)->setChecked(true);
    if (stored) {
        shown_.List1 = uthmani_.texts();
        showInGrid();
    }
    connect(scripts, &QActionGroup::triggered, this,
            [this](QAction* choice) { choose(choice == uthmaniChoice_); });
    writeCaptions();
}

void VerseScriptMenu::join(QuranEngine& engine, VersePanes& panes, CopyCommands& copies,
                           ReadingView& reading, SearchBar& search) {
    // The marks and the result grid's text are the search's, in the script shown.
    const auto showSearchInScript = [this, &engine, &search] {
        engine.showUthmani(uthmaniShown());
        search.showMatchContextInGrid();
    };
    // Runs once here, so the engine and the result grid match the choice restored in the
    // constructor.
    showSearchInScript();
    panes.adjustVerseFont([this](const QFont& chosen) { return verseFont(chosen); });
    copies.takeUnvoweledFrom(
        [this]() -> const QStringList* { return uthmaniShown() ? &uthmaniUnvoweled() : nullptr; });
    // The lambda holds references to the engine, panes, reading view and search bar, so they must
    // outlive this menu.
    changed_ = [showSearchInScript, &engine, &panes, &reading, &search] {
        showSearchInScript();
        panes.applyStylesSoon();
        // In reading mode, the reading view shows its verse again; otherwise the search shows its
        // match again.
        if (engine.mode() == MainWindowMode::Reading)
            reading.showVerseAfter(1);
        else
            search.showMatchSoon();
    };
}

const UthmaniVerses* VerseScriptMenu::uthmaniShown() const {
    return uthmaniChoice_->isChecked() ? &uthmani_ : nullptr;
}

const QStringList& VerseScriptMenu::uthmaniUnvoweled() {
    // Built once, on the first call, from every Uthmani verse; uthmani_ is set only in the
    // constructor, so the cache stays valid.
    if (!unvoweled_) {
        unvoweled_.emplace();
        for (const QString& verse : uthmani_.texts())
            unvoweled_->append(uthmaniLetters(verse));
    }
    return *unvoweled_;
}

QFont VerseScriptMenu::verseFont(const QFont& chosen) const {
    if (!uthmaniShown())
        return chosen;
    QFont font = chosen;
    font.setFamilies({kMushafFontFamily.toString()});
    return font;
}

void VerseScriptMenu::writeCaptions() {
    writeCaption(*menu_, tr("Verse script"));
    simpleChoice_->setText(tr("Simple"));
    uthmaniChoice_->setText(tr("Uthmani (mushaf)"));
}

void VerseScriptMenu::choose(bool uthmani) {
    store_.write(settings::kVerseScript, uthmani ? kUthmani : kSimple);
    // Switching back restores the simple List1.
    shown_.List1 = uthmani ? uthmani_.texts() : simple_.List1;
    showInGrid();
    if (changed_)
        changed_();
}

void VerseScriptMenu::showInGrid() {
    // In the simple script, the text column's display mapping is cleared. In the Uthmani one, each
    // row's text is looked up by its ordinal column: a row whose ordinal reads 7 shows
    // VerseLists::entry(texts, 7).
    if (!uthmaniShown()) {
        verseGrid_.showColumnAs(schema::kGridText, {}, {});
        verseGrid_.writeFirstIn(QString());
        return;
    }
    verseGrid_.writeFirstIn(kMushafFontFamily.toString());
    verseGrid_.showColumnAs(schema::kGridText, {schema::kOrdinal}, [this](const QStringList& row) {
        return VerseLists::entry(uthmani_.texts(), row[0].toLongLong());
    });
}
