/*
 * Builds the dialog that asks how wide a verse picture is to be and which explanations go under
 * it, and reads the choices back. The constructor names each control, lays out a width spin box
 * and three check boxes in one form above the accept and cancel buttons. pictureWidth and
 * explanations only read the controls' current states, so they give the user's choices once the
 * dialog has closed.
 */
#include "copying/VersePictureDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include "copying/VersePicture.h"
#include "presentation/DialogButtons.h"
#include "presentation/DialogForm.h"

using namespace Qt::StringLiterals;

VersePictureDialog::VersePictureDialog(QWidget* parent)
    : QDialog(parent),
      width_(new QSpinBox(this)),
      arabic_(new QCheckBox(tr("With the Arabic explanation"), this)),
      kurdish_(new QCheckBox(tr("With the Kurdish explanation"), this)),
      english_(new QCheckBox(tr("With the English explanation"), this)) {
    setObjectName(u"VersePictureDialog"_s);
    setWindowTitle(tr("Save Verse as Picture"));
    width_->setObjectName(u"width"_s);
    arabic_->setObjectName(u"arabic"_s);
    kurdish_->setObjectName(u"kurdish"_s);
    english_->setObjectName(u"english"_s);
    // The width stays between kPictureMinWidth and kPictureMaxWidth and moves 60 pixels per step.
    width_->setRange(kPictureMinWidth, kPictureMaxWidth);
    width_->setSingleStep(60);
    width_->setValue(kPictureDefaultWidth);
    width_->setSuffix(tr(" px"));
    width_->setAccessibleName(tr("Width of the picture in pixels"));

    auto* form = new QFormLayout(this);
    auto* widthLabel = new QLabel(tr("Width:"), this);
    widthLabel->setBuddy(width_);
    form->addRow(widthLabel, width_);
    form->addRow(arabic_);
    form->addRow(kurdish_);
    form->addRow(english_);
    form->addRow(acceptOrCancelButtons(this, tr("Save…")));
    leaveRoomForTitle(this);
}

int VersePictureDialog::pictureWidth() const {
    return width_->value();
}
PictureExplanations VersePictureDialog::explanations() const {
    // Braced initialization fills PictureExplanations' members in declaration order, so the
    // Arabic, Kurdish, English order here must match it.
    return {arabic_->isChecked(), kurdish_->isChecked(), english_->isChecked()};
}
