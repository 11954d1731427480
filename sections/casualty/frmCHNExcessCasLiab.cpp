/*
 * Connects the excess casualty screen to its cores and to the steps it shares with the other
 * casualty screens. Loading, OK and Cancel use the frame's cores, while the grid, the policy
 * trigger, the defaults and the checks use this screen's own. The constructor prepares the
 * widgets, connects them and then loads, so creating the object already runs the load.
 */
#include "sections/casualty/frmCHNExcessCasLiab.h"

#include "platform/forms/event.h"
#include "sections/casualty/CHNExcessCasLiab_cr.h"
#include "sections/casualty/modCHNCasualtyDtls_cr.h"

#include <QRadioButton>

namespace koru {

using namespace CHNExcessCasLiab_cr;
using namespace modCHNCasualtyDtls_cr;

frmCHNExcessCasLiab::frmCHNExcessCasLiab(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    controls_ = {this,          txtWIP,          txtLocationNo, txtLocation,   txtProduct,   txtInceptDate,
                 txtExpiryDate, cmbBusiness,     cmbJurisdiction, cmbTerritory, cmbProdType, cmbLiabLimit,
                 txtbusdesc,    txtRemarks,      sprdGenLiab,   cmdAddGenLiab, cmdDelGenLiabRow, txtTotalPrem,
                 cmdOK,         cmdCancel};
    forms::markLoaded(this);
    // Runs a core that takes this screen when a button is clicked. The core pointer is captured by
    // value, since the parameter is gone by the time of the click.
    const auto on = [this](QPushButton* button, bool (*core)(frmCHNExcessCasLiab&)) {
        connect(button, &QPushButton::clicked, this, [this, core] { forms::RunEvent({}, [this, core] { return core(*this); }); });
    };
    connect(cmdAddGenLiab, &QPushButton::clicked, this, [this] { AddDetailRow(); });
    on(cmdDelGenLiabRow, DeleteExcessRow);
    connect(cmdOK, &QPushButton::clicked, this, [this] { forms::RunEvent({}, [this] { return CasScreenOK(*this); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return CasScreenCancel(*this); }); });
    connect(sprdGenLiab, &forms::Grid::Change, this, [this](int col, int row) {
        forms::RunEvent({}, [this, col, row] { return ExcessGridChange(*this, col, row); });
    });
    // An option chosen by the user or set by code runs the trigger's click; clearing one runs nothing.
    for (int index : {0, 1})
        connect(optPolTrigger(index), &QRadioButton::toggled, this, [this, index](bool on) {
            // toggled also fires for the option switched off, so without this test going from
            // option 0 to option 1 would run the click for both.
            if (on) forms::RunEvent({}, [this, index] { return ExcessPolTriggerClick(*this, index, true); });
        });
    forms::RunEvent({}, [this] { return CasScreenLoad(*this); });
}

void frmCHNExcessCasLiab::LoadHeader() { forms::RunEvent({}, [this] { return LoadCasHeader(*this); }); }
void frmCHNExcessCasLiab::LoadLstOfValues() { forms::RunEvent({}, [this] { return LoadCasCodeLists(*this); }); }
void frmCHNExcessCasLiab::SetupGrid() { forms::RunEvent({}, [this] { return SetupExcessGrid(*this); }); }
bool frmCHNExcessCasLiab::LoadSavedValues() {
    bool stored = false;
    if (!forms::RunEvent({}, [this, &stored] { return stored = LoadCasSection(*this); })) return stored;
    // A separate event: if showing the values fails, stored stays true and the section still
    // counts as found.
    if (stored) forms::RunEvent({}, [this] { return ShowExcessSavedValues(*this); });
    return stored;
}
void frmCHNExcessCasLiab::LoadDefaults() { forms::RunEvent({}, [this] { return LoadExcessDefaults(*this); }); }
void frmCHNExcessCasLiab::ValidateMandatoryFlds() {
    forms::RunEvent({}, [this] { return ValidateExcessFields(*this); });
}
bool frmCHNExcessCasLiab::SaveData() {
    bool saved = false;
    forms::RunEvent({}, [this, &saved] {
        // SaveCasualtyUnit receives the saving of this screen's own fields as a callback, and
        // saved takes the result of the whole unit, not of the fields alone.
        return saved = SaveCasualtyUnit(*this, [this] { return SaveExcessFields(*this); });
    });
    return saved;
}
void frmCHNExcessCasLiab::AddDetailRow() { forms::RunEvent({}, [this] { return AddExcessRow(*this); }); }

}  // namespace koru
