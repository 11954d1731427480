/*
 * Connects the general liability screen, with its exposure grid and its separate grid of limits,
 * to the cores. User events and the steps called by the frame take the same path: forms::RunEvent
 * runs one core with this screen as its argument. Loading first fetches the section and then shows
 * it; saving hands the screen's own fields to the frame's save. The constructor ends by running
 * the frame's load.
 */
#include "sections/casualty/frmCHNGenLiab.h"

#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "sections/casualty/CHNGenLiab_cr.h"
#include "sections/casualty/modCHNCasualtyDtls_cr.h"

#include <QRadioButton>

namespace koru {

using namespace CHNGenLiab_cr;
using namespace modCHNCasualtyDtls_cr;

frmCHNGenLiab::frmCHNGenLiab(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Filled by position in the order CasualtyControls declares its members; a member added in the
    // middle there shifts the values here.
    controls_ = {this,          txtWIP,          txtLocationNo, txtLocation,   txtProduct,   txtInceptDate,
                 txtExpiryDate, cmbBusiness,     cmbJurisdiction, cmbTerritory, cmbProdType, cmbLiabLimit,
                 txtbusdesc,    txtRemarks,      sprdGenLiab,   cmdAddGenLiab, cmdDelGenLiabRow, txtTotalPrem,
                 cmdOK,         cmdCancel};
    forms::markLoaded(this);
    connect(cmdAddGenLiab, &QPushButton::clicked, this, [this] { AddDetailRow(); });
    connect(cmdDelGenLiabRow, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return DeleteGenLiabRow(*this); }); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { forms::RunEvent({}, [this] { return CasScreenOK(*this); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return CasScreenCancel(*this); }); });
    connect(sprdGenLiab, &forms::Grid::Change, this, [this](int col, int row) {
        forms::RunEvent({}, [this, col, row] { return GenLiabGridChange(*this, col, row); });
    });
    // The limits have a grid and a core of their own; sprdLimit is not in controls_, so the frame
    // cannot reach it there.
    connect(sprdLimit, &forms::Grid::Change, this, [this](int col, int row) {
        forms::RunEvent({}, [this, col, row] { return GenLiabLimitChange(*this, col, row); });
    });
    // An option chosen by the user or set by code runs the trigger's click; clearing one runs nothing.
    for (int index : {0, 1})
        connect(optPolTrigger(index), &QRadioButton::toggled, this, [this, index](bool on) {
            // index is captured by value because the loop variable no longer exists when an option
            // is toggled.
            if (on) forms::RunEvent({}, [this, index] { return GenLiabPolTriggerClick(*this, index, true); });
        });
    // The date is checked when the box is left, not at each keystroke, when it would still be
    // incomplete.
    forms::onLostFocus(txtOneRetroDate, [this] { forms::RunEvent({}, [this] { return GenLiabRetroDateCheck(*this); }); });
    forms::RunEvent({}, [this] { return CasScreenLoad(*this); });
}

void frmCHNGenLiab::LoadHeader() { forms::RunEvent({}, [this] { return LoadCasHeader(*this); }); }
void frmCHNGenLiab::LoadLstOfValues() { forms::RunEvent({}, [this] { return LoadCasCodeLists(*this); }); }
void frmCHNGenLiab::SetupGrid() { forms::RunEvent({}, [this] { return SetupGenLiabGrids(*this); }); }
bool frmCHNGenLiab::LoadSavedValues() {
    bool stored = false;
    if (!forms::RunEvent({}, [this, &stored] { return stored = LoadCasSection(*this); })) return stored;
    if (stored) forms::RunEvent({}, [this] { return ShowGenLiabSavedValues(*this); });
    return stored;
}
void frmCHNGenLiab::LoadDefaults() { forms::RunEvent({}, [this] { return LoadGenLiabDefaults(*this); }); }
void frmCHNGenLiab::ValidateMandatoryFlds() { forms::RunEvent({}, [this] { return ValidateGenLiabFields(*this); }); }
bool frmCHNGenLiab::SaveData() {
    bool saved = false;
    // The assignment happens only once SaveCasualtyUnit returns, so an error that escapes it
    // leaves saved false.
    forms::RunEvent({}, [this, &saved] {
        return saved = SaveCasualtyUnit(*this, [this] { return SaveGenLiabFields(*this); });
    });
    return saved;
}
void frmCHNGenLiab::AddDetailRow() { forms::RunEvent({}, [this] { return AddGenLiabRow(*this); }); }

}  // namespace koru
