#include "mainwindow/VerseScriptMenu.h"

#include <QActionGroup>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>

#include "data/SettingsStore.h"
#include "database/Schema.h"
#include "engine/QuranEngine.h"
#include "mainwindow/CopyCommands.h"
#include "mainwindow/ReadingView.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/SearchBar.h"
#include "mainwindow/VersePanes.h"
#include "presentation/CaptionWriter.h"

using namespace Qt::StringLiterals;

namespace {

const QString kUthmani = u"uthmani"_s;
const QString kSimple = u"simple"_s;
// Made for the Uthmani text, with every mark it writes (Debian's fonts-hosny-amiri).
const QString kMushafFont = u"Amiri Quran"_s;

}  // namespace

VerseScriptMenu::VerseScriptMenu(QMenu& viewMenu, SettingsStore& store, const VerseLists& simple,
                                 UthmaniVerses uthmani, VerseLists& shown, RecordGrid& verseGrid)
    : QObject(&viewMenu),
      store_(store),
      simple_(simple),
      uthmani_(std::move(uthmani)),
      shown_(shown),
      verseGrid_(verseGrid),
      gridFamilies_(verseGrid.font().families()) {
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
    engine.showUthmani(uthmaniShown());
    panes.adjustVerseFont([this](const QFont& chosen) { return verseFont(chosen); });
    copies.takeUnvoweledFrom(
        [this]() -> const QStringList* { return uthmaniShown() ? &uthmaniUnvoweled() : nullptr; });
    changed_ = [this, &engine, &panes, &reading, &search] {
        engine.showUthmani(uthmaniShown());
        panes.applyStylesSoon();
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
    if (!unvoweled_) {
        unvoweled_.emplace();
        for (const QString& verse : uthmani_.texts()) {
            QString letters;
            for (QChar c : verse) {
                // The signs over and under the letters, the tatweel that carries some, and the
                // small waw and yeh.
                const bool mark = c.category() == QChar::Mark_NonSpacing || c == u'\u0640' ||
                                  c == u'\u06E5' || c == u'\u06E6';
                if (!mark)
                    letters += c;
            }
            // A pause mark standing alone leaves no word behind.
            unvoweled_->append(letters.simplified());
        }
    }
    return *unvoweled_;
}

QFont VerseScriptMenu::verseFont(const QFont& chosen) const {
    if (!uthmaniShown())
        return chosen;
    QFont font = chosen;
    font.setFamilies({kMushafFont});
    return font;
}

void VerseScriptMenu::writeCaptions() {
    writeCaption(*menu_, tr("Verse script"));
    simpleChoice_->setText(tr("Simple"));
    uthmaniChoice_->setText(tr("Uthmani (mushaf)"));
}

void VerseScriptMenu::choose(bool uthmani) {
    store_.write(settings::kVerseScript, uthmani ? kUthmani : kSimple);
    shown_.List1 = uthmani ? uthmani_.texts() : simple_.List1;
    showInGrid();
    if (changed_)
        changed_();
}

void VerseScriptMenu::setGridFont(const QFont& font) {
    verseGrid_.setFont(font);
    // Rows high enough for the marks above and below the letters.
    verseGrid_.verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
}

void VerseScriptMenu::showInGrid() {
    QFont font = verseGrid_.font();
    if (!uthmaniShown()) {
        verseGrid_.showColumnAs(schema::kGridText, QString(), {});
        font.setFamilies(gridFamilies_);
        setGridFont(font);
        return;
    }
    // The grid's own font stays for what Amiri Quran does not write.
    font.setFamilies(QStringList{kMushafFont} + gridFamilies_);
    setGridFont(font);
    verseGrid_.showColumnAs(schema::kGridText, schema::kOrdinal, [this](const QString& ordinal) {
        return VerseLists::entry(uthmani_.texts(), ordinal.toLongLong());
    });
}
