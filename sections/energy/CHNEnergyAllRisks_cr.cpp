/*
 * Loads, captions, checks and saves one screen that serves two kinds of section, contractor's
 * (CAR) and erection (EAR). LoadAllRisksScreen settles the kind in mstrKind, and the captions,
 * checks and save all branch on it, so it must run first. The shared energy cores handle the
 * common controls, the stored row and the store; this code adds the project fields and the
 * project-type pick. On OK the checks gather their messages, and the save goes ahead only if there
 * are none.
 */
#include "sections/energy/CHNEnergyAllRisks_cr.h"

#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/translate.h"
#include "platform/forms/controls.h"
#include "platform/forms/pointer.h"
#include "sections/energy/CHNEnergyProducts_cr.h"
#include "sections/energy/frmCHNEnergyARDtl.h"
#include "worksheet/griddispatch.h"

namespace koru::CHNEnergyProducts_cr {

namespace {

constexpr qint32 kMsgNoProjectType = 12066;
constexpr qint32 kMsgNoProjectDesc = 12067;
constexpr qint32 kMsgNoMaintenancePeriod = 12068;
constexpr qint32 kMsgNoTestingPeriod = 12069;

const QString kProjectTypes = QStringLiteral("PROJECT-TYPE-CODE");

bool contractor(const frmCHNEnergyARDtl& s) { return s.mstrKind == u"CAR"; }

QString word(const char* text, qint32 number) {
    return TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QLatin1String(text), number);
}

}  // namespace

bool LoadAllRisksScreen(frmCHNEnergyARDtl& s) {
    const EnergyControls c = EnergyControls::of(s);
    // Any value other than "EAR" is taken as "CAR", so the kind is never blank.
    s.mstrKind = gstrEnergyFormKind == u"EAR" ? QStringLiteral("EAR") : QStringLiteral("CAR");
    forms::setMousePointer(forms::vbHourglass);
    if (contractor(s)) {
        FillRefTableList(kProjectTypes, s.cmbProjectType, kEnergyListWidth, QStringLiteral("Y"));
        forms::setListIndex(s.cmbProjectType, -1);
    } else {
        // An erection section has no project type: neither asked for nor stored.
        forms::ClearList(s.cmbProjectType);
        s.cmbProjectType->setVisible(false);
        s.lblProjectType->setVisible(false);
    }
    c.optLocalAuthority_0->setChecked(true);
    c.optLocalAuthority_1->setChecked(false);
    LoadKeyLocationAndTSI(c);
    // LoadEnergyRow hands over the stored row for the fields only this screen has. The indexes
    // count from 0 and must follow the row's column order.
    LoadEnergyRow(c, [&s](const QStringList& row) {
        s.txtProjectDesc->setText(row.value(16));
        ShowStoredAmount(s.numMaintenancePrd, row.value(20));
        ShowStoredAmount(s.numContract, row.value(27));
        ShowStoredAmount(s.numTPLLimit, row.value(28));
        s.txtTestingPrd->setText(row.value(29));
    });
    // Comes after the list is filled, since a code can only be selected among entries already
    // there. Rows of other lists are passed over.
    if (contractor(s))
        for (const auto& [list, code] : ReadPickListRows())
            if (list == kProjectTypes) SelectListCode(s.cmbProjectType, code);
    SetAllRisksCaptions(s);
    SetupEnergyScreen(c);
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool SetAllRisksCaptions(frmCHNEnergyARDtl& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    if (contractor(s)) {
        s.setWindowTitle(word("Contractor All Risks (Non Energy) Details", 138000));
        s.lblProjectType->setText(word("Project Type", 138001));
        // Only a contractor's section marks the type mandatory, in step with the check in
        // ValidateAllRisks.
        forms::setMandatory(s.cmbProjectType, true);
    } else {
        s.setWindowTitle(word("Erection All Risks (Non Energy) Details", 138022));
        s.lblProjectType->setText(word("Insured Occupancy", 138023));
    }
    ApplyPdBiMode(EnergyControls::of(s), PdBiLabels{138027, 0, 138026, 0});
    for (QWidget* w : std::initializer_list<QWidget*>{s.txtProjectDesc, s.numMaintenancePrd, s.txtTestingPrd})
        forms::setMandatory(w, true);
    return true;
}

// Does not stop at the first failure, so the user sees all messages at once. A maintenance period
// of 0 fails like a blank one; the contract period and the liability limit are not checked here.
void ValidateAllRisks(frmCHNEnergyARDtl& s) {
    const auto fail = [](qint32 message) { AddValidationMessage(GetMessageText(message)); };
    if (contractor(s) && ChosenCode(s.cmbProjectType).isEmpty()) fail(kMsgNoProjectType);
    if (s.txtProjectDesc->text().trimmed().isEmpty()) fail(kMsgNoProjectDesc);
    if (s.numMaintenancePrd->Value() <= Currency()) fail(kMsgNoMaintenancePeriod);
    if (s.txtTestingPrd->text().trimmed().isEmpty()) fail(kMsgNoTestingPeriod);
}

bool SaveAllRisksScreen(frmCHNEnergyARDtl& s) {
    // In mode QS, OK neither checks nor stores.
    if (gstrAppMode == u"QS") return true;
    const EnergyControls c = EnergyControls::of(s);
    ValidateEnergyCommon(c);
    ValidateAllRisks(s);
    // True means messages were shown, and the save is skipped.
    if (ShowEnergyValidation()) return true;
    EnergyRowValues values;
    values.pdBiWhenNone = QStringLiteral(" ");
    values.riskDesc = s.txtProjectDesc->text();
    values.maintenanceMonths = s.numMaintenancePrd->Value();
    values.contractMonths = s.numContract->Value();
    values.tplLimit = s.numTPLLimit->Value();
    values.testingPeriod = s.txtTestingPrd->text();
    // An erection section's pick-list rows are neither removed nor written.
    const QVector<PickListChoice> picks{{kProjectTypes, {ChosenCode(s.cmbProjectType)}}};
    // By now a contractor's project type is known to be chosen, so its single code is not blank.
    SaveEnergySection(c, values, contractor(s) ? &picks : nullptr);
    return true;
}

}  // namespace koru::CHNEnergyProducts_cr
