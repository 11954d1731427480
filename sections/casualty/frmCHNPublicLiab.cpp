/*
 * Connects the liability dialog's buttons and grid to free functions that do the work, each run
 * through forms::RunEvent. The constructor gathers the widgets in controls_, makes the connections
 * and then starts CasScreenLoad. That function calls back into this class's overrides for the
 * header, code lists, grid and stored values, or the defaults when nothing is stored. OK comes
 * back the same way, through ValidateMandatoryFlds and SaveData.
 */
#include "sections/casualty/frmCHNPublicLiab.h"

#include "platform/forms/event.h"
#include "sections/casualty/CHNPublicLiab_cr.h"
#include "sections/casualty/modCHNCasualtyDtls_cr.h"

namespace koru {

using namespace CHNPublicLiab_cr;
using namespace modCHNCasualtyDtls_cr;

frmCHNPublicLiab::frmCHNPublicLiab(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Filled by position, so the order must match the fields of CasualtyControls; setupUi has to
    // run first because it creates the widgets.
    controls_ = {this,          txtWIP,          txtLocationNo, txtLocation,   txtProduct,   txtInceptDate,
                 txtExpiryDate, cmbBusiness,     cmbJurisdiction, cmbTerritory, cmbProdType, cmbLiabLimit,
                 txtbusdesc,    txtRemarks,      sprdGenLiab,   cmdAddGenLiab, cmdDelGenLiabRow, txtTotalPrem,
                 cmdOK,         cmdCancel};
    forms::markLoaded(this);
    connect(cmdAddGenLiab, &QPushButton::clicked, this, [this] { AddDetailRow(); });
    connect(cmdDelGenLiabRow, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return DeletePublicLiabRow(*this); }); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { forms::RunEvent({}, [this] { return CasScreenOK(*this); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return CasScreenCancel(*this); }); });
    connect(sprdGenLiab, &forms::Grid::Change, this, [this](int col, int row) {
        forms::RunEvent({}, [this, col, row] { return PublicLiabGridChange(*this, col, row); });
    });
    // Comes last: the load reads controls_ and calls virtual methods, which resolve to this class
    // while its constructor runs.
    forms::RunEvent({}, [this] { return CasScreenLoad(*this); });
}

void frmCHNPublicLiab::LoadHeader() { forms::RunEvent({}, [this] { return LoadCasHeader(*this); }); }
void frmCHNPublicLiab::LoadLstOfValues() { forms::RunEvent({}, [this] { return LoadCasCodeLists(*this); }); }
void frmCHNPublicLiab::SetupGrid() { forms::RunEvent({}, [this] { return SetupPublicLiabGrid(*this); }); }
bool frmCHNPublicLiab::LoadSavedValues() {
    bool stored = false;
    if (!forms::RunEvent({}, [this, &stored] { return stored = LoadCasSection(*this); })) return stored;
    if (stored) forms::RunEvent({}, [this] { return ShowPublicLiabSavedValues(*this); });
    return stored;
}
void frmCHNPublicLiab::LoadDefaults() { forms::RunEvent({}, [this] { return LoadPublicLiabDefaults(*this); }); }
void frmCHNPublicLiab::ValidateMandatoryFlds() {
    forms::RunEvent({}, [this] { return ValidatePublicLiabFields(*this); });
}
bool frmCHNPublicLiab::SaveData() {
    bool saved = false;
    // This screen has nothing of its own to write, so its extra step just succeeds.
    forms::RunEvent({}, [this, &saved] { return saved = SaveCasualtyUnit(*this, [] { return true; }); });
    return saved;
}
// Reached from the Add button and also from LoadCasSection, once for each stored detail.
void frmCHNPublicLiab::AddDetailRow() { forms::RunEvent({}, [this] { return AddPublicLiabRow(*this); }); }

}  // namespace koru
