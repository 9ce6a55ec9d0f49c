#pragma once

#include <QString>
#include <QStringView>

// A text pasted into a one-line field as the field shows it: each line break a blank, a CR LF
// one blank as an LF is.
QString oneLineText(QStringView text);
