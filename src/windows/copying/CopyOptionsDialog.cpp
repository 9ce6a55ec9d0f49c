/*
 * Shows a CopyOptions value as two check boxes and two lists, and reads it back. The constructor
 * sets each control from the given options. options() builds a fresh value from the controls
 * alone, so the dialog keeps no copy of the options it was given.
 */
#include "copying/CopyOptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

#include "presentation/DialogButtons.h"
#include "presentation/DialogForm.h"

using namespace Qt::StringLiterals;

CopyOptionsDialog::CopyOptionsDialog(const CopyOptions& options, QWidget* parent)
    : QDialog(parent),
      vowels_(new QCheckBox(tr("With vowel marks"), this)),
      reference_(new QComboBox(this)),
      digits_(new QComboBox(this)),
      ornate_(new QCheckBox(tr("Ornate brackets \uFD3E \uFD3F around the verse"), this)) {
    setObjectName(u"CopyOptionsDialog"_s);
    setWindowTitle(tr("Copy Options"));
    vowels_->setObjectName(u"vowels"_s);
    reference_->setObjectName(u"reference"_s);
    digits_->setObjectName(u"digits"_s);
    ornate_->setObjectName(u"ornate"_s);

    // In the order of CopyOptions::Reference and CopyOptions::Digits.
    reference_->addItems({tr("As the verse pane shows it (البقرة 255)"), tr("As numbers (2:255)"),
                          tr("Surah name and numbers (Al-Baqarah 2:255)")});
    digits_->addItems({tr("Western (0123)"), tr("Arabic-Indic (٠١٢٣)")});
    vowels_->setChecked(options.vowels);
    // The list index is the enum value cast to int, so the items must stay in the enumerators'
    // order; options() casts the index back the same way.
    reference_->setCurrentIndex(int(options.reference));
    digits_->setCurrentIndex(int(options.digits));
    // Any brackets value but Ornate shows the box unchecked, and options() then returns Plain.
    ornate_->setChecked(options.brackets == CopyOptions::Brackets::Ornate);

    auto* form = new QFormLayout(this);
    form->addRow(vowels_);
    addNamedRow(form, tr("Reference:"), reference_);
    addNamedRow(form, tr("Digits of the reference:"), digits_);
    form->addRow(ornate_);
    form->addRow(acceptOrCancelButtons(this, tr("OK")));
}

CopyOptions CopyOptionsDialog::options() const {
    CopyOptions chosen;
    chosen.vowels = vowels_->isChecked();
    chosen.reference = CopyOptions::Reference(reference_->currentIndex());
    chosen.digits = CopyOptions::Digits(digits_->currentIndex());
    chosen.brackets =
        ornate_->isChecked() ? CopyOptions::Brackets::Ornate : CopyOptions::Brackets::Plain;
    return chosen;
}
