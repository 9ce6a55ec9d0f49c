#include "copying/Copy1.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QSignalBlocker>

#include "copying/ExportButton.h"
#include "copying/TextPositionBar.h"
#include "fonts/FontSubstitutions.h"
#include "platform/ScreenFit.h"
#include "presentation/Announcement.h"
#include "presentation/CaptionWriter.h"

using namespace Qt::StringLiterals;

Copy1::Copy1(const QString& verseFont, QWidget* parent) : QDialog(parent) {
    setObjectName(u"Copy1"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 620);

    // A plain text document lays out only what is in view, so megabytes show at once and
    // document-wide size and alignment changes stay cheap.
    Text1 = new WrittenTextEdit(u"Text1"_s, this);
    Text1->setObjectName(u"Text1"_s);
    text1Bar_ = new TextPositionBar(Text1, this);
    text1Bar_->setObjectName(u"Text1Bar"_s);
    QFont font(kVerseFontFamily.toString());
    font.setPointSizeF(9.75);
    font.setBold(true);
    Text1->setFont(font);
    // Tab goes on to the controls below; the text holds no tabs of its own.
    Text1->setTabChangesFocus(true);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(u"Combo1"_s);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(u"HScroll1"_s);
    HScroll1->setRange(0, 2);
    HScroll1->setPageStep(1);
    HScroll1->setValue(1);
    HScroll1->setFixedWidth(120);
    // Reached by Tab and moved by the arrow keys, as the size list is.
    HScroll1->setFocusPolicy(Qt::StrongFocus);

    Export1 = new ExportButton(Text1, this);
    Export1->setObjectName(u"Export1"_s);

    auto* controls = new QHBoxLayout;
    controls->addWidget(HScroll1);
    controls->addStretch();
    controls->addWidget(Export1);
    controls->addWidget(Combo1);
    auto* text = new QHBoxLayout;
    text->setSpacing(0);
    text->addWidget(Text1);
    text->addWidget(text1Bar_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(text);
    layout->addLayout(controls);
    // The text, then the row below it as it stands.
    setTabOrder(Text1, HScroll1);
    setTabOrder(HScroll1, Export1);
    setTabOrder(Export1, Combo1);
    fitToScreen(this);
    writeCaptions();

    connect(Combo1, &QComboBox::currentIndexChanged, this, &Copy1::Combo1_Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Copy1::HScroll1_Change);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &Copy1::confirmCopy);
    Form_Load(verseFont);
}

void Copy1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        writeCaptions();
    QDialog::changeEvent(event);
}

void Copy1::writeCaptions() {
    // The title stays as it was made in every language; a screen reader hears the window's name
    // in the language in force.
    setWindowTitle(u"Copy"_s);
    setAccessibleName(tr("Copy"));
    describe(*Text1, tr("Copied text"),
             tr("The text of the chosen verses, to select and copy with the field's commands."));
    describe(*text1Bar_, tr("Position in the text"),
             tr("Where the lines in view stand in the whole text."));
    describe(*Combo1, tr("Letter size"), tr("The letter size of the copied text."));
    describe(*HScroll1, tr("Alignment"),
             tr("Aligns the lines to the left, to the centre or to the right."));
    Export1->writeCaptions();
}

void Copy1::Form_Load(const QString& verseFont) {
    setFontFamilies({verseFont});
    {
        // Filling the list chooses nothing yet; choosing 20 below sets the size.
        const QSignalBlocker quiet(Combo1);
        for (int n = 5; n <= 15; ++n)
            Combo1->addItem(QString::number(2 * n));
    }
    Combo1->setCurrentIndex(5);
    Skin1.SkinWindow(this);
    writeFirstIn(QString());
    HScroll1_Change();
}

void Copy1::writeFirstIn(const QString& family) {
    const QString verseFamily = kVerseFontFamily.toString();
    setFontFamilies(family.isEmpty() ? QStringList{verseFamily} : QStringList{family, verseFamily});
}

void Copy1::setFontFamilies(const QStringList& families) {
    QFont font = Text1->font();
    font.setFamilies(families);
    Text1->setFont(font);
}

void Copy1::Combo1_Click() {
    QFont font = Text1->font();
    font.setPointSizeF(double(Combo1->currentText().toFloat()));
    Text1->setFont(font);
}

void Copy1::HScroll1_Change() {
    static constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter,
                                                    Qt::AlignRight};
    QTextOption option = Text1->document()->defaultTextOption();
    option.setAlignment(kAlignments[HScroll1->value()] | Qt::AlignAbsolute);
    Text1->document()->setDefaultTextOption(option);
}

void Copy1::confirmCopy() {
    // The field's own copy commands (keys, context menu) put its selection on the clipboard.
    if (!isActiveWindow() || !Text1->textCursor().hasSelection())
        return;
    const QString copied = QGuiApplication::clipboard()->text();
    if (!copied.isEmpty() && copied == Text1->selectedWrittenText())
        announce(*this, tr("Selection copied"));
}

void Copy1::reject() {
    close();  // Escape closes the window like its close button
}

void Copy1::closeEvent(QCloseEvent* event) {
    event->accept();
    emit unloaded();
}
