#pragma once

#include <QDialog>

#include "copying/VersePicture.h"

class QCheckBox;
class QSpinBox;

// Asks how to make a picture of the verse shown: its width and the explanations under it.
class VersePictureDialog : public QDialog {
    Q_OBJECT

  public:
    // In the interface language and direction in force.
    explicit VersePictureDialog(QWidget* parent = nullptr);

    int pictureWidth() const;
    PictureExplanations explanations() const;

  private:
    QSpinBox* width_;
    QCheckBox* arabic_;
    QCheckBox* kurdish_;
    QCheckBox* english_;
};
