/*
 * Wires the employer's liability screen's widgets to the cores and lends the shared frame its
 * steps. A click or a grid change runs its core inside forms::RunEvent, and so does a step the
 * frame calls, so an error ends in that event. The screen has two grids: coverage rows are the
 * section's details, while sprdGenLiab and its two buttons serve the occupations. The constructor
 * also loads the screen.
 */
#include "sections/casualty/frmCHNEmployeeLiab.h"

#include "platform/forms/event.h"
#include "sections/casualty/CHNEmployeeLiab_cr.h"
#include "sections/casualty/modCHNCasualtyDtls_cr.h"

namespace koru {

using namespace CHNEmployeeLiab_cr;
using namespace modCHNCasualtyDtls_cr;

frmCHNEmployeeLiab::frmCHNEmployeeLiab(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The values are matched by position with CasualtyControls, so two swapped text boxes would
    // compile and mislead the frame. setupUi must have run, as it creates the widgets.
    controls_ = {this,          txtWIP,          txtLocationNo, txtLocation,   txtProduct,   txtInceptDate,
                 txtExpiryDate, cmbBusiness,     cmbJurisdiction, cmbTerritory, cmbProdType, cmbLiabLimit,
                 txtbusdesc,    txtRemarks,      sprdGenLiab,   cmdAddGenLiab, cmdDelGenLiabRow, txtTotalPrem,
                 cmdOK,         cmdCancel};
    forms::markLoaded(this);
    connect(cmdAddCoverage, &QPushButton::clicked, this, [this] { AddDetailRow(); });
    connect(cmdDelCovRow, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return DeleteCoverageRow(*this); }); });
    connect(cmdAddGenLiab, &QPushButton::clicked, this, [this] { AddOccupationRow(); });
    connect(cmdDelGenLiabRow, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return DeleteOccupationRow(*this); }); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { forms::RunEvent({}, [this] { return CasScreenOK(*this); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return CasScreenCancel(*this); }); });
    connect(sprdCoverage, &forms::Grid::Change, this, [this](int col, int row) {
        forms::RunEvent({}, [this, col, row] { return CoverageGridChange(*this, col, row); });
    });
    connect(sprdGenLiab, &forms::Grid::Change, this, [this](int col, int row) {
        forms::RunEvent({}, [this, col, row] { return OccupationGridChange(*this, col, row); });
    });
    // Comes after controls_ is filled and the handlers are connected, since the load reaches the
    // widgets through the one and may set off the others.
    forms::RunEvent({}, [this] { return CasScreenLoad(*this); });
}

void frmCHNEmployeeLiab::LoadHeader() { forms::RunEvent({}, [this] { return LoadCasHeader(*this); }); }
void frmCHNEmployeeLiab::LoadLstOfValues() { forms::RunEvent({}, [this] { return LoadCasCodeLists(*this); }); }
void frmCHNEmployeeLiab::SetupGrid() { forms::RunEvent({}, [this] { return SetupEmpLiabGrids(*this); }); }
void frmCHNEmployeeLiab::LoadCoverageType() {
    forms::RunEvent({}, [this] { return LoadEmpLiabCoverageTypes(*this); });
}
bool frmCHNEmployeeLiab::LoadSavedValues() {
    bool stored = false;
    // A load that fails or finds nothing ends here with stored false, and the grids are left
    // unfilled.
    if (!forms::RunEvent({}, [this, &stored] { return stored = LoadCasSection(*this); })) return stored;
    if (stored) forms::RunEvent({}, [this] { return LoadEmpLiabGrids(*this); });
    return stored;
}
void frmCHNEmployeeLiab::LoadDefaults() { forms::RunEvent({}, [this] { return LoadEmpLiabDefaults(*this); }); }
void frmCHNEmployeeLiab::ValidateMandatoryFlds() {
    forms::RunEvent({}, [this] { return ValidateEmpLiabFields(*this); });
}
bool frmCHNEmployeeLiab::SaveData() {
    // Starts false, so an error that stops the core before it returns counts as not saved.
    bool saved = false;
    forms::RunEvent({}, [this, &saved] { return saved = SaveEmpLiabSection(*this); });
    return saved;
}
void frmCHNEmployeeLiab::AddDetailRow() { forms::RunEvent({}, [this] { return AddCoverageRow(*this); }); }
void frmCHNEmployeeLiab::AddOccupationRow() { forms::RunEvent({}, [this] { return AddOccupationGridRow(*this); }); }

}  // namespace koru
