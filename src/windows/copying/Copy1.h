#pragma once

#include <QComboBox>
#include <QDialog>
#include <QScrollBar>

#include "copying/ExportButton.h"
#include "copying/WrittenTextEdit.h"
#include "presentation/Skin.h"

// The copy window: shows the text a surah copy built, in a size and alignment of the user's
// choice, for reading and copying with the field's own commands. Every copy meets a fresh
// window; closing it unloads it.
class Copy1 : public QDialog {
    Q_OBJECT

  public:
    // `verseFont` is the main window's verse font name, read once by the load.
    explicit Copy1(const QString& verseFont, QWidget* parent = nullptr);

    void Combo1_Click();
    void HScroll1_Change();
    // Writes the text in `family`, the verse font after it for what that one does not write; an
    // empty family writes it in the verse font alone.
    void writeFirstIn(const QString& family);

    WrittenTextEdit* Text1 = nullptr;  // the text
    QComboBox* Combo1 = nullptr;       // point size
    QScrollBar* HScroll1 = nullptr;    // alignment: left, centred, right
    ExportButton* Export1 = nullptr;   // saves or prints the text

  signals:
    // The user closed the window; it is about to be unloaded.
    void unloaded();

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void Form_Load(const QString& verseFont);
    // The title and what a screen reader says of the controls, in the interface language.
    void writeCaptions();
    void setFontFamilies(const QStringList& families);
    // Tells a screen reader that the field's selection reached the clipboard.
    void confirmCopy();

    QScrollBar* text1Bar_ = nullptr;  // where the lines in view stand in the text
    Skin Skin1{SkinKind::Green};
};
