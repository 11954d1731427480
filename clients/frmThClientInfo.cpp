/*
 * Wires the client screen to core functions grouped by concern: client data, saving, the address
 * grid and the producers. The constructor styles the controls, puts the screen in gfrmClientInfo,
 * connects the handlers and runs the load last, so changes made by the load pass through handlers
 * that are already in place. An address can be edited in the grid or in the lists and boxes under
 * it, and both routes lead to the address grid cores. Showing the screen by code runs the
 * activation, and unloading takes the screen out of the shared slot.
 */
#include "clients/frmThClientInfo.h"

#include "clients/ClientAddrGrid_cr.h"
#include "clients/ThClientInfoProducers_cr.h"
#include "clients/ThClientInfoSave_cr.h"
#include "clients/ThClientInfo_ba.h"
#include "clients/ThClientInfo_cr.h"
#include "common/services/codelists.h"
#include "common/services/address_layout.h"
#include "common/services/addresslists.h"
#include "common/services/countryclient.h"
#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/edits.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"

#include <QColor>
#include <QHeaderView>
#include <QPalette>
#include <QShowEvent>

namespace koru {

frmThClientInfo::frmThClientInfo(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    // Before the load: choosing the province it loads must already run the cascade.
    WireAddressCascade(*this);
    grdAddress->setGridStyle(forms::Grid::Spreadsheet);
    // Columns count from 1, so the number of the mail column is also the column count that makes
    // it the last one.
    grdAddress->setMaxCols(ClientAddrGrid_cr::kColMail);
    grdAddress->setMaxRows(0);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Disabled entries (the client number, a fixed type or country, a viewed address) stay
    // readable on grey.
    const QColor shown(0x50, 0x50, 0x50);
    QPalette readable = palette();
    readable.setColor(QPalette::Disabled, QPalette::Text, shown);
    setPalette(readable);
    // The dialog palette set above changes only the Text role; the lists get the same grey through
    // ButtonText, each on a palette of its own.
    for (QComboBox* list : std::initializer_list<QComboBox*>{cmbInsuredType, cmbCountry, cmbProvince, cmbCity,
                                                          cmbDistrict, cmbZip}) {
        QPalette p = list->palette();
        p.setColor(QPalette::Disabled, QPalette::ButtonText, shown);
        list->setPalette(p);
    }
    for (QComboBox* list : std::initializer_list<QComboBox*>{cmbInsuredType, cmbCountry, cmbProvince, cmbCity, cmbDistrict})
        ShowCodesAligned(list);
    // A padded entry in a cell keeps its name and its code in view.
    grdAddress->setTextElideMode(Qt::ElideMiddle);
    // The sub-screens and the shared routines reach the open screen through its slot.
    gfrmClientInfo = this;
    forms::markLoaded(this);
    using namespace ThClientInfo_cr;
    // Waits until focus leaves the list, so stepping through several countries with the keys runs
    // the check once, for the country finally left there. The callback lets that routine switch
    // the address controls between local and foreign entry.
    forms::onLostFocus(cmbCountry, [this] {
        forms::RunEvent([this] {
            return ThClientInfo_ba::frmThClientInfo_cmbCountry_LostFocus_Before(
                this, mstrLastCountryCd, [this](bool local) { SetAddressControlMode(local); });
        }, {});
    });
    // currentIndexChanged also fires when code changes the choice, so a type set by the load at
    // the end of the constructor runs this core too.
    forms::bind(cmbInsuredType, &QComboBox::currentIndexChanged, [this] { return cmbInsuredType_Click_Core(*this); });
    forms::bind(cmdAddInsInfo, &QPushButton::clicked, [this] { return cmdAddInsInfo_Click_Core(*this); });
    forms::bind(cmdAddress2, &QPushButton::clicked, [this] { return cmdAddress2_Click_Core(*this); });
    forms::bind(cmdContact, &QPushButton::clicked, [this] { return cmdContact_Click_Core(*this); });
    forms::bind(cmdCRM, &QPushButton::clicked, [this] { return cmdCRM_Click_Core(*this); });
    forms::bind(cmdViewPolicies, &QPushButton::clicked, [this] { return cmdViewPolicies_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    using namespace ThClientInfoSave_cr;
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdChangeName, &QPushButton::clicked, [this] { return cmdChangeName_Click_Core(*this); });
    forms::bind(cmdCancelName, &QPushButton::clicked, [this] { return cmdCancelName_Click_Core(*this); });
    forms::onLostFocus(txtEffectiveDate,
                       [this] { forms::RunEvent({}, [this] { return txtEffectiveDate_LostFocus_Core(*this); }); });
    using namespace ClientAddrGrid_cr;
    forms::bind(cmdAdd, &QPushButton::clicked, [this] { return cmdAdd_Click_Core(*this); });
    forms::bind(cmdDelete, &QPushButton::clicked, [this] { return cmdDelete_Click_Core(*this); });
    connect(grdAddress, &forms::Grid::Change, this,
            [this](int col, int row) { forms::RunEvent({}, [=, this] { return grdAddress_Change_Core(*this, col, row); }); });
    // The grid's rows and columns count from 1 after the heading row and column.
    const auto click = [this](int col, int row) {
        forms::RunEvent({}, [=, this] { return grdAddress_Click_Core(*this, col, row); });
    };
    // Qt reports row before column, both from 0, while the core takes column first, both from 1:
    // cellClicked(0, 2) becomes click(3, 1). A heading passes 0 for the missing part, so the fifth
    // row heading gives click(0, 5).
    connect(grdAddress, &QTableWidget::cellClicked, this, [click](int row, int col) { click(col + 1, row + 1); });
    connect(grdAddress->verticalHeader(), &QHeaderView::sectionClicked, this, [click](int row) { click(0, row + 1); });
    connect(grdAddress->horizontalHeader(), &QHeaderView::sectionClicked, this, [click](int col) { click(col + 1, 0); });
    // Another row reached with the keys is a click on it.
    connect(grdAddress, &forms::Grid::RowColChange, this, [this, click] {
        // Mouse clicks already arrive through cellClicked, so without the MovedByKeys test they
        // would run the core twice. Moving sideways within the current row is not a click either.
        if (grdAddress->MovedByKeys() && grdAddress->ActiveRow() != grdAddress->Row())
            click(grdAddress->ActiveCol(), grdAddress->ActiveRow());
    });
    // The lists and boxes under the grid fill the current row, as its cells do.
    const std::pair<QComboBox*, int> lists[] = {
        {cmbProvince, kColProvince}, {cmbCity, kColCity}, {cmbDistrict, kColDistrict}, {cmbZip, kColZip}};
    // activated fires only on the user's own pick, so lists refilled or set by code do not write
    // into the current row.
    for (const auto& [list, col] : lists)
        connect(list, &QComboBox::activated, this, [this, col] {
            forms::RunEvent({}, [=, this] { return ChooseInCurrentRow(*this, col); });
        });
    const std::pair<QLineEdit*, int> boxes[] = {
        {txtProvince, kColProvince}, {txtCity, kColCity}, {txtDistrict, kColDistrict}, {txtZip, kColZip}};
    // editingFinished comes with Enter or when focus leaves, so the row is updated once per entry
    // and not at each keystroke, nor when code sets the text.
    for (const auto& [box, col] : boxes)
        connect(box, &QLineEdit::editingFinished, this, [this, col] {
            forms::RunEvent({}, [=, this] { return TypeInCurrentRow(*this, col); });
        });
    wireProducerSlots();
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

// The three producer rows share one set of cores, told apart by the slot number. Controls are
// found by object name, so slot 1 uses txtPCode_1, txtPName_1, txtProdComm_1 and optPct_1. The
// form must keep these names and types, since findChild returns null when either differs.
void frmThClientInfo::wireProducerSlots() {
    using namespace ThClientInfoProducers_cr;
    for (int slot = 0; slot < 3; ++slot) {
        const QString n = QString::number(slot);
        auto* code = findChild<QLineEdit*>(QStringLiteral("txtPCode_") + n);
        auto* name = findChild<QLineEdit*>(QStringLiteral("txtPName_") + n);
        auto* comm = findChild<forms::AmountEdit*>(QStringLiteral("txtProdComm_") + n);
        auto* pct = findChild<QRadioButton*>(QStringLiteral("optPct_") + n);
        // slot is copied because the loop variable is gone when the key arrives; key stays a
        // reference, so what the core writes to it gets back to the caller.
        forms::onKeyPress(code, [this, slot](qint16& key) {
            forms::RunEvent({}, [&] { return txtPCode_KeyPress_Core(*this, slot, key); });
        });
        forms::onLostFocus(code, [this, slot] {
            forms::RunEvent({}, [this, slot] { return txtPCode_LostFocus_Core(*this, slot); });
        });
        // textChanged also fires when code fills the box, so a code set by the load or by another
        // core runs this one as well.
        forms::bind(code, &QLineEdit::textChanged, [this, slot] { return txtPCode_Change_Core(*this, slot); });
        forms::onKeyPress(name, [this, slot](qint16& key) {
            forms::RunEvent({}, [&] { return txtPName_KeyPress_Core(*this, slot, key); });
        });
        forms::onClick(comm, [this, slot] {
            forms::RunEvent({}, [this, slot] { return txtProdComm_Click_Core(*this, slot); });
        });
        forms::onKeyPress(comm, [this, slot](qint16& key) {
            forms::RunEvent({}, [&] { return txtProdComm_KeyPress_Core(*this, slot, key); });
        });
        forms::onLostFocus(comm, [this, slot] {
            forms::RunEvent({}, [this, slot] { return txtProdComm_LostFocus_Core(*this, slot); });
        });
        // clicked answers the user's click but not setChecked, so a stored choice restored by code
        // does not run the core.
        forms::bind(pct, &QRadioButton::clicked, [this, slot] { return optPct_Click_Core(*this, slot); });
    }
}

// Shares its core with the second address screen but passes its own mbUseLocalAddress where that
// screen passes gbUseLocalAddress, so each keeps its own mode.
void frmThClientInfo::SetAddressControlMode(bool bUseLocalFlag) {
    frmThClientAddress2_SetAddressControlMode_Core(this, bUseLocalFlag, mbUseLocalAddress);
}

void frmThClientInfo::frmThClientInf_LoadClientData() {
    forms::RunSteps({}, [this] { return ThClientInfo_cr::LoadClientData_Core(*this); });
}

void frmThClientInfo::frmThClientInf_Loaddata() {
    forms::RunSteps({}, [this] { return ThClientInfo_cr::Loaddata_Core(*this); });
}

void frmThClientInfo::frmThClientInf_UnloadForms() {
    forms::RunSteps({}, [this] { return ThClientInfo_cr::UnloadForms_Core(*this); });
}

// The verdict comes back only through blnFrmValid. Nothing is assigned here, so the caller's
// starting value stands wherever the core leaves it alone.
void frmThClientInfo::frmThClientInf_FormValid(bool& blnFrmValid) {
    forms::RunSteps({}, [&] { return ThClientInfoSave_cr::FormValid_Core(*this, blnFrmValid); });
}

void frmThClientInfo::sDisplayGridLabelsAddress() { ClientAddrGrid_cr::DisplayGridLabels(*this); }
void frmThClientInfo::sSetupAddressGrid(const QString& countryCd) { ClientAddrGrid_cr::SetupAddressGrid(*this, countryCd); }
void frmThClientInfo::sSetCountry(const QString& countryCd) { ClientAddrGrid_cr::SetCountry(*this, countryCd); }
QString frmThClientInfo::fValidateAddress() { return ClientAddrGrid_cr::ValidateAddress(*this); }

void frmThClientInfo::Form_Activate() {
    forms::RunEvent({}, [this] { return ThClientInfo_cr::Form_Activate_Core(*this); },
                    [this] { return ThClientInfo_cr::Form_Activate_After(*this); });
}

// The comma expression does two things: cancel becomes the opposite of what Cancel_Steps returns,
// and RunEvent is always given true. When Cancel_Steps returns false, cancel is true and the
// screen stays open. Other unload modes leave cancel as it came in.
void frmThClientInfo::QueryUnload(bool& cancel, int unloadMode) {
    // The close button asks as Cancel does; Cancel itself unloads by code.
    if (unloadMode == forms::vbFormControlMenu)
        forms::RunEvent({}, [&] { return cancel = !ThClientInfo_cr::Cancel_Steps(*this), true; });
}

// The slot is cleared only while it still points here, so a newer screen that has already taken it
// is not dropped.
void frmThClientInfo::Unload(bool&) {
    // Destroyed only later: a search shown from OK or Cancel that opens a client must get a new
    // screen, not this closing one.
    if (gfrmClientInfo == this) gfrmClientInfo = nullptr;
}

// Spontaneous shows come from the window system, such as restoring a minimised window, and must
// not run the activation again. Showing the dialog again after a hide does run it.
void frmThClientInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) Form_Activate();
}

}  // namespace koru
