/*
 * Builds the go-to dialog: a surah field that takes a number, a name, or a juz or page place, and
 * a verse field limited to one to three digits. accept() resolves the surah field into surah_, and
 * for a juz or page also into placeVerse_. When nothing matches, accept() keeps the dialog open
 * with a message. verse() then prefers placeVerse_ over the verse field.
 */
#include "mainwindow/GoToVerseDialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "corpus/SurahCatalogue.h"
#include "data/OneLineText.h"
#include "engine/QuranEngine.h"
#include "presentation/DialogButtons.h"
#include "presentation/DialogForm.h"

namespace {

// A paste's line breaks become the blanks the field shows for them.
void keepOnOneLine(QLineEdit* field) {
    // Only edits by the user emit textEdited, so the setText below does not call this again.
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& typed) {
        const QString line = oneLineText(typed);
        if (line == typed)
            return;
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
    // Latin, Arabic-Indic or Extended Arabic-Indic digits, as the reader's keyboard types them.
    verseField_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9\u0660-\u0669\u06F0-\u06F9]{1,3}")), verseField_));
    keepOnOneLine(surahField_);
    keepOnOneLine(verseField_);
    problem_->hide();

    auto* form = new QFormLayout(this);
    addNamedRow(form, tr("Surah (number or name), or juz N or page N:"), surahField_);
    addNamedRow(form, tr("Verse:"), verseField_);
    form->addRow(problem_);
    form->addRow(acceptOrCancelButtons(this, tr("Go")));
}

// Each character adds its digit value, and digitValue also reads Arabic-Indic digits, so "٢٥"
// gives 25. A character with no digit value adds 0 but still shifts the number by one place. An
// empty field gives 0, which is raised to 1.
int GoToVerseDialog::verse() const {
    if (placeVerse_)
        return *placeVerse_;
    int number = 0;
    for (QChar c : verseField_->text())
        number = number * 10 + std::max(0, c.digitValue());
    return std::max(1, number);
}

// placeVerse_ is cleared first so that a place from an earlier Go does not linger.
void GoToVerseDialog::accept() {
    placeVerse_.reset();
    // A text that parses as a place the engine cannot start leaves surah_ null and shows the
    // message, without trying a lookup by name.
    if (const std::optional<PlaceAsked> asked = parsePlaceAsked(surahField_->text())) {
        const auto start = engine_.placeStart(*asked);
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
