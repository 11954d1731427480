#pragma once
// Code lists of the client screens: reference-table lists of this edition (the country picks
// live with the code lists, common/services/codelists.h).

#include "common/services/codelists.h"

#include <QString>

class QComboBox;

namespace koru {

// Adds one item per reference-table row of that list (description padded to width, one blank,
// code); a sub-code narrows the list to that code. Does not empty the combo first.
void LoadRefTableCombo(const QString& listName, QComboBox* combo, qint16 width, const QString& subCode);

// The open list of a combo whose items are a description padded to a width before their code
// shows the codes lined up in a column, as the padding means them to be.
void ShowCodesAligned(QComboBox* combo);

}  // namespace koru
