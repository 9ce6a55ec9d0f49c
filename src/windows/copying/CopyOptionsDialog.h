#pragma once

#include <QDialog>

#include "copying/CopyOptions.h"

class QCheckBox;
class QComboBox;

// Lets the reader choose how the copies write a verse: vowel marks, the reference's style and
// digits, the verse's brackets.
class CopyOptionsDialog : public QDialog {
    Q_OBJECT

  public:
    // In the interface language and direction in force, showing `options`.
    explicit CopyOptionsDialog(const CopyOptions& options, QWidget* parent = nullptr);

    CopyOptions options() const;

  private:
    QCheckBox* vowels_;
    QComboBox* reference_;
    QComboBox* digits_;
    QCheckBox* ornate_;
};
