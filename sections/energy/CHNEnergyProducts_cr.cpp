/*
 * Loads, checks and saves the energy property row that the China energy section screens share, and
 * handles their Cancel. A screen passes its controls in as EnergyControls and its own columns
 * through a callback on load and EnergyRowValues on save. The current section comes from gGridRow
 * and the work in hand from globals such as gstrRefNo, gstrAppMode and gstrPropDetailMode. On load
 * the worksheet total has to be in numTSI before LoadEnergyRow, and SetupEnergyScreen comes last.
 * On OK, ValidateEnergyCommon fills the list, ShowEnergyValidation decides whether the screen
 * stays open, and SaveEnergySection writes.
 */
#include "sections/energy/CHNEnergyProducts_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/edits.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "sections/property/china_sections.h"
#include "sections/property/property_globals.h"
#include "worksheet/griddispatch.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include "sections/energy/energy_constants.h"

namespace koru::CHNEnergyProducts_cr {

namespace {

constexpr qint32 kMsgKeyPmlZero = 12065;
constexpr qint32 kMsgNoSectionTSI = 12070;
constexpr qint32 kMsgRateOver100 = 12072;
constexpr qint32 kMsgMasOver100 = 12073;
constexpr qint32 kMsgMflOver100 = 12074;
constexpr qint32 kMsgPmlOver100 = 12075;
constexpr qint32 kMsgNoPairedPolicy = 12062;
constexpr qint32 kMsgLeaveScreen = 1752;

// In enquiry the worksheet values are not fetched, SetupEnergyScreen locks the form and Cancel
// leaves without asking.
bool enquiry() { return gstrAppMode == u"QS"; }

// Columns count from 1, so column(row, 15) reads row[14]. A row that is too short gives an empty
// text instead of an index error.
QString column(const QStringList& row, int n) { return n >= 1 && n <= row.size() ? row[n - 1] : QString(); }

// A percentage or rate as its shortest exact text, so the box's change sees the stored figure.
void showPercent(forms::AmountEdit* box, const QString& text) {
    // Text that is no number empties the box, so a missing percentage is not shown as a figure.
    const auto v = Currency::fromWire(text);
    box->setText(v ? v->toShortText() : QString());
}

// The percentage is a whole-number one: 15 of a total of 2,000,000 gives 2,000,000 * 15 / 100 =
// 300,000.
void setAmount(forms::AmountEdit* amount, const forms::AmountEdit* total, const forms::AmountEdit* pct) {
    amount->setValue(pct->Value() * total->Value() / 100);
}

// Starts a command with the four keys that the delete and insert calls have in common. The delete
// needs no more; the insert adds its own parameters after them, so these must stay first.
void beginPickListCall(const QString& procedure) {
    SP_Begin(procedure);
    SP_AddParam(gstrRefNo);
    SP_AddParam(gstrWipIterNo);
    SP_AddParam(qint32(qint16(gGridRow.LocNo)));
    SP_AddParam(qint32(qint16(gGridRow.SectNo)));
}

// Builds the 36 parameters of the row write by position, so adding, dropping or moving one shifts
// the meaning of those after it. The text is returned by value because the next SP_Begin starts
// another command in the same global.
QString rowCommand(const EnergyControls& c, const EnergyRowValues& v) {
    SP_Begin(QStringLiteral("CL_CHN_INSUPD_TPPRPTYW_CHN"));
    SP_AddParam(gstrRefNo);
    SP_AddParam(gstrWipIterNo);
    SP_AddParam(qint32(qint16(gGridRow.LocNo)));
    SP_AddParam(qint32(qint16(gGridRow.SectNo)));
    SP_AddParam(gstrProductCd);
    // The mode comes from ApplyPdBiMode, which must have run for this screen: "P" is sent as PD
    // and "B" as BI. With no mode, the screen's own pdBiWhenNone goes instead.
    SP_AddParam(gstrPropDetailMode == u"P"   ? QStringLiteral("PD")
                : gstrPropDetailMode == u"B" ? QStringLiteral("BI")
                                             : v.pdBiWhenNone);
    // These zeros hold positions 7 to 9, so the seven amounts that follow land in 10 to 16.
    for (int i = 0; i < 3; ++i) SP_AddParam(qint64(0));
    for (const forms::AmountEdit* box : {c.numTSI, c.pctMAS, c.numMASAmt, c.pctMFL, c.numMFLAmt, c.pctPML, c.numPMLAmt})
        SP_AddParam(box->Value());
    // A screen without the related-policy boxes still has to fill both positions, with an empty
    // text and 0.
    SP_AddParam(c.txtPolicyNo ? c.txtPolicyNo->text() : QString());
    SP_AddParam(qint64(c.intLocationNo ? c.intLocationNo->Value() : 0));
    SP_AddParam(c.pctAnnualRate->Value());
    SP_AddParam(qint64(0));
    SP_AddParam(v.riskDesc);
    SP_AddParam(v.plantYear);
    SP_AddParam(v.fireBrigadeRespTime);
    SP_AddParam(QString());
    SP_AddParam(v.maintenanceMonths);
    SP_AddParam(qint64(0));
    SP_AddParam(c.numEarthquake->Value());
    SP_AddParam(c.numStorm->Value());
    SP_AddParam(gstrSrcSysID);
    SP_AddParam(gstrEnsureUserID);
    SP_AddParam(c.optLocalAuthority_0->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
    SP_AddParam(v.munichHazardEq);
    SP_AddParam(v.contractMonths);
    SP_AddParam(v.tplLimit);
    SP_AddParam(v.testingPeriod);
    SP_AddParam(qint64(gGridRow.RiskNo));
    return gstrSPCommand;
}

}  // namespace

// Collects pointers only, so the result is cheap to rebuild for each event and is good only while
// the screen exists.
EnergyControls EnergyControls::of(QDialog& s) {
    EnergyControls c;
    c.screen = &s;
    const auto amount = [&s](const char* name) {
        return forms::RequiredControl<forms::AmountEdit>(&s, QLatin1String(name));
    };
    c.numTSI = amount("numTSI");
    c.pctMAS = amount("pctMAS");
    c.numMASAmt = amount("numMASAmt");
    c.pctMFL = amount("pctMFL");
    c.numMFLAmt = amount("numMFLAmt");
    c.pctPML = amount("pctPML");
    c.numPMLAmt = amount("numPMLAmt");
    c.pctAnnualRate = amount("pctAnnualRate");
    c.numEarthquake = amount("numEarthquake");
    c.numStorm = amount("numStorm");
    c.chkKeyLocation = forms::RequiredControl<QCheckBox>(&s, QStringLiteral("chkKeyLocation"));
    c.optLocalAuthority_0 = forms::RequiredControl<QRadioButton>(&s, QStringLiteral("optLocalAuthority_0"));
    c.optLocalAuthority_1 = forms::RequiredControl<QRadioButton>(&s, QStringLiteral("optLocalAuthority_1"));
    c.fraTSI = forms::RequiredControl<QGroupBox>(&s, QStringLiteral("fraTSI"));
    c.cmdOK = forms::RequiredControl<QPushButton>(&s, QStringLiteral("cmdOK"));
    c.cmdCancel = forms::RequiredControl<QPushButton>(&s, QStringLiteral("cmdCancel"));
    // These four are looked up without being required and may be null, so code using them has to
    // test first.
    c.txtPolicyNo = forms::NamedControl<QLineEdit>(&s, QStringLiteral("txtPolicyNo"));
    c.intLocationNo = forms::NamedControl<forms::CountEdit>(&s, QStringLiteral("intLocationNo"));
    c.lblPolicyNo = forms::NamedControl<QLabel>(&s, QStringLiteral("lblPolicyNo"));
    c.lblLocationNo = forms::NamedControl<QLabel>(&s, QStringLiteral("lblLocationNo"));
    return c;
}

// A failed read and an empty result both give an empty text, which LoadKeyLocationAndTSI treats
// like "0". Of several rows the last one counts.
QString IsKeyLocation() {
    SP_Begin(QStringLiteral("CL_CHN_IS_KEY_LOCATION"));
    SP_AddParam(gstrRefNo);
    SP_AddParam(gstrWipIterNo);
    SP_AddParam(qint32(qint16(gGridRow.LocNo)));
    QVector<QStringList> rows;
    if (!ReadProcedureRows(&rows) || rows.isEmpty()) return QString();
    return rows.last().value(0).trimmed();
}

// Must run before LoadEnergyRow, which compares the total set here with the stored one. In enquiry
// both boxes are left as they are.
void LoadKeyLocationAndTSI(const EnergyControls& c) {
    if (enquiry()) return;
    forms::setValue(c.chkKeyLocation, IsKeyLocation() == u"1" ? 1 : 0);
    c.numTSI->setValue(GetSectionTSI());
}

// Returns false before touching a control when the read fails or finds nothing, so the defaults
// already on the screen stay.
bool LoadEnergyRow(const EnergyControls& c, const std::function<void(const QStringList& row)>& screenColumns) {
    BeginChinaSectionRead(QStringLiteral("CL_CHN_GET_TPPRPTY_CHN"), qint16(gGridRow.LocNo));
    QVector<QStringList> raw;
    if (!ReadProcedureRows(&raw) || raw.isEmpty()) return false;
    for (const QStringList& r : raw) {
        QStringList row;
        for (const QString& v : r) row << (v.trimmed() == u"NULL" ? QString() : v.trimmed());
        showPercent(c.pctAnnualRate, column(row, 15));
        ShowStoredAmount(c.numEarthquake, column(row, 23));
        ShowStoredAmount(c.numStorm, column(row, 24));
        forms::setValue(c.chkKeyLocation, column(row, 25) == u"1" ? 1 : 0);
        const bool local = column(row, 26) == u"1";
        c.optLocalAuthority_0->setChecked(local);
        c.optLocalAuthority_1->setChecked(!local);
        if (screenColumns) screenColumns(row);
        // The percentages go in before the amounts. Changing a percentage box makes its handler
        // recalculate the amount, and the stored amounts written below must have the last word.
        showPercent(c.pctMAS, column(row, 7));
        showPercent(c.pctMFL, column(row, 9));
        showPercent(c.pctPML, column(row, 11));
        // With 5,000,000 on the worksheet, 4,000,000 stored and a MAS of 20, the amount becomes
        // 1,000,000 and not the stored 800,000. An empty or equal worksheet total takes the stored
        // figures unchanged. A stored total that cannot be read counts as zero.
        const Currency storedTotal = Currency::fromWire(column(row, 6)).value_or(Currency());
        // A total changed on the worksheet since the save wins; the amounts follow it.
        if (c.numTSI->Value() > Currency() && c.numTSI->Value() != storedTotal) {
            setAmount(c.numMASAmt, c.numTSI, c.pctMAS);
            setAmount(c.numMFLAmt, c.numTSI, c.pctMFL);
            setAmount(c.numPMLAmt, c.numTSI, c.pctPML);
        } else {
            ShowStoredAmount(c.numTSI, column(row, 6));
            ShowStoredAmount(c.numMASAmt, column(row, 8));
            ShowStoredAmount(c.numMFLAmt, column(row, 10));
            ShowStoredAmount(c.numPMLAmt, column(row, 12));
        }
    }
    return true;
}

// Takes the first and third columns of each row. An empty result can mean a failed read as well as
// no rows.
QVector<std::pair<QString, QString>> ReadPickListRows() {
    BeginChinaSectionRead(QStringLiteral("CL_CHN_GET_TPPRPTY_ADTNL_CHN"), qint16(gGridRow.LocNo));
    QVector<QStringList> rows;
    QVector<std::pair<QString, QString>> out;
    if (!ReadProcedureRows(&rows)) return out;
    for (const QStringList& r : rows) out.append({r.value(0).trimmed(), r.value(2).trimmed()});
    return out;
}

void ShowStoredAmount(forms::AmountEdit* box, const QString& text) {
    if (const auto v = Currency::fromWire(text)) box->setValue(*v);
    else box->clear();
}

void SelectListCode(QWidget* list, const QString& code) {
    forms::setListIndex(list, FindListIndexByPaddedCode(list, code, kEnergyListWidth));
}

// The code is cut from the item's text after its padded description, so items must be filled with
// the same kEnergyListWidth.
QString ChosenCode(const QWidget* list) {
    if (forms::ListIndex(list) < 0) return QString();
    return ListEntryCode(forms::ListText(list), kEnergyListWidth).trimmed();
}

// Adds to the caption and labels as they stand, so it belongs after they are set and must run once
// per load, or the suffix appears twice. PD is tested first, so a product name holding both texts
// counts as PD.
void ApplyPdBiMode(const EnergyControls& c, const PdBiLabels& labels) {
    const QString product = ProductNameInWork();
    const auto word = [](const char* text, qint32 number) {
        return TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QLatin1String(text), number);
    };
    const auto appendToLabels = [&c](const QString& text) {
        for (QLabel* label : {c.lblPolicyNo, c.lblLocationNo})
            if (label) label->setText(label->text() + u' ' + text);
    };
    if (product.contains(u"PD")) {
        gstrPropDetailMode = QStringLiteral("P");
        c.screen->setWindowTitle(c.screen->windowTitle() + u' ' + word("(PD)", labels.pd));
        if (labels.ofBi) appendToLabels(word("Of BI", labels.ofBi));
    } else if (product.contains(u"BI")) {
        gstrPropDetailMode = QStringLiteral("B");
        c.screen->setWindowTitle(c.screen->windowTitle() + u' ' + word("(BI)", labels.bi));
        if (labels.ofPd) appendToLabels(word("Of PD", labels.ofPd));
        if (c.txtPolicyNo) forms::setMandatory(c.txtPolicyNo, true);
    } else {
        // Clearing the mode keeps that of an earlier screen from reaching rowCommand and the
        // paired-policy check.
        gstrPropDetailMode.clear();
    }
}

// Needs the key-location box and the caption in their final state. The frame is shown or hidden
// before adjustSize, and centring follows because it depends on the resulting size.
void SetupEnergyScreen(const EnergyControls& c) {
    const bool key = forms::Value(c.chkKeyLocation) == 1;
    c.fraTSI->setVisible(key);
    if (key) forms::setMandatory(c.pctPML, true);
    c.screen->adjustSize();
    CenterForm(c.screen);
    WriteTraceLine(c.screen->windowTitle());
    if (enquiry()) {
        SetFormReadOnly(c.screen);
        c.cmdOK->setEnabled(false);
    }
}

// Empties the list first, so a screen's own checks have to be added after this call. No check
// stops the others, so the user sees all failures at once. The limit is inclusive: 100 passes and
// 100.01 fails.
void ValidateEnergyCommon(const EnergyControls& c) {
    ClearValidationList();
    const Currency hundred = Currency::fromWhole(100);
    const auto fail = [](qint32 message) { AddValidationMessage(GetMessageText(message)); };
    if (forms::Value(c.chkKeyLocation) == 1 && c.pctPML->Value().isZero()) fail(kMsgKeyPmlZero);
    if (c.numTSI->Value().isZero()) fail(kMsgNoSectionTSI);
    if (c.pctMAS->Value() > hundred) fail(kMsgMasOver100);
    if (c.pctMFL->Value() > hundred) fail(kMsgMflOver100);
    if (c.pctPML->Value() > hundred) fail(kMsgPmlOver100);
    if (c.pctAnnualRate->Value() > hundred) fail(kMsgRateOver100);
    if (gstrPropDetailMode == u"B" && c.txtPolicyNo && c.txtPolicyNo->text().trimmed().isEmpty())
        fail(kMsgNoPairedPolicy);
}

// The loaded test comes first, so LoadValidForm is reached only when the list screen already
// exists. True tells the caller to give up the save.
bool ShowEnergyValidation() {
    if (!forms::loadedScreen(QStringLiteral("frmValid")) || LoadValidForm()->lstValid->count() == 0) return false;
    forms::setMousePointer(forms::vbDefault);
    ShowValidationList();
    return true;
}

bool UpdateMasAmount(const EnergyControls& c) {
    setAmount(c.numMASAmt, c.numTSI, c.pctMAS);
    return true;
}
bool UpdateMflAmount(const EnergyControls& c) {
    setAmount(c.numMFLAmt, c.numTSI, c.pctMFL);
    return true;
}
bool UpdatePmlAmount(const EnergyControls& c) {
    setAmount(c.numPMLAmt, c.numTSI, c.pctPML);
    return true;
}

// A list can have a current item that is not selected, so both are tested. The whole padded text
// moves, which keeps the code readable for PickListCodes.
bool MovePickItemToChosen(QListWidget* from, QListWidget* to) {
    QListWidgetItem* item = from->currentItem();
    if (!item || !item->isSelected()) return true;
    to->addItem(item->text());
    // takeItem hands ownership to the caller, so the item must be deleted here.
    delete from->takeItem(from->row(item));
    return true;
}

// The arguments keep the order of the forward move and are swapped here.
bool MovePickItemBack(QListWidget* from, QListWidget* to) { return MovePickItemToChosen(to, from); }

QStringList PickListCodes(const QListWidget* list) {
    QStringList codes;
    for (int i = 0; i < list->count(); ++i) codes << ListEntryCode(list->item(i)->text(), kEnergyListWidth).trimmed();
    return codes;
}

// All command texts are built before the transaction opens, so it only has to run them. A null
// `picks` leaves the stored pick rows alone, while an empty one still sends the delete and so
// removes them.
bool SaveEnergySection(const EnergyControls& c, const EnergyRowValues& values, const QVector<PickListChoice>* picks) {
    // The worksheet row must still be there before anything is written.
    qint16 at = gGridRow.Row;
    GridRow row;
    if (GridGetRow(at, row) != 0) return false;
    const QString rowWrite = rowCommand(c, values);
    QStringList pickWrites;
    if (picks) {
        beginPickListCall(QStringLiteral("CL_CHN_DEL_TPPRPTYW_ADTNL_CHN"));
        pickWrites << gstrSPCommand;
        for (const PickListChoice& pick : *picks) {
            // Numbering restarts for each list and blanks use no number: the codes A, blank, B are
            // written as A with 1 and B with 2.
            qint64 seq = 0;
            for (const QString& code : pick.codes) {
                if (code.isEmpty()) continue;
                beginPickListCall(QStringLiteral("CL_CHN_INS_TPPRPTYW_ADTNL_CHN"));
                SP_AddParam(gstrProductCd);
                SP_AddParam(pick.listName);
                SP_AddParam(++seq);
                SP_AddParam(code);
                SP_AddParam(gstrSrcSysID);
                SP_AddParam(gstrEnsureUserID);
                SP_AddParam(gstrAppMode);
                pickWrites << gstrSPCommand;
            }
        }
    }
    {
        forms::HourglassPointer hourglass;
        // Leaving the block without commit undoes the steps already run, so the early returns need
        // no clean-up.
        SaveTransaction unit;
        if (!unit.begun() || !RunChinaSaveStep(rowWrite)) return false;
        for (const QString& write : pickWrites)
            if (!RunChinaSaveStep(write)) return false;
        if (!unit.commit()) return false;
    }
    // Reached only after the commit, so a refused save leaves the rating results and the worksheet
    // row untouched.
    InvalidateRatingResults();
    GridMarkRiskChanged(gGridRow.Row);
    gstrEnergyFormKind.clear();
    forms::Unload(c.screen);
    return true;
}

// Answering No also returns true; the result does not tell whether the screen was closed.
bool CancelEnergyScreen(const EnergyControls& c) {
    if (!enquiry() &&
        forms::MsgBox(GetMessageText(kMsgLeaveScreen), forms::vbYesNo | forms::vbQuestion) != forms::vbYes) {
        forms::setMousePointer(forms::vbDefault);
        return true;
    }
    gstrEnergyFormKind.clear();
    forms::Unload(c.screen);
    return true;
}

// Only the trimmed length is tested: "85" is incomplete, while "1985" and an empty box pass.
bool OperatingYearIncomplete(const QLineEdit* box) {
    const QString year = box->text().trimmed();
    return !year.isEmpty() && year.size() < 4;
}

bool CheckOperatingYear(QLineEdit* box) {
    if (OperatingYearIncomplete(box)) {
        forms::MsgBox(GetMessageText(kMsgYearIncomplete), forms::vbOKOnly);
        box->setFocus();
    }
    return true;
}

}  // namespace koru::CHNEnergyProducts_cr
