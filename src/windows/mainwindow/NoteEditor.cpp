/*
 * A dialog for writing the note on one verse. Save, Ctrl+Return and Ctrl+Enter all call accept,
 * which hands the text to VerseNoteStore::setNote and closes only when the store takes it. On
 * failure the dialog stays open with the text untouched, shows the cause in the notice label and
 * retitles Save as Retry, which runs the same accept again. isUnsaved compares the text with
 * `stored`, the note as it was held when the editor opened.
 */
#include "mainwindow/NoteEditor.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "data/VerseNoteStore.h"
#include "mainwindow/StorageNotice.h"

using namespace Qt::StringLiterals;

NoteEditor::NoteEditor(VerseNoteStore& store, int surah, int verse, const QString& reference,
                       const QString& stored, const QString& text, QWidget* parent)
    : QDialog(parent),
      store_(store),
      surah_(surah),
      verse_(verse),
      stored_(stored),
      edit_(new QPlainTextEdit(text, this)),
      notice_(new QLabel(this)),
      save_(nullptr) {
    setObjectName(u"NoteEditor"_s);
    setWindowTitle(tr("Edit note…"));
    auto* label = new QLabel(tr("Note on %1:").arg(reference), this);
    label->setBuddy(edit_);
    edit_->setObjectName(u"NoteText"_s);
    edit_->setAccessibleName(tr("Note on %1").arg(reference));
    // The cursor starts after any text given, so typing goes on from its end.
    edit_->moveCursor(QTextCursor::End);
    // Tab goes on to the buttons; Ctrl+Return saves from the text, where Return breaks the line.
    edit_->setTabChangesFocus(true);
    notice_->setObjectName(u"NoteNotice"_s);
    notice_->setWordWrap(true);
    // The notice takes no room until tell or a failed save shows it.
    notice_->hide();
    auto* buttons = new QDialogButtonBox(this);
    save_ = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    save_->setObjectName(u"NoteSave"_s);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setText(tr("Cancel"));
    cancel->setObjectName(u"NoteCancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &NoteEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Both the main Return and the keypad Enter save when held with Ctrl; without Ctrl they stay
    // in the text as a line break.
    for (const int enter : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(Qt::CTRL | enter), this), &QShortcut::activated, this,
                &NoteEditor::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(edit_);
    layout->addWidget(notice_);
    layout->addWidget(buttons);
    resize(480, 320);
    // The text has the focus when the dialog opens, so typing starts at once.
    edit_->setFocus();
}

QString NoteEditor::text() const {
    return edit_->toPlainText();
}

bool NoteEditor::isUnsaved() const {
    return text() != stored_;
}

void NoteEditor::tell(const QString& notice) {
    notice_->setText(notice);
    notice_->show();
}

void NoteEditor::accept() {
    QString why;
    // On failure `why` receives the store's own account of it, shown in brackets after the cause.
    if (store_.setNote(surah_, verse_, text(), &why)) {
        QDialog::accept();
        return;
    }
    // Only the file's name, not its whole path, goes into the cause text.
    const QString file = QFileInfo(store_.path()).fileName();
    tell(tr("The note could not be stored: %1.\nYour text stays here: Retry once the file can be "
            "written, or copy the text to keep it elsewhere.\n(%2)")
             .arg(StorageNotice::cause(store_.lastFault(), StorageNotice::Subject::Settings, file),
                  why));
    // The button's role stays AcceptRole, so Retry goes through accept exactly as Save did.
    save_->setText(tr("Retry"));
}
