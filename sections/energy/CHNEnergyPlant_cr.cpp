/*
 * Runs three plant screens, chemical, utilities and electronic equipment, through one shared load
 * and one shared save. Each screen passes in its lists, its captions, its own checks and, where it
 * has them, its own row columns; loadPlant and savePlant keep the order of steps the same for all.
 * The same lists drive both directions, so a choice is stored under the list name it is read back
 * by. BindPlantScreen connects the events, leaving out boxes a screen does not have.
 */
#include "sections/energy/CHNEnergyPlant_cr.h"

#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/translate.h"
#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/controls.h"
#include "platform/forms/edits.h"
#include "platform/forms/event.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "sections/energy/CHNEnergyProducts_cr.h"
#include "sections/energy/frmCHNEnergyChemDtl.h"
#include "sections/energy/frmCHNEnergyEEIDtl.h"
#include "sections/energy/frmCHNEnergyUtilDtl.h"
#include "sections/energy/pick_list_pair.h"
#include "sections/property/china_sections.h"

#include <QComboBox>
#include <QListWidget>

#include <functional>
#include "sections/energy/energy_constants.h"

namespace koru::CHNEnergyProducts_cr {

namespace {

constexpr qint32 kMsgNoConstruction = 12077;
constexpr qint32 kMsgNoProtection = 12079;
constexpr qint32 kMsgNoEquipmentType = 12080;
constexpr qint32 kMsgNoPowerPlantType = 12081;
constexpr qint32 kMsgNoPlantDesc = 12082;
constexpr qint32 kMsgNoMaintenanceContract = 12083;

void fail(qint32 message) { AddValidationMessage(GetMessageText(message)); }

// A stored 0 is a box left blank.
QString wholeOrBlank(const QString& text) { return text == u"0" ? QString() : text; }

using Columns = std::function<void(const QStringList& row)>;

// The load every plant screen runs: its lists, the key-location mark and total, the stored row
// (the companion policy and Munich hazard here, the screen's own columns through `columns`), the
// stored choices in their row order, the captions, and the frame's last step.
void loadPlant(QDialog& s, const PlantLists& lists, const Columns& columns, const std::function<void()>& captions) {
    // The lists are filled before the stored choices are selected in them.
    const EnergyControls c = EnergyControls::of(s);
    forms::setMousePointer(forms::vbHourglass);
    for (const PlantLists::Choice& choice : lists.choices) {
        // The flag is turned round: a list that wants a blank entry first passes "N", any other
        // "Y".
        FillRefTableList(choice.list, choice.box, kEnergyListWidth,
                         choice.blankFirst ? QStringLiteral("N") : QStringLiteral("Y"));
        forms::setListIndex(choice.box, -1);
    }
    for (const PlantLists::Pair& p : lists.pairs) {
        FillRefTableList(p.list, p.pair->from(), kEnergyListWidth, QStringLiteral("Y"));
        // The chosen side starts empty, so it holds only what chooseStored moves there below.
        p.pair->to()->clear();
    }
    c.optLocalAuthority_0->setChecked(true);
    c.optLocalAuthority_1->setChecked(false);
    LoadKeyLocationAndTSI(c);
    // Looked up by name because this function knows the screen only as a plain dialog. Every plant
    // screen must therefore have a box of this name.
    auto* munich = forms::RequiredControl<QLineEdit>(&s, QStringLiteral("txtMunichHazardEq"));
    LoadEnergyRow(c, [&](const QStringList& row) {
        c.txtPolicyNo->setText(row.value(12));
        c.intLocationNo->setText(wholeOrBlank(row.value(13)));
        munich->setText(row.value(26));
        // The electronic equipment screen passes no function, and calling an empty one would
        // throw.
        if (columns) columns(row);
    });
    // Each stored row is offered to every list and taken where the name matches. A single choice
    // ends on the last matching row, while a pair collects all of them.
    for (const auto& [list, code] : ReadPickListRows()) {
        for (const PlantLists::Choice& choice : lists.choices)
            if (list == choice.list) SelectListCode(choice.box, code);
        for (const PlantLists::Pair& p : lists.pairs)
            if (list == p.list) p.pair->chooseStored(code);
    }
    captions();
    SetupEnergyScreen(c);
    forms::setMousePointer(forms::vbDefault);
}

// The year and the response time a chemical or utilities row holds.
void showPlantYearAndResponse(QLineEdit* year, QLineEdit* response, const QStringList& row) {
    // A year stored as 0 shows as blank, and a blank response time is not checked, so opening an
    // unfinished section raises no complaint about it.
    year->setText(wholeOrBlank(row.value(17)));
    response->setText(row.value(18));
    if (!response->text().isEmpty()) CheckFireBrigadeRespTime(response);
}

// Marking a control mandatory does not test it; the matching Validate function does. A control
// added to one belongs in the other too.
void setCaptions(QDialog& s, const PdBiLabels& labels, std::initializer_list<QWidget*> mandatory) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    ApplyPdBiMode(EnergyControls::of(s), labels);
    for (QWidget* w : mandatory) forms::setMandatory(w, true);
}

// OK of every plant screen: the shared checks, the screen's own, an incomplete year; then the row
// with the choices of the lists in their order.
bool savePlant(QDialog& s, const PlantLists& lists, EnergyRowValues values, const std::function<void()>& ownChecks,
               const QLineEdit* year) {
    // In mode QS, OK ends here with nothing checked or stored.
    if (gstrAppMode == u"QS") return true;
    const EnergyControls c = EnergyControls::of(s);
    // All checks run before anything is shown, so their messages come up together.
    ValidateEnergyCommon(c);
    ownChecks();
    // The box's own check runs as it is left; OK does not go past it either.
    if (year && OperatingYearIncomplete(year)) fail(kMsgYearIncomplete);
    if (ShowEnergyValidation()) return true;
    values.munichHazardEq = forms::RequiredControl<QLineEdit>(&s, QStringLiteral("txtMunichHazardEq"))->text();
    // Single choices come first, then pairs. A single choice gives exactly one code, which may be
    // blank where no check requires it; a pair gives as many as were chosen, perhaps none.
    QVector<PickListChoice> picks;
    for (const PlantLists::Choice& choice : lists.choices) picks.append({choice.list, {ChosenCode(choice.box)}});
    for (const PlantLists::Pair& p : lists.pairs) picks.append({p.list, p.pair->chosenCodes()});
    SaveEnergySection(c, values, &picks);
    return true;
}

}  // namespace

void BindPlantScreen(QDialog& s) {
    const EnergyControls c = EnergyControls::of(s);
    // The handlers hold only the dialog's address and look up its controls at each event, so they
    // depend on nothing local to this call.
    QDialog* screen = &s;
    forms::bind(c.cmdCancel, &QPushButton::clicked,
                [screen] { return CancelEnergyScreen(EnergyControls::of(*screen)); });
    // Qt sends textChanged for text set by code as well as typed text, so once bound, a percentage
    // filled in by the load also updates its amount.
    forms::bind(c.pctMAS, &QLineEdit::textChanged, [screen] { return UpdateMasAmount(EnergyControls::of(*screen)); });
    forms::bind(c.pctMFL, &QLineEdit::textChanged, [screen] { return UpdateMflAmount(EnergyControls::of(*screen)); });
    forms::bind(c.pctPML, &QLineEdit::textChanged, [screen] { return UpdatePmlAmount(EnergyControls::of(*screen)); });
    // These two lookups may find nothing, as on the electronic equipment screen, and the binding
    // is then left out.
    if (auto* year = forms::NamedControl<QLineEdit>(&s, QStringLiteral("intOperatingYear")))
        forms::onLostFocus(year, [year] { forms::RunEvent({}, [year] { return CheckOperatingYear(year); }); });
    if (auto* response = forms::NamedControl<QLineEdit>(&s, QStringLiteral("txtFireBrigadeRespTime")))
        forms::onLostFocus(response, [response] {
            // The check runs between its two hooks, and its number is turned into the yes or no
            // that decides whether the after-hook runs.
            forms::RunEvent([] { return txtFireBrigadeRespTime_LostFocus_Before(); },
                            [response] { return CheckFireBrigadeRespTime(response) != 0; },
                            [] { return txtFireBrigadeRespTime_LostFocus_After(); });
        });
}

// Energy chemical.

bool LoadChemicalScreen(frmCHNEnergyChemDtl& s) {
    loadPlant(
        s, s.lists(),
        [&s](const QStringList& row) { showPlantYearAndResponse(s.intOperatingYear, s.txtFireBrigadeRespTime, row); },
        [&s] { SetChemicalCaptions(s); });
    return true;
}

// The two controls marked here are the two ValidateChemical checks.
bool SetChemicalCaptions(frmCHNEnergyChemDtl& s) {
    setCaptions(s, PdBiLabels{145023, 145020, 145022, 145021}, {s.cmbConstruction, s.lstProtectionTo});
    return true;
}

void ValidateChemical(frmCHNEnergyChemDtl& s) {
    if (ChosenCode(s.cmbConstruction).isEmpty()) fail(kMsgNoConstruction);
    // Counts the chosen side of the pair, so one chosen protection is enough.
    if (s.lstProtectionTo->count() == 0) fail(kMsgNoProtection);
}

bool SaveChemicalScreen(frmCHNEnergyChemDtl& s) {
    EnergyRowValues values;
    // The year is read before the checks, but an incomplete one stops savePlant before these
    // values are stored.
    values.plantYear = s.intOperatingYear->Value();
    values.fireBrigadeRespTime = s.txtFireBrigadeRespTime->text();
    return savePlant(
        s, s.lists(), values, [&s] { ValidateChemical(s); }, s.intOperatingYear);
}

// Utilities.

bool LoadUtilitiesScreen(frmCHNEnergyUtilDtl& s) {
    loadPlant(
        s, s.lists(),
        [&s](const QStringList& row) {
            s.txtRiskDesc->setText(row.value(16));
            // Setting the text leaves the cursor at its end; moving it back shows a long
            // description from the beginning.
            s.txtRiskDesc->setCursorPosition(0);
            showPlantYearAndResponse(s.intOperatingYear, s.txtFireBrigadeRespTime, row);
        },
        [&s] { SetUtilitiesCaptions(s); });
    return true;
}

bool SetUtilitiesCaptions(frmCHNEnergyUtilDtl& s) {
    setCaptions(s, PdBiLabels{146025, 146022, 146024, 146023},
                {s.cmbPowerPlantType, s.txtRiskDesc, s.lstProtectionTo, s.lstMaintenanceContractTo});
    return true;
}

void ValidateUtilities(frmCHNEnergyUtilDtl& s) {
    if (ChosenCode(s.cmbPowerPlantType).isEmpty()) fail(kMsgNoPowerPlantType);
    // Blanks are a description here, as entered.
    if (s.txtRiskDesc->text().isEmpty()) fail(kMsgNoPlantDesc);
    // Both pairs need at least one entry on their chosen side, and each reports its own message.
    if (s.lstProtectionTo->count() == 0) fail(kMsgNoProtection);
    if (s.lstMaintenanceContractTo->count() == 0) fail(kMsgNoMaintenanceContract);
}

bool SaveUtilitiesScreen(frmCHNEnergyUtilDtl& s) {
    // The Munich hazard is not set here, since savePlant adds it to its own copy of the values.
    EnergyRowValues values;
    values.riskDesc = s.txtRiskDesc->text();
    values.plantYear = s.intOperatingYear->Value();
    values.fireBrigadeRespTime = s.txtFireBrigadeRespTime->text();
    return savePlant(
        s, s.lists(), values, [&s] { ValidateUtilities(s); }, s.intOperatingYear);
}

// Electronic equipment.

bool LoadElectronicEquipmentScreen(frmCHNEnergyEEIDtl& s) {
    // The empty braces stand for no columns of its own: the shared fields and the stored choices
    // are all this screen loads.
    loadPlant(s, s.lists(), {}, [&s] { SetElectronicEquipmentCaptions(s); });
    return true;
}

bool SetElectronicEquipmentCaptions(frmCHNEnergyEEIDtl& s) {
    setCaptions(s, PdBiLabels{147026, 147023, 147025, 147024}, {s.cmbEquipmentType});
    return true;
}

void ValidateElectronicEquipment(frmCHNEnergyEEIDtl& s) {
    // The only check of its own; the rest are the shared energy checks.
    if (ChosenCode(s.cmbEquipmentType).isEmpty()) fail(kMsgNoEquipmentType);
}

bool SaveElectronicEquipmentScreen(frmCHNEnergyEEIDtl& s) {
    // No plant year or response time on this screen: 0 and the unused date go.
    return savePlant(
        s, s.lists(), EnergyRowValues{}, [&s] { ValidateElectronicEquipment(s); }, nullptr);
}

}  // namespace koru::CHNEnergyProducts_cr
