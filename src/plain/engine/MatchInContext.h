#pragma once

#include <QString>
#include <QStringView>

#include "engine/MatchedWords.h"

// What a grid shows of a long text matched by a search: the matched words with `around` words
// either side, an ellipsis where the text was cut. A match among the first words shows the
// text's opening.
QString matchInContext(QStringView text, TextSpan match, int around);
