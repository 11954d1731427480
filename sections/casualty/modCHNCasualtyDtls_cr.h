#pragma once
// The casualty screen frame's cores: the load sequence, the header, the code lists with their
// pairs, OK and Cancel, the view-only mode, and the section's load from and save to the three
// casualty work tables. They serve the four casualty screens through CasualtyScreen.

#include "common/services/reftab_pairs.h"
#include "sections/casualty/casualty_screen.h"
#include "sections/casualty/casualty_section.h"

#include <functional>
#include <initializer_list>

class QLineEdit;

namespace koru {

// The casualty code lists, in the order the server gives them; refilled by each screen's load.
inline RefTabPairs gcolCasBusinessCodes, gcolCasJurisdictionCodes, gcolCasTerritoryCodes, gcolCasProdTypeCodes,
    gcolCasCovOrDedTypes, gcolCasCovOrBasisCodes, gcolCasPeriodCodes, gcolCasLiabLimitCodes;

// Whether OK on the general liability screen asks for the retroactive date: it follows the
// trigger shown.
inline bool gbOneRetroDateRequired = false;

namespace modCHNCasualtyDtls_cr {

// Enquiry, cancellation, and an endorsement of change code 80 or 81 only show.
bool CasViewOnly();
// Only the enquiry reads the issued copy.
bool CasReadsIssuedCopy();

bool CasScreenLoad(CasualtyScreen& s);
bool LoadCasHeader(CasualtyScreen& s);
bool LoadCasCodeLists(CasualtyScreen& s);
bool CasScreenOK(CasualtyScreen& s);
bool CasScreenCancel(CasualtyScreen& s);

// The stored section into a new gobjCasSect, its codes into the header and one detail row per
// stored detail (through the screen's add-row step); false when none is stored.
bool LoadCasSection(CasualtyScreen& s);
// The header into gobjCasSect, then the section row, the deletes of the removed details and the
// details, each step checked; false at the first the server refused. The caller holds the unit.
bool SaveCasSection(CasualtyScreen& s);
bool DeleteCasDtlRow(CasualtyScreen& s, qint32 locNo, qint32 sectNo, qint32 detailId);
bool DeleteCasOccRow(CasualtyScreen& s, qint32 locNo, qint32 sectNo, qint32 occupationId);
// The stored occupations of the section, in the server's order; rows with neither an occupation
// nor employees are no rows. Empty when the read failed.
QVector<clsCHNCasOcc> ReadCasOccupations(CasualtyScreen& s);
// One occupation written under its id (-1: a new one); the id the server gave is kept once the
// unit is committed. False when the server refused it.
bool SaveCasOccupation(CasualtyScreen& s, const CasOcc& occupation);
// A new section's product type and nature of business, as the WIP's product presets them.
bool LoadCasProdType(CasualtyScreen& s);

// The deposit and minimum premium factors of the two boxes: each a number from 0 to 100, else
// message 24607, the focus on the box and false.
bool ReadCasFactors(QLineEdit* depositBox, QLineEdit* minimumBox, Currency& deposit, Currency& minimum);

// Runs the screen's own save step, then SaveCasSection, in one all-or-nothing unit; the detail
// ids the server gave are kept only once the unit is committed.
bool SaveCasualtyUnit(CasualtyScreen& s, const std::function<bool()>& ownStep);

// The position of a code in its pairs as the drop-down shows it: the entry's index, shifted by
// the blank first item where the drop-down has one; a blank code is the blank item (-1 without
// one); -1 for a code not listed.
int CasComboIndex(const RefTabPairs& pairs, const QString& code, bool blankFirst);
// The code of the drop-down's choice; empty for none and for the blank item.
QString CasComboCode(const QComboBox* combo, const RefTabPairs& pairs, bool blankFirst);

// A grid's drop-down cell: its list (the descriptions in list order, after a blank entry where it
// has one), the code of an entry (empty for none and for the blank entry), and a stored code shown
// (a blank one the blank entry, a listed one its entry; one not listed leaves the cell).
QString CasGridComboList(const RefTabPairs& pairs, bool blankFirst);
QString CasGridEntryCode(const RefTabPairs& pairs, int entry, bool blankFirst);
void CasShowGridCode(forms::Grid* g, int row, int col, const RefTabPairs& pairs, const QString& code, bool blankFirst);
// Deletes the grid's active row and, through remove, its object; false when there was none.
bool CasDeleteActiveRow(forms::Grid* g, const std::function<void(int)>& remove);
// A grid's column as its heading shows it: the caption, its label number and its width in characters.
struct CasGridColumn {
    const char* caption;
    qint32 label;
    double chars;
};
// A spreadsheet grid without rows: its row-number column and then the columns given, each heading
// translated by its label.
void CasSetupGrid(forms::Grid* g, std::initializer_list<CasGridColumn> columns);

}  // namespace modCHNCasualtyDtls_cr
}  // namespace koru
