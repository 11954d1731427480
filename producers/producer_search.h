#pragma once
// The two producer searches that fill the result grid of the producer search screen, and the
// positioning of that grid on a typed name.
//
// Grid columns: 0 first name, 1 last name, 2 address line 1, 3 city, 4 producer code, 5 type.

#include <QString>

namespace koru {

namespace forms {
class Grid;
}

enum class ProducerSearchResult {
    RowsShown,  // one grid row per producer found
    NoneFound,  // the grid holds one empty row
    Refused,    // the server refused the search ("-100"); the grid holds one empty row
    Failed,     // the command failed (the database layer reported why); the grid holds one empty row
};

// Producers whose code begins with the typed text; message 1247 when there is none.
ProducerSearchResult SearchProducerByCode(forms::Grid& grdSearch, const QString& code);

// Producers by last and first name prefix and kind (a type beginning "I" individuals, "O"
// organisations, anything else both); altNameFlag 1 searches the alternate names. Shows no
// message: the caller tells the user.
ProducerSearchResult SearchProducerByName(forms::Grid& grdSearch, const QString& lastName, const QString& firstName,
                                          const QString& type, int altNameFlag);

// Selects the first data row whose column 0 begins with the prefix (exact case); false, the
// selection unchanged, when none does.
bool SelectProducerGridRow(forms::Grid& grdSearch, const QString& prefix, const QString& unused = QString());

}  // namespace koru
