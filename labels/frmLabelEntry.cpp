/*
 * Connects the label entry screen's controls to the core functions that do its work, and gives
 * those cores methods to call one another through. User events go through forms::bind or
 * forms::RunEvent, while the named methods run their core through forms::RunSteps. The constructor
 * builds the controls, attaches the handlers and only then runs the load core. The screen itself
 * is the shared state: each core receives it by reference.
 */
#include "labels/frmLabelEntry.h"

#include "labels/LabelEntry_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"

namespace koru {

frmLabelEntry::frmLabelEntry(QWidget* parent) : QDialog(parent) {
    // Must come first: it creates the controls that the lines below use.
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // Gathers the three buttons under the index that is passed to their core, 0 to 2.
    optUpdate = {optUpdate_0, optUpdate_1, optUpdate_2};
    using namespace LabelEntry_cr;
    // One core serves all three modes and is not told which button was clicked. Qt updates the
    // checked state before it emits clicked, so the state can be read from the buttons.
    for (QRadioButton* option : {optEntry, optMaintenance, optPrint})
        forms::bind(option, &QRadioButton::clicked, [this] { return frmLabelEntry_DisplayMenu_Core(*this); });
    for (QRadioButton* option : {optLabels, optMessages})
        forms::bind(option, &QRadioButton::clicked, [this] { return frmLabelEntry_optCategory_Click_Core(*this); });
    forms::bind(optLabelID, &QRadioButton::clicked, [this] { return frmLabelEntry_optLabelID_Click_Core(*this); });
    // The option is captured by value because the handler outlives the loop variable.
    for (QRadioButton* option : {optText, optTranslation})
        forms::bind(option, &QRadioButton::clicked, [this, option] { return frmLabelEntry_optSort_Click_Core(*this, option); });
    for (int i = 0; i < 3; ++i)
        forms::bind(optUpdate[i], &QRadioButton::clicked, [this, i] { return frmLabelEntry_optUpdate_Click_Core(*this, i); });
    for (QRadioButton* option : {optDbToRF, optDbToSF, optRandomToSeqFile, optSeqToRandomFile})
        forms::bind(option, &QRadioButton::clicked,
                    [this, option] { return frmLabelEntry_optDirection_Click_Core(*this, option); });
    forms::bind(cmdApply, &QPushButton::clicked, [this] { return frmLabelEntry_cmdApply_Click_Core(*this); });
    forms::bind(cmdClear, &QPushButton::clicked, [this] { return frmLabelEntry_cmdClear_Click_Core(*this); });
    forms::bind(cmdReset, &QPushButton::clicked, [this] { return frmLabelEntry_cmdReset_Click_Core(*this); });
    forms::bind(cmdFind, &QPushButton::clicked, [this] { return frmLabelEntry_cmdFind_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmLabelEntry_cmdCancel_Click_Core(*this); });
    // Unlike clicked on the buttons, this signal also fires when code changes the current index,
    // for instance while the list is being filled.
    forms::bind(cmbLanguage, &QComboBox::currentIndexChanged, [this] { return frmLabelEntry_cmbLanguage_Click_Core(*this); });
    forms::onControlKeyDown(cmbLanguage, [this](qint16& key, qint16& shift) {
        forms::RunEvent({}, [&] { return frmLabelEntry_cmbLanguage_KeyDown_Core(*this, key, shift); });
    });
    // The key is passed by reference, so a change the core makes to it is seen by the caller. The
    // box tells the shared core which field is being typed in.
    for (QLineEdit* box : {txtLabelID, txtName, txtTranslation, txtFrom, txtTo, txtFromFile, txtToFile})
        forms::onKeyPress(box, [this, box](qint16& key) {
            forms::RunEvent({}, [&] { return frmLabelEntry_txtKeyPress_Core(*this, box, key); });
        });
    // Runs last, so that changes the load makes to the controls already find their handlers
    // attached.
    forms::RunEvent({}, [this] { return frmLabelEntry_Form_Load_Core(*this); });
}

void frmLabelEntry::frmLabelEntry_DisplayMenu() {
    forms::RunSteps({}, [this] { return LabelEntry_cr::frmLabelEntry_DisplayMenu_Core(*this); });
}

void frmLabelEntry::frmLabelEntry_DisplayCaption() {
    forms::RunSteps({}, [this] { return LabelEntry_cr::frmLabelEntry_DisplayCaption_Core(*this); });
}

void frmLabelEntry::frmLabelEntry_LoadLanguages() {
    forms::RunSteps({}, [this] { return LabelEntry_cr::frmLabelEntry_LoadLanguages_Core(*this); });
}

// The answer comes back through found, which starts as false: a core that ends before setting it
// counts as not found.
bool frmLabelEntry::frmLabelEntry_GetLblMsg(QLineEdit* box, QLabel* caption, int kind) {
    bool found = false;
    forms::RunSteps({}, [&] { return LabelEntry_cr::frmLabelEntry_GetLblMsg_Core(*this, box, caption, kind, found); });
    return found;
}

void frmLabelEntry::frmLabelEntry_UpdRecord() {
    forms::RunSteps({}, [this] { return LabelEntry_cr::frmLabelEntry_UpdRecord_Core(*this); });
}

void frmLabelEntry::frmLabelEntry_GetFiles() {
    forms::RunSteps({}, [this] { return LabelEntry_cr::frmLabelEntry_GetFiles_Core(*this); });
}

void frmLabelEntry::frmLabelEntry_SetFiles() {
    forms::RunSteps({}, [this] { return LabelEntry_cr::frmLabelEntry_SetFiles_Core(*this); });
}

void frmLabelEntry::frmLabelEntry_DbToFile(bool randomFile) {
    forms::RunSteps({}, [&] { return LabelEntry_cr::frmLabelEntry_DbToFile_Core(*this, randomFile); });
}

void frmLabelEntry::frmLabelEntry_FileToFile(bool randomToSequential) {
    forms::RunSteps({}, [&] { return LabelEntry_cr::frmLabelEntry_FileToFile_Core(*this, randomToSequential); });
}

void frmLabelEntry::frmLabelEntry_PrintReport() {
    forms::RunSteps({}, [this] { return LabelEntry_cr::frmLabelEntry_PrintReport_Core(*this); });
}

// QDialog calls this for Escape and for the window's close button, so both take the same path as
// Cancel. The base version is not called, which leaves closing to the Cancel core; click() does
// nothing while the button is disabled.
void frmLabelEntry::reject() { cmdCancel->click(); }

}  // namespace koru
