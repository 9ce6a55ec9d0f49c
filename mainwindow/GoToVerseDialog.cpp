/*
 * A dialog that reads a surah field and a verse field. On Go, accept() reads the surah field first
 * as a place (juz N or page N) through the engine's placeStart, otherwise as a surah number or
 * name through the catalogue. If no surah comes of it, the dialog shows the problem label and
 * stays open. verse() then gives the place's own verse, or else the verse field's leading digits.
 */
#include "GoToVerseDialog.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "DecimalText.h"
#include "DialogButtons.h"
#include "OneLineText.h"
#include "QuranEngine.h"
#include "SurahCatalogue.h"

namespace {

// A paste's line breaks become the blanks the field shows for them.
void keepOnOneLine(QLineEdit* field) {
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& typed) {
        const QString line = oneLineText(typed);
        if (line == typed)
            return;
        // Moves the cursor back by as many characters as the text lost, never before the start.
        const int cursor = field->cursorPosition() - int(typed.size() - line.size());
        field->setText(line);
        field->setCursorPosition(std::max(0, cursor));
    });
}

}  // namespace

GoToVerseDialog::GoToVerseDialog(const QuranEngine& engine, QWidget* parent)
    : QDialog(parent),
      surahField_(new QLineEdit(this)),
      verseField_(new QLineEdit(this)),
      problem_(new QLabel(this)),
      engine_(engine) {
    setObjectName(QStringLiteral("GoToVerseDialog"));
    setWindowTitle(tr("Go to Verse…"));
    surahField_->setObjectName(QStringLiteral("surah"));
    verseField_->setObjectName(QStringLiteral("verse"));
    verseField_->setValidator(new QIntValidator(1, 999, verseField_));
    keepOnOneLine(surahField_);
    keepOnOneLine(verseField_);
    problem_->hide();

    auto* form = new QFormLayout(this);
    form->addRow(tr("Surah (number or name), or juz N or page N:"), surahField_);
    form->addRow(tr("Verse:"), verseField_);
    form->addRow(problem_);
    form->addRow(acceptOrCancelButtons(this, tr("Go")));
}

int GoToVerseDialog::verse() const {
    if (placeVerse_)
        return *placeVerse_;
    // A field without leading digits, or with 0, still gives verse 1.
    return int(std::max<qint64>(1, DecimalText::leadingDigits(verseField_->text())));
}

void GoToVerseDialog::accept() {
    // Cleared first, so a place from an earlier Go cannot override a surah found by name.
    placeVerse_.reset();
    if (const std::optional<PlaceAsked> asked = parsePlaceAsked(surahField_->text())) {
        const auto start = engine_.placeStart(*asked);
        // A place with no start leaves no surah, which leads to the problem message below.
        surah_ = start ? start->first : nullptr;
        if (start)
            placeVerse_ = start->second;
    } else {
        surah_ = SurahCatalogue::instance().findByReadersName(surahField_->text());
    }
    if (!surah_) {
        problem_->setText(tr("No surah has that number or name."));
        problem_->show();
        surahField_->setFocus();
        return;
    }
    QDialog::accept();
}
