/*
 * Loads, shows, checks and saves a section's property details in three layouts: plain, paired PD
 * or BI, and further details. Form_Load derives the mode and layout from the product, fills the
 * lists, then has DispPropDetails lay the legacy record or defaults, the China record and the
 * further-detail rows over one another in that order. On save, checkEntries gathers the refusals,
 * takeValues reads the screen, and writeStores writes the same three stores in one transaction
 * before the grid row is marked. The mode set at load steers the checks and the saved product
 * part, and list widths must agree between filling, finding and saving.
 */
#include "sections/property/PropertyDetail_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/ratinginval.h"
#include "common/services/rights.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/textutil.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "sections/locations/location_records.h"
#include "sections/property/china_sections.h"
#include "sections/property/frmPropertyDetailPVN.h"
#include "sections/property/property_globals.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddispatch.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QListWidget>

#include <exception>
#include <limits>

namespace koru::PropertyDetail_cr {

namespace {

constexpr qint32 kMsgSprinklerOver100 = 595;
constexpr qint32 kMsgYearIncomplete = 2136;
constexpr qint32 kMsgLeaveScreen = 1752;
constexpr qint32 kMsgNoQualityGrade = 1570;
constexpr qint32 kMsgNoConstruction = 1569;
constexpr qint32 kMsgNoHazardGrade = 1571;
constexpr qint32 kMsgNoPairedPolicy = 12062;
// The messages named Key are raised by checkEntries when the key location box is ticked.
constexpr qint32 kMsgKeyAnnualRateOver100 = 12072;
constexpr qint32 kMsgKeyMasOver100 = 12073;
constexpr qint32 kMsgKeyMasZero = 12063;
constexpr qint32 kMsgKeyMflOver100 = 12074;
constexpr qint32 kMsgKeyMflZero = 12064;
constexpr qint32 kMsgKeyPmlOver100 = 12075;
constexpr qint32 kMsgKeyPmlZero = 12065;
// Error number whole32 throws when a text is no 32-bit whole number.
constexpr long kOverflow = 6;
constexpr qint32 kLabelFireBrigadeRespTime = 98045;
constexpr qint32 kLabelFurtherDetails = 98046;

// These names do double duty: PopulateLists fills the lists by them, and the further-detail rows
// carry them as their type. showFurtherDetailRows compares them exactly, so a changed text would
// no longer match rows already stored.
const QString kConstruction = QStringLiteral("BUILDING-CONSTRUCTION-CODE");
const QString kLocalRisk = QStringLiteral("LOCAL-RISK-CODE");
const QString kQualityGrade = QStringLiteral("RISK-QUAL-GRD-CD");
const QString kHazardGrade = QStringLiteral("HAZARD-GRADE-CODE");
const QString kBusiness = QStringLiteral("NATURE-OF-BUSINESS-CODE");
const QString kFireBrigade = QStringLiteral("FIRE-BRIGADE-CODE");
const QString kProtection = QStringLiteral("PROTECTION-DETAILS-CODE");

// Pixel layout of the three variants: the buttons' top and the form's height.
constexpr int kButtonsTopNoMode = 540, kHeightNoMode = 575;
// In all three layouts the form ends 35 pixels below the buttons' top: 540 and 575, 582 and 617,
// 642 and 677. Change a pair together.
constexpr int kButtonsTopPdBi = 582, kHeightPdBi = 617;
constexpr int kButtonsTopFurther = 642, kHeightFurther = 677;

bool furtherDetails() { return gstrEnergyFormKind == u"PIT"; }
// Decides where data is read from, not whether it may be changed: Q reads by the issued policy's
// key, while X and the looking endorsements are locked but read the work in progress.
bool propertyDetailEnquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }

// Enquiry, cancellation and the endorsements that only look (80, 81).
bool propertyDetailViewOnly() {
    const QString letter = gstrAppMode.left(1).toUpper();
    // An endorsement is locked for types 80 and 81 alone; with another type the letter E stays
    // editable.
    return letter == u"Q" || letter == u"X" || (letter == u"E" && (gstrEndtTypeCd == u"80" || gstrEndtTypeCd == u"81"));
}

// "Execute <procedure> " and its literals, separated by commas.
QString commandText(const QString& procedure, const QStringList& literals) {
    // The values are joined exactly as given, so callers must have turned them into literals with
    // SqlText or SqlNumber first.
    return QStringLiteral("Execute ") + procedure + u' ' + literals.join(QStringLiteral(", "));
}

// The issued policy's key: office, policy, certificate, renewal, endorsement.
QStringList issuedPolicyKey() {
    // The enquiry procedures take these five values first and in this order; callers append the
    // location and what follows it.
    return {SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), SqlNumber(glCertNo), SqlText(gstrRenewalCertNo),
            SqlNumber(glEndorNo)};
}

// Anything but Y, blank included, unticks the box.
void setFlag(QAbstractButton* box, const QString& flag) { forms::setValue(box, flag.trimmed() == u"Y" ? 1 : 0); }

// A code that is not found clears the choice instead of keeping the previous one. The width has to
// be the one used when the list was filled.
void choose(QWidget* list, const QString& code, qint16 width) {
    forms::setListIndex(list, FindListIndexByPaddedCode(list, code, width));
}

void setAmount(forms::AmountEdit* box, const Currency& total, const forms::AmountEdit* pct) {
    // A total of 2,000,000 and a percentage of 25 give 2,000,000 * 25 / 100 = 500,000.
    box->setValue(total * pct->Value() / 100);
}

// Columns count from 1, and one outside the row gives empty text. The text NULL passes through
// unchanged, so callers that may meet it deal with it themselves.
QString propertyDetailColumn(const QStringList& row, int n) { return n >= 1 && n <= row.size() ? row[n - 1] : QString(); }

void applyMode(frmPropertyDetailPVN& s, const QString& productName) {
    // PD is tested first, so a product name containing both PD and BI becomes P. The result is
    // global state that applyLayout, checkEntries and chinaCommand read later, which is why this
    // runs before the layout.
    if (productName.contains(u"PD")) gstrPropDetailMode = QStringLiteral("P");
    else if (productName.contains(u"BI")) gstrPropDetailMode = QStringLiteral("X");
    else gstrPropDetailMode.clear();
    QLabel* keyLabels[] = {s.lblPolNoBIPD, s.lblLocNoBIPD, s.lblPolicyNo, s.lblLocNo};
    if (!gstrPropDetailMode.isEmpty()) {
        const bool pd = gstrPropDetailMode == u"P";
        s.setWindowTitle(s.windowTitle() + (pd ? QStringLiteral(" (PD)") : QStringLiteral(" (BI)")));
        // The key labels name the counterpart: a PD section shows the BI policy and location, and
        // a BI section the PD ones.
        for (QLabel* label : keyLabels)
            label->setText(label->text() + (pd ? QStringLiteral(" BI") : QStringLiteral(" PD")));
        return;
    }
    // Without a mode there is no counterpart, so both label pairs get the plain wording.
    const QString policy = TranslateLabel(QStringLiteral("Policy No."));
    const QString location =
        TranslateLabel(QStringLiteral("Location No."));
    s.lblPolNoBIPD->setText(policy);
    s.lblPolicyNo->setText(policy);
    s.lblLocNoBIPD->setText(location);
    s.lblLocNo->setText(location);
}

void placeButtons(frmPropertyDetailPVN& s, int top, int height) {
    // Only the top changes; the horizontal positions stay as designed.
    for (QPushButton* b : {s.cmdOK, s.cmdCancel, s.cmdBusInterrupt, s.cmdCatastrophe}) b->move(b->x(), top);
    s.resize(s.width(), height);
}

void applyLayout(frmPropertyDetailPVN& s, const QString& productName) {
    const bool further = furtherDetails();
    QWidget* furtherOnly[] = {s.fraPolicyDtl,      s.fraLimitsOfIndemnity, s.numEarthquake,
                              s.numStorm,          s.optLocalAuthority_0,  s.optLocalAuthority_1,
                              s.lblMunichHazardEq, s.txtMunichHazardEq,    s.txtFireBrigadeRespTime};
    // The two groups of controls exclude each other. Visibility also matters to the save, because
    // furtherDetailCommands skips code lists that are hidden here.
    for (QWidget* w : furtherOnly) w->setVisible(further);
    for (QWidget* w : std::initializer_list<QWidget*>{s.cmbFireBrig, s.txtOverallRisk, s.lblOverallRisk, s.txt922Max,
                                                      s.lbl922Max, s.cmbBusiness, s.txtBusinessCd, s.lblBusinessIns})
        w->setVisible(!further);
    if (!further) {
        // Relies on the mode applyMode has just set: the paired frame needs the lower buttons and
        // the taller form.
        const bool paired = !gstrPropDetailMode.isEmpty();
        s.frmDisplay->setVisible(paired);
        placeButtons(s, paired ? kButtonsTopPdBi : kButtonsTopNoMode, paired ? kHeightPdBi : kHeightNoMode);
        return;
    }
    // Replaces the whole title, including a PD or BI suffix added by applyMode.
    s.setWindowTitle(productName + u' ' +
                     TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QStringLiteral("Further Details"),
                                    kLabelFurtherDetails));
    s.lblFire->setText(TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn,
                                      QStringLiteral("Fire Brigade Response Time"), kLabelFireBrigadeRespTime));
    // MAS and MFL become optional but PML does not, in line with checkEntries, which accepts a
    // zero MAS or MFL for this kind and still refuses a zero PML.
    forms::setMandatory(s.txtMAS, false);
    forms::setMandatory(s.txtMFL, false);
    s.frmDisplay->setVisible(false);
    placeButtons(s, kButtonsTopFurther, kHeightFurther);
    s.optLocalAuthority_0->setChecked(true);
}

// The three amounts are derived from the total and their percentages, so this must follow any
// change of the total.
void recomputeAmounts(frmPropertyDetailPVN& s) {
    const Currency total = s.txtTSIVal->Value();
    setAmount(s.txtPMLAmtVal, total, s.txtPML);
    setAmount(s.txtMFTAmtVal, total, s.txtMFL);
    setAmount(s.txtMASAmtVal, total, s.txtMAS);
}

void moveSelected(QListWidget* from, QListWidget* to) {
    const int at = from->currentRow();
    // A current row can exist without being selected, so both are tested; without a selected item
    // nothing moves.
    if (at < 0 || !from->currentItem() || !from->currentItem()->isSelected()) return;
    // The full entry text moves, code included, because detailCode later reads the code from its
    // end.
    to->addItem(from->item(at)->text());
    // takeItem hands ownership of the item to the caller, who must delete it. The text has been
    // copied before that.
    delete from->takeItem(at);
}

// The legacy record's fields from its first row.
void showLegacyRow(frmPropertyDetailPVN& s, const QStringList& row) {
    setFlag(s.chkKeyLoc, propertyDetailColumn(row, 10));
    s.txtLocation->setText(propertyDetailColumn(row, 1));
    s.txtLocation->setCursorPosition(0);
    setFlag(s.chkIntConn, propertyDetailColumn(row, 4));
    // PopulateLists pads the ICC description to 80 and adds the code without a blank, so the code
    // starts at index 80. A search counts width plus one blank, which makes the matching width 79.
    choose(s.cmbICC, propertyDetailColumn(row, 18).trimmed(), 79);
    // The SIC code and its detail are joined into one key, because PopulateLists ends its entries
    // with the two joined in the same way.
    forms::setListIndex(s.cmbSICDetails,
                        FindListIndexByPaddedCode(
                            s.cmbSICDetails, propertyDetailColumn(row, 12).trimmed() + propertyDetailColumn(row, 19).trimmed(), kSicItemWidth));
    choose(s.cmbHGrade, propertyDetailColumn(row, 5).trimmed(), kNarrowList);
    setFlag(s.chkMTI, propertyDetailColumn(row, 20));
    setFlag(s.chkReplacementCost, propertyDetailColumn(row, 21));
    s.txtNoStories->setText(propertyDetailColumn(row, 23).trimmed() == u"NULL" ? QString() : propertyDetailColumn(row, 23).trimmed());
    s.txtHRORate->setText(NormalizeNumberText(propertyDetailColumn(row, 7)));
    if (!propertyDetailEnquiry()) {
        // Outside enquiry both marks must be Y for the button to be available.
        s.cmdBusInterrupt->setEnabled(propertyDetailColumn(row, 30).trimmed() == u"Y" && propertyDetailColumn(row, 29).trimmed() == u"Y");
    } else {
        s.cmdBusInterrupt->setEnabled(true);
    }
}

// Defaults of a section without a record: the location's, then its block's. False when a read
// failed.
bool showDefaults(frmPropertyDetailPVN& s, QString& blockNo) {
    // The location is read from the issued policy in an enquiry and from the work in progress
    // otherwise.
    QString command =
        propertyDetailEnquiry()
            ? commandText(QStringLiteral("cl_cr_tlocate_enq_prs"), issuedPolicyKey() << SqlNumber(gstrCurLocNo))
            : commandText(QStringLiteral("cl_cr_tlocatew_prs"),
                          {SqlText(s.mstrRefNo), SqlText(gstrWipIterNo), SqlText(gstrPolicyNo), SqlNumber(glCertNo),
                           SqlNumber(glEndorNo), SqlText(gstrRenewalCertNo), SqlNumber(gstrCurLocNo)});
    QVector<QStringList> rows;
    if (!ReadCommandRows(command, &rows)) return false;
    for (const QStringList& row : rows) {
        // The block number feeds the next read and is handed back to the caller through the
        // reference; with several rows the last one stands.
        blockNo = propertyDetailColumn(row, 1).trimmed();
        s.txtLocation->setText(propertyDetailColumn(row, 2).trimmed());
        setFlag(s.chkKeyLoc, propertyDetailColumn(row, 12));
    }
    // Every text of the block read is an escaped literal: a block number is the location's own text.
    command =
        commandText(QStringLiteral("cl_cr_tblockno_prs"),
                    {SqlText(blockNo), SqlText(QString()), SqlText(QStringLiteral("F")), SqlText(gstrRefGroupCd)});
    if (!ReadCommandRows(command, &rows)) return false;
    for (const QStringList& row : rows) {
        setFlag(s.chkIntConn, propertyDetailColumn(row, 16));
        forms::AddItem(s.cmbHRO, propertyDetailColumn(row, 11));
        choose(s.cmbHRO, propertyDetailColumn(row, 13).trimmed(), kNarrowList);
    }
    return true;
}

void showChinaRow(frmPropertyDetailPVN& s, const QStringList& raw) {
    QStringList row;
    // NULL becomes empty and blanks are cut once for the whole row, while the positions stay the
    // same, so the code below can test for plain values such as 0 or 1.
    for (const QString& v : raw) row << (v.trimmed() == u"NULL" ? QString() : v.trimmed());
    // Percentages and rates as their shortest exact text, amounts with the boxes' decimals.
    const auto number = [&row](int n) {
        // A value that does not parse is shown as it came instead of being dropped.
        const auto v = Currency::fromWire(propertyDetailColumn(row, n));
        return v ? v->toShortText() : propertyDetailColumn(row, n);
    };
    const auto amount = [&row](forms::AmountEdit* box, int n) {
        const auto v = Currency::fromWire(propertyDetailColumn(row, n));
        if (v) box->setValue(*v);
        else box->setText(propertyDetailColumn(row, n));
    };
    s.txtOverallRisk->setText(number(3));
    forms::setValue(s.chkSprinkler, propertyDetailColumn(row, 4).toInt() == 1 ? 1 : 0);
    s.txtSprinklerPct->setText(number(5));
    // The total has to be in place before Form_Load calls recomputeAmounts, which derives the MAS,
    // MFL and PML amounts from it and the percentages once more.
    amount(s.txtTSIVal, 6);
    s.txtMAS->setText(number(7));
    amount(s.txtMASAmtVal, 8);
    s.txtMFL->setText(number(9));
    amount(s.txtMFTAmtVal, 10);
    s.txtPML->setText(number(11));
    amount(s.txtPMLAmtVal, 12);
    // The paired policy number goes to two boxes, one for each layout. checkEntries accepts
    // either, and the save prefers txtPolNo.
    s.txtPolNo->setText(propertyDetailColumn(row, 13));
    s.txtPolicyNo->setText(propertyDetailColumn(row, 13));
    // A stored 0 means no related location and is shown blank; on the way back whole32 turns a
    // blank into 0 again.
    const QString related = propertyDetailColumn(row, 14) == u"0" ? QString() : propertyDetailColumn(row, 14);
    s.txtLocNo->setText(related);
    s.intLocationNo->setText(related);
    s.txtAnnualRate->setText(number(15));
    s.txt922Max->setText(number(16));
    s.txtDescription->setText(propertyDetailColumn(row, 17));
    s.txtDescription->setCursorPosition(0);
    // Same round trip as the related location: 0 is shown blank, and a blank is saved as 0.
    s.txtYearBuilt->setText(propertyDetailColumn(row, 18) == u"0" ? QString() : propertyDetailColumn(row, 18));
    const QString time = propertyDetailColumn(row, 19);
    s.txtFireBrigadeRespTime->setText(time);
    if (!time.isEmpty()) CheckFireBrigadeRespTime(s.txtFireBrigadeRespTime);
    amount(s.numEarthquake, 23);
    amount(s.numStorm, 24);
    // The value 1 chooses the first button and anything else the second. chinaCommand writes 1 or
    // 0 from the first button, so the two must stay in step.
    const bool local = propertyDetailColumn(row, 26) == u"1";
    s.optLocalAuthority_0->setChecked(local);
    s.optLocalAuthority_1->setChecked(!local);
    s.txtMunichHazardEq->setText(propertyDetailColumn(row, 27));
}

void clearChinaFields(frmPropertyDetailPVN& s) {
    // Emptied before the China record is read, so a section without one does not keep values from
    // an earlier display.
    for (QLineEdit* box : {static_cast<QLineEdit*>(s.txtOverallRisk),
                           static_cast<QLineEdit*>(s.txtSprinklerPct),
                           static_cast<QLineEdit*>(s.txtTSIVal),
                           static_cast<QLineEdit*>(s.txtMAS),
                           static_cast<QLineEdit*>(s.txtMASAmtVal),
                           static_cast<QLineEdit*>(s.txtMFL),
                           static_cast<QLineEdit*>(s.txtMFTAmtVal),
                           static_cast<QLineEdit*>(s.txtPML),
                           static_cast<QLineEdit*>(s.txtPMLAmtVal),
                           s.txtPolNo,
                           static_cast<QLineEdit*>(s.txtAnnualRate),
                           static_cast<QLineEdit*>(s.txt922Max),
                           s.txtDescription,
                           static_cast<QLineEdit*>(s.txtYearBuilt),
                           s.txtFireBrigadeRespTime,
                           s.txtPolicyNo,
                           static_cast<QLineEdit*>(s.intLocationNo),
                           static_cast<QLineEdit*>(s.numEarthquake),
                           static_cast<QLineEdit*>(s.numStorm),
                           s.txtMunichHazardEq})
        box->clear();
    s.txtLocNo->setText(QStringLiteral("0"));
    forms::setValue(s.chkSprinkler, 0);
    // Both off: an exclusive group would keep one on.
    for (QRadioButton* o : {s.optLocalAuthority_0, s.optLocalAuthority_1}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void showFurtherDetailRows(frmPropertyDetailPVN& s, const QVector<QStringList>& rows) {
    const std::pair<const QString*, QWidget*> lists[] = {{&kConstruction, s.cmbConstr},
                                                         {&kLocalRisk, s.cmbLocnRisk},
                                                         {&kQualityGrade, s.cmbQualGrade},
                                                         {&kHazardGrade, s.cmbHGrade},
                                                         {&kBusiness, s.cmbBusiness}};
    for (const QStringList& row : rows) {
        // The type in column 1 names the list and column 3 holds the code; a type that matches no
        // list is passed over.
        const QString type = propertyDetailColumn(row, 1).trimmed(), code = propertyDetailColumn(row, 3).trimmed();
        if (type == kFireBrigade) {
            choose(s.cmbFireBrig, code, kWideList);
        } else if (type == kProtection) {
            // A stored protection is selected in the available list and then moved over as if the
            // user had pressed the copy button. A disabled button ignores click(), so this has to
            // happen before Form_Load locks the screen.
            const int at = FindListIndexByPaddedCode(s.lstProtectionFr, code, kWideList);
            s.lstProtectionFr->setCurrentRow(at);
            if (at >= 0) s.cmdCopy->click();
        } else {
            // Construction codes sit at the wide position and the other four at the narrow one, as
            // PopulateLists filled them.
            for (const auto& [name, list] : lists)
                if (type == *name) choose(list, code, name == &kConstruction ? kWideList : kNarrowList);
        }
    }
}

}  // namespace

bool frmPropertyDetailPVN_Form_Load_Before(frmPropertyDetailPVN& s) {
    // Marks six entries as mandatory before the main load, which then relaxes some of them by
    // layout and key location.
    for (QWidget* w :
         std::initializer_list<QWidget*>{s.cmbConstr, s.cmbQualGrade, s.cmbHGrade, s.txtMAS, s.txtMFL, s.txtPML})
        forms::setMandatory(w, true);
    return true;
}

bool frmPropertyDetailPVN_Form_Load_Core(frmPropertyDetailPVN& s, QString& refNo, QString& sectCd) {
    try {
        WriteTraceLine(s.windowTitle());
        forms::setMousePointer(forms::vbHourglass);
        // The reference and section code are handed back through the parameters, and
        // DispPropDetails needs the reference for its read.
        refNo = gstrRefNo.left(10);
        gstrCurLocNo = QString::number(gGridRow.LocNo);
        sectCd = QString::number(gGridRow.SectCd);
        // The product name leads to the mode and the mode to the layout, so these calls cannot
        // change places.
        const QString productName = ProductNameInWork();
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
        applyMode(s, productName);
        applyLayout(s, productName);

        // The display looks codes up in the filled lists and moves protections out of one of them,
        // so filling comes first.
        s.PopulateLists();
        s.DispPropDetails();

        // MAS, PML and MFL are required for a key location only; checkEntries likewise tests these
        // percentages only when the box is ticked.
        if (forms::Value(s.chkKeyLoc) != 1)
            for (QWidget* w : std::initializer_list<QWidget*>{s.txtMAS, s.txtPML, s.txtMFL}) {
                w->setEnabled(true);
                forms::setMandatory(w, false);
            }
        // A record without a total takes the section's sum insured, and this must happen before
        // the amounts are computed below.
        if (s.txtTSIVal->Value() == Currency()) s.txtTSIVal->setValue(GetSectionTSI());
        for (QWidget* w : std::initializer_list<QWidget*>{s.txtMAS, s.txtPML, s.txtMFL}) w->setEnabled(true);
        recomputeAmounts(s);
        // A BI section must name its paired policy; checkEntries refuses the save when both policy
        // boxes are blank.
        if (gstrPropDetailMode == u"X") forms::setMandatory(s.txtPolNo, true);
        CenterForm(&s);
        // The HRO controls are hidden, but legacyCommand still sends what the load put into them.
        for (QWidget* w : std::initializer_list<QWidget*>{s.lblHRO, s.cmbHRO, s.txtHRORate, s.lblHRORate})
            w->setVisible(false);
        if (propertyDetailViewOnly()) {
            SetFormReadOnly(&s);
            // Only Cancel stays: a locked screen has nothing to save or split.
            for (QPushButton* b : s.findChildren<QPushButton*>()) b->setEnabled(b == s.cmdCancel);
        } else {
            // Overriding the hazard grade takes its own right. A list disabled here is also left
            // out by furtherDetailCommands, though the legacy record still carries its code.
            s.cmbHGrade->setEnabled(Ensure_IsAllowed(QStringLiteral("OverrideHazardGrade")));
        }
        s.txtLocnNo->setEnabled(false);
        s.cmdCatastrophe->setEnabled(false);
        s.chkIntConn->setVisible(false);
        if (gbConvertDispCur) s.cmdOK->setEnabled(false);
    } catch (const RuntimeError& e) {
        ReportInternalError(QStringLiteral("frmpropger:Form_Load"), qint16(e.number()), e.description());
    } catch (const std::exception& e) {
        ReportInternalError(QStringLiteral("frmpropger:Form_Load"), kGridFailed, QString::fromUtf8(e.what()));
    }
    // Stands after the handlers, so the pointer returns to normal whether the load succeeded or
    // was reported as failed.
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmPropertyDetailPVN_PopulateLists_Core(frmPropertyDetailPVN& s) {
    const std::pair<const QString*, std::pair<QWidget*, qint16>> lists[] = {
        {&kConstruction, {s.cmbConstr, kWideList}},      {&kLocalRisk, {s.cmbLocnRisk, kNarrowList}},
        {&kQualityGrade, {s.cmbQualGrade, kNarrowList}}, {&kBusiness, {s.cmbBusiness, kNarrowList}},
        {&kFireBrigade, {s.cmbFireBrig, kWideList}},     {&kProtection, {s.lstProtectionFr, kWideList}},
        {&kHazardGrade, {s.cmbHGrade, kNarrowList}}};
    // The width given here fixes where the code stands in the entry. takeValues, showLegacyRow and
    // showFurtherDetailRows use the same widths to find it, so a change has to be made in all of
    // them.
    for (const auto& [name, list] : lists) FillRefTableList(*name, list.first, list.second, QStringLiteral("Y"));
    forms::ClearList(s.cmbHRO);
    forms::AddItem(s.cmbHRO, QString());

    // Each text is an escaped literal: the WIP, iteration and location are the program's own
    // values, never trusted as command text.
    const QString command =
        propertyDetailEnquiry()
            ? commandText(QStringLiteral("CL_CHN_SELECT_TSICCODES_ENQ"), issuedPolicyKey() << SqlNumber(gstrCurLocNo))
            : commandText(QStringLiteral("CL_CHN_SELECT_TSICCODES"),
                          {SqlText(gstrRefNo.left(10)), SqlText(gstrWipIterNo.left(2)), SqlText(gstrCurLocNo)});
    // Both lists are emptied before the read, so a failure leaves them empty and not with the
    // entries of another location.
    forms::ClearList(s.cmbSICDetails);
    forms::ClearList(s.cmbICC);
    QVector<QStringList> rows;
    if (!ReadCommandRows(command, &rows)) return true;
    QString icc;
    for (const QStringList& row : rows) {
        const QString grade = propertyDetailColumn(row, 3).trimmed();
        // With a grade of 03, a code of 4512 and a detail of 07 the entry ends in "03 451207",
        // nine characters. cmbSICDetails_Click takes the grade from the last nine and takeValues
        // the code and detail from the last six. A missing grade is filled with two blanks to keep
        // those positions.
        forms::AddItem(s.cmbSICDetails, PadToWidth(propertyDetailColumn(row, 1).trimmed(), 80) +
                                            (grade.isEmpty() ? QStringLiteral("  ") : grade) + u' ' +
                                            propertyDetailColumn(row, 6).trimmed() + propertyDetailColumn(row, 2).trimmed());
        // Overwritten by every row, so the ICC list receives one entry, that of the last row. No
        // blank stands between the padding and the code, which is why its width is given as 79
        // elsewhere.
        icc = PadToWidth(propertyDetailColumn(row, 5).trimmed(), 80) + propertyDetailColumn(row, 4).trimmed();
    }
    if (forms::ListCount(s.cmbSICDetails) > 0) forms::setListIndex(s.cmbSICDetails, 0);
    if (!icc.trimmed().isEmpty()) forms::AddItem(s.cmbICC, icc);
    // Left without a choice here; DispPropDetails selects the stored code or falls back to the
    // first entry.
    forms::setListIndex(s.cmbICC, -1);
    return true;
}

bool frmPropertyDetailPVN_new_SQL_list_read_Core(frmPropertyDetailPVN&, const QString& listName, QWidget* list,
                                                 qint16 width, const QString& code, qint16& listLangId) {
    // The language used is handed back to the caller as well as sent with the command.
    listLangId = GetListLanguageId();
    // The list name and code are escaped literals, so neither can change the command.
    const QString command =
        commandText(QStringLiteral("cl_cr_select_treftab"),
                    {SqlText(listName), SqlText(gstrRefGroupCd), SqlText(code), QString::number(listLangId)});
    QVector<QStringList> rows;
    if (!ReadCommandRows(command, &rows)) return true;
    // Rows are added to what the list already holds, since nothing is cleared here; a failed read
    // leaves the list unchanged.
    for (const QStringList& row : rows)
        forms::AddItem(list, PadToWidth(propertyDetailColumn(row, 2).trimmed(), width) + u' ' + propertyDetailColumn(row, 1).trimmed());
    return true;
}

bool frmPropertyDetailPVN_DispPropDetails_Core(frmPropertyDetailPVN& s, QString& refNo, QString& blockNo,
                                               bool& recordExists, qint16& listLangId) {
    try {
        // Kept through the reference because the save passes it on when it asks whether the record
        // exists.
        listLangId = GetListLanguageId();
        const QStringList section{SqlNumber(gstrCurLocNo), SqlNumber(gGridRow.SectNo), SqlNumber(gGridRow.RiskNo),
                                  SqlNumber(listLangId)};
        // The last four values are the same in both reads; an enquiry puts the issued policy's key
        // before them, the others the reference and iteration.
        const QString command =
            propertyDetailEnquiry()
                ? commandText(QStringLiteral("CL_CHN_ENQ_PROPERTY_PRS"), issuedPolicyKey() + section)
                : commandText(QStringLiteral("CL_CHN_PROPERTY_PRS"),
                              QStringList{SqlText(refNo), SqlText(gstrWipIterNo)} + section);
        QVector<QStringList> rows;
        if (!ReadCommandRows(command, &rows)) return true;
        // Says whether the legacy record was found at load; writeStores determines it again when
        // saving.
        recordExists = !rows.isEmpty();
        if (recordExists) showLegacyRow(s, rows.first());
        // The worksheet's save writes the record of a new section line without the location and its
        // key mark, which this screen always writes: until then the location's own are shown, as for
        // a section without a record, so that a key location keeps its checks.
        const bool writtenHere = recordExists && !propertyDetailColumn(rows.first(), 10).trimmed().isEmpty();
        if (!writtenHere && !showDefaults(s, blockNo)) return true;

        // Falls back to the first SIC entry when neither the record nor the defaults chose one;
        // the ICC list gets the same treatment.
        if (forms::ListIndex(s.cmbSICDetails) < 0 && forms::ListCount(s.cmbSICDetails) > 0)
            forms::setListIndex(s.cmbSICDetails, 0);
        if (forms::ListIndex(s.cmbICC) < 0 && forms::ListCount(s.cmbICC) > 0) forms::setListIndex(s.cmbICC, 0);

        s.txtLocnNo->setText(gstrCurLocNo);
        // Has to stand between the legacy display and the China read: it clears boxes that the
        // rows below fill.
        clearChinaFields(s);
        // Prepares the call that the following ReadProcedureRows runs without being given a
        // command, so no other prepared call may come between the two.
        BeginChinaSectionRead(QStringLiteral("CL_CHN_GET_TPPRPTY_CHN"), qint16(gGridRow.LocNo));
        if (ReadProcedureRows(&rows))
            for (const QStringList& row : rows) showChinaRow(s, row);

        // The further-detail rows decide these four lists, so choices made earlier are dropped
        // first. The hazard grade is not reset and keeps its choice unless a row replaces it.
        for (QWidget* list : std::initializer_list<QWidget*>{s.cmbFireBrig, s.cmbConstr, s.cmbLocnRisk, s.cmbQualGrade})
            forms::setListIndex(list, -1);
        BeginChinaSectionRead(QStringLiteral("CL_CHN_GET_TPPRPTY_ADTNL_CHN"), qint16(gstrCurLocNo.toInt()));
        if (!ReadProcedureRows(&rows)) return true;
        showFurtherDetailRows(s, rows);
    } catch (const RuntimeError& e) {
        ReportInternalError(QStringLiteral("frmpropger:DispPropDetails"), qint16(e.number()), e.description());
    } catch (const std::exception& e) {
        ReportInternalError(QStringLiteral("frmpropger:DispPropDetails"), kGridFailed, QString::fromUtf8(e.what()));
    }
    return true;
}

bool frmPropertyDetailPVN_txtMAS_Change_Core(frmPropertyDetailPVN& s) {
    // Keeps the derived amount in step with the percentage in the box; the MFL and PML handlers do
    // the same for theirs.
    setAmount(s.txtMASAmtVal, s.txtTSIVal->Value(), s.txtMAS);
    return true;
}

bool frmPropertyDetailPVN_txtMFL_Change_Core(frmPropertyDetailPVN& s) {
    setAmount(s.txtMFTAmtVal, s.txtTSIVal->Value(), s.txtMFL);
    return true;
}

bool frmPropertyDetailPVN_txtPML_Change_Core(frmPropertyDetailPVN& s) {
    setAmount(s.txtPMLAmtVal, s.txtTSIVal->Value(), s.txtPML);
    return true;
}

bool frmPropertyDetailPVN_txtSprinklerPct_LostFocus_Core(frmPropertyDetailPVN& s) {
    // Exactly 100 passes. A higher value is removed and the focus comes back to the box.
    if (ValText(s.txtSprinklerPct->text()) > 100) {
        s.txtSprinklerPct->clear();
        forms::MsgBox(GetMessageText(kMsgSprinklerOver100));
        s.txtSprinklerPct->setFocus();
    }
    return true;
}

bool frmPropertyDetailPVN_txtYearBuilt_LostFocus_Core(frmPropertyDetailPVN& s) {
    const QString year = s.txtYearBuilt->text().trimmed();
    // A blank year is allowed, but one to three characters are not: 199 brings the message and the
    // focus back, and the text stays for completion.
    if (!year.isEmpty() && year.size() < 4) {
        forms::MsgBox(GetMessageText(kMsgYearIncomplete));
        s.txtYearBuilt->setFocus();
    }
    return true;
}

bool frmPropertyDetailPVN_cmdCopy_Click_Core(frmPropertyDetailPVN& s) {
    // Also reached from showFurtherDetailRows, which presses this button to restore stored
    // protections.
    moveSelected(s.lstProtectionFr, s.lstProtectionTo);
    return true;
}

bool frmPropertyDetailPVN_cmdBack_Click_Core(frmPropertyDetailPVN& s) {
    moveSelected(s.lstProtectionTo, s.lstProtectionFr);
    return true;
}

bool frmPropertyDetailPVN_cmbBusiness_Click_Core(frmPropertyDetailPVN& s) {
    // The business code is taken as the last four characters of the trimmed entry.
    s.txtBusinessCd->setText(forms::ListText(s.cmbBusiness).trimmed().right(4));
    return true;
}

bool frmPropertyDetailPVN_cmbSICDetails_Click_Core(frmPropertyDetailPVN& s) {
    // From an entry ending in "03 451207" the last nine characters are taken and their first two,
    // 03, are the grade. A grade missing from the hazard list clears the choice there.
    const QString grade = forms::ListText(s.cmbSICDetails).trimmed().right(9).left(2);
    forms::setListIndex(s.cmbHGrade, FindListIndexByPaddedCode(s.cmbHGrade, grade, 59));
    return true;
}

namespace {

// A whole number the record keeps in 32 bits ("0" when empty); anything else is the overflow
// error, raised before anything is sent.
qint64 whole32(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    // 1.5 fails the conversion, while 3000000000 converts but exceeds 2147483647; both throw.
    if (!ok || v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        throw RuntimeError(kOverflow, QStringLiteral("Overflow"));
    return v;
}

// A percentage or rate box as an amount literal, the given text when the box is empty.
QString amountLit(const forms::AmountEdit* box, const QString& whenEmpty) {
    // An empty box gives the caller's filler unchanged, so its number of decimals is the caller's
    // choice.
    if (box->text().trimmed().isEmpty()) return whenEmpty;
    return SQL_FormatValue(box->Value().toShortText(), 3);
}

QString propertyDetailFlag(const QAbstractButton* box) { return forms::Value(box) == 1 ? QStringLiteral("Y") : QStringLiteral("N"); }

// The code of a chosen list item: the text from its code position (width + 2), trimmed.
QString itemCode(const QWidget* list, qint16 width) { return ListEntryCode(forms::ListText(list), width).trimmed(); }

// A further detail's code: the last 15 characters of the item, trimmed.
QString detailCode(const QString& item) { return item.right(15).trimmed(); }

// What the save takes from the screen before anything is sent.
struct SaveValues {
    // The occupancy does not come from a box on this screen: storedOccupancy reads it from the
    // location, so that the save hands back the value already kept.
    QString construction, localRisk, hazard, quality, fireBrigade, hro, sic, sicDetail, icc, occupancy;
    // Zero is also what an empty box is saved as.
    qint64 stories = 0, yearBuilt = 0, relatedLocation = 0;
};

QStringList checkEntries(const frmPropertyDetailPVN& s) {
    // All refusals are gathered before returning, so the user sees them together; an empty list
    // lets the save go on.
    QStringList failed;
    const auto fail = [&failed](qint32 message) { failed << GetMessageText(message); };
    if (forms::ListText(s.cmbQualGrade).trimmed().isEmpty()) fail(kMsgNoQualityGrade);
    if (forms::ListText(s.cmbConstr).trimmed().isEmpty()) fail(kMsgNoConstruction);
    if (forms::ListIndex(s.cmbHGrade) < 0) fail(kMsgNoHazardGrade);
    // Either of the two policy boxes is enough, because the layouts show different ones.
    if ((gstrPropDetailMode == u"X" || gstrPropDetailMode == u"B") && s.txtPolNo->text().trimmed().isEmpty() &&
        s.txtPolicyNo->text().trimmed().isEmpty())
        fail(kMsgNoPairedPolicy);
    // These limits hold for a key location only. There 100 passes, 100.01 is refused, and a zero
    // MAS, MFL or PML gets its own message.
    if (forms::Value(s.chkKeyLoc) == 1) {
        const Currency hundred = Currency::fromWhole(100);
        const bool pit = gstrEnergyFormKind == u"PIT";
        if (s.txtAnnualRate->Value() > hundred) fail(kMsgKeyAnnualRateOver100);
        if (s.txtMAS->Value() > hundred) fail(kMsgKeyMasOver100);
        // The further-details kind may leave MAS and MFL at zero; the PML test below has no such
        // exception.
        if (!pit && s.txtMAS->Value().isZero()) fail(kMsgKeyMasZero);
        if (s.txtMFL->Value() > hundred) fail(kMsgKeyMflOver100);
        if (!pit && s.txtMFL->Value().isZero()) fail(kMsgKeyMflZero);
        if (s.txtPML->Value() > hundred) fail(kMsgKeyPmlOver100);
        if (s.txtPML->Value().isZero()) fail(kMsgKeyPmlZero);
    }
    // The field checks run as the boxes are left; the save does not go past them either.
    const QString year = s.txtYearBuilt->text().trimmed();
    if (!year.isEmpty() && year.size() < 4) fail(kMsgYearIncomplete);
    if (ValText(s.txtSprinklerPct->text()) > 100) fail(kMsgSprinklerOver100);
    return failed;
}

// The local occupancy the section's location is stored with; false when it could not be read.
bool storedOccupancy(QString* code) {
    QVector<QStringList> rows;
    if (!ReadCommandRows(LocationReadCommand(gstrCurLocNo), &rows)) return false;
    // value(39) counts from 0, so this is the 40th column, unlike the helpers that count from 1. A
    // location without a row gives an empty code and still counts as read.
    const QString stored = rows.isEmpty() ? QString() : TrimBlanks(rows.first().value(39));
    *code = stored == u"NULL" ? QString() : stored;
    return true;
}

bool takeValues(const frmPropertyDetailPVN& s, SaveValues* v) {
    // Each code from where its list keeps it, so that what is stored is found again.
    v->construction = itemCode(s.cmbConstr, kWideList);
    // The narrow and wide positions are those PopulateLists used for the same lists; another width
    // would cut the code or take part of the description.
    v->localRisk = itemCode(s.cmbLocnRisk, kNarrowList);
    v->hazard = itemCode(s.cmbHGrade, kNarrowList);
    v->quality = itemCode(s.cmbQualGrade, kNarrowList);
    v->fireBrigade = itemCode(s.cmbFireBrig, kWideList);
    v->hro = itemCode(s.cmbHRO, kNarrowList);
    // Width 79 because the code follows the 80 padded characters directly.
    v->icc = itemCode(s.cmbICC, 79);
    // The last six characters hold code and detail: 451207 gives 4512 here and 07 below.
    const QString sic = forms::ListText(s.cmbSICDetails).trimmed().right(6);
    v->sic = sic.left(4).trimmed();
    v->sicDetail = forms::ListText(s.cmbSICDetails).right(2).trimmed();
    v->stories = whole32(s.txtNoStories->text());
    v->yearBuilt = whole32(s.txtYearBuilt->text());
    // The related location has two boxes as well. The text box wins when filled; otherwise the
    // numeric one is rounded half away from zero, so 2.5 becomes 3, and is then checked like typed
    // text.
    const QString related = s.txtLocNo->text().trimmed();
    v->relatedLocation =
        whole32(!related.isEmpty() ? related : s.intLocationNo->Value().round(0, Rounding::HalfAwayFromZero).toText(0));
    // The database read comes last, after the conversions that may throw. False tells the caller
    // to stop, and no transaction has been opened yet.
    return storedOccupancy(&v->occupancy);
}

// The section's line-of-business record: 87 values, the screen's among the fixed fillers.
QString legacyCommand(const frmPropertyDetailPVN& s, const SaveValues& v, bool exists, qint32 sectNo) {
    // The procedure takes its values by position, so fillers count as much as real values. The
    // groups below must add up to 87, and an inserted or dropped one shifts everything after it.
    const QString empty = QStringLiteral("''"), zero = QStringLiteral("0");
    // Values 1 to 31: the keys first, then the first group of screen entries, ending with the
    // application mode.
    QStringList l{SqlText(s.mstrRefNo),
                  SqlText(gstrWipIterNo),
                  SqlText(gstrPolicyIssOffCd),
                  SqlText(gstrPolicyNo),
                  SqlNumber(glCertNo),
                  SqlText(gstrRenewalCertNo),
                  SqlNumber(glEndorNo),
                  SqlNumber(sectNo),
                  SqlNumber(gGridRow.RiskNo),
                  SqlNumber(gstrCurLocNo),
                  SqlText(v.construction),
                  SqlText(v.localRisk),
                  SqlText(QString()),
                  SqlText(propertyDetailFlag(s.chkIntConn)),
                  SqlText(QString()),
                  SqlText(v.sic),
                  SqlText(v.hazard),
                  SqlText(s.txtDescription->text()),
                  SqlText(propertyDetailFlag(s.chkAbonement)),
                  SqlText(propertyDetailFlag(s.chkElectricity)),
                  SqlText(v.hro),
                  amountLit(s.txtHRORate, QStringLiteral("0.0")),
                  amountLit(s.txtPML, QStringLiteral("0.00")),
                  amountLit(s.txtMAS, QStringLiteral("0.00")),
                  SqlText(propertyDetailFlag(s.chkKeyLoc)),
                  SqlText(s.mstrSectCd),
                  SqlText(gstrEnsureUserID),
                  SqlText(QString()),
                  SqlText(v.quality),
                  SqlText(gstrSrcSysID),
                  SqlText(gstrAppMode)};
    // Fillers for positions 32 to 42: four empty texts, five zeros and two empty texts.
    l << empty << empty << empty << empty << zero << zero << zero << zero << zero << empty << empty;
    // Position 43; six fillers follow, and then the two flags at 50 and 51.
    l << SqlText(v.icc);
    l << empty << empty << zero << zero << zero << zero;
    l << SqlText(propertyDetailFlag(s.chkMTI)) << SqlText(propertyDetailFlag(s.chkReplacementCost));
    l << empty << zero << empty << empty << empty;
    // Position 57, after five fillers at 52 to 56.
    l << SqlText(v.occupancy);
    // Nine empty texts for 58 to 66, then eight zeros for 67 to 74 and the fixed N at 75.
    for (int i = 0; i < 9; ++i) l << empty;
    for (int i = 0; i < 8; ++i) l << zero;
    l << SqlText(QStringLiteral("N"));
    l << zero << empty << empty << zero;
    // Positions 80 to 87. The construction code is sent a second time here, at 82, after its first
    // place at 11.
    l << SqlText(v.sicDetail) << amountLit(s.txtMFL, QStringLiteral("0.00")) << SqlText(v.construction)
      << SqlNumber(v.stories) << SqlNumber(v.yearBuilt) << SqlText(propertyDetailFlag(s.chkSprinkler))
      << amountLit(s.txtSprinklerPct, QStringLiteral("0.0")) << SqlText(v.fireBrigade);
    // Both procedures get the same list of values; the flag chooses between updating an existing
    // record and inserting a new one.
    return (exists ? QStringLiteral("EXECUTE CL_CHN_PROPERTY_PRU ") : QStringLiteral("EXECUTE CL_CHN_PROPERTY_PRI ")) +
           l.join(QStringLiteral(", "));
}

// The section's China record, as the call builder writes it.
QString chinaCommand(const frmPropertyDetailPVN& s, const SaveValues& v, qint32 sectNo) {
    // SP_Begin and SP_AddParam build the command in the shared gstrSPCommand, so the finished text
    // must be copied before another call is begun. The order of the parameters is the procedure's
    // order.
    SP_Begin(QStringLiteral("CL_CHN_INSUPD_TPPRPTYW_CHN"));
    SP_AddParam(s.mstrRefNo);
    SP_AddParam(gstrWipIterNo);
    SP_AddParam(whole32(gstrCurLocNo));
    SP_AddParam(qint64(sectNo));
    SP_AddParam(gstrProductCd);
    // The mode letters are translated for the record: P becomes PD, X becomes BI, and without a
    // mode a single blank is sent.
    SP_AddParam(gstrPropDetailMode == u"P"   ? QStringLiteral("PD")
                : gstrPropDetailMode == u"X" ? QStringLiteral("BI")
                                             : QStringLiteral(" "));
    SP_AddParam(s.txtOverallRisk->Value());
    SP_AddParam(qint64(forms::Value(s.chkSprinkler)));
    SP_AddParam(s.txtSprinklerPct->Value());
    for (const forms::AmountEdit* box : {s.txtTSIVal, s.txtMAS, s.txtMASAmtVal, s.txtMFL, s.txtMFTAmtVal, s.txtPML,
                                         s.txtPMLAmtVal})
        SP_AddParam(box->Value());
    // The first policy box wins, and the second is used when the first is blank.
    SP_AddParam(s.txtPolNo->text().trimmed().isEmpty() ? s.txtPolicyNo->text() : s.txtPolNo->text());
    SP_AddParam(v.relatedLocation);
    SP_AddParam(s.txtAnnualRate->Value());
    SP_AddParam(s.txt922Max->Value());
    SP_AddParam(s.txtDescription->text());
    SP_AddParam(v.yearBuilt);
    SP_AddParam(s.txtFireBrigadeRespTime->text());
    SP_AddParam(QString());
    SP_AddParam(qint64(0));
    SP_AddParam(qint64(0));
    SP_AddParam(s.numEarthquake->Value());
    SP_AddParam(s.numStorm->Value());
    SP_AddParam(gstrSrcSysID);
    SP_AddParam(gstrEnsureUserID);
    SP_AddParam(s.optLocalAuthority_0->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    SP_AddParam(s.txtMunichHazardEq->text());
    SP_AddParam(qint64(0));
    SP_AddParam(qint64(0));
    SP_AddParam(QString());
    SP_AddParam(qint64(gGridRow.RiskNo));
    return gstrSPCommand;
}

// The further details' key: WIP, iteration, location, section.
void beginFurtherDetailCall(const QString& procedure, const frmPropertyDetailPVN& s, qint32 sectNo) {
    // Leaves the call open after the four key values: the delete uses it as it stands, while the
    // inserts add their own parameters.
    SP_Begin(procedure);
    SP_AddParam(s.mstrRefNo);
    SP_AddParam(gstrWipIterNo);
    SP_AddParam(whole32(gstrCurLocNo));
    SP_AddParam(qint64(sectNo));
}

// The further-detail rows: the chosen protections in list order, then each chosen code of the
// code lists the user can see and change.
QStringList furtherDetailCommands(const frmPropertyDetailPVN& s, qint32 sectNo) {
    QStringList commands;
    qint64 seq = 0;
    // Begins a new call for every row and copies the finished text, because the next row reuses
    // the shared command.
    const auto add = [&](const QString& type, const QString& item) {
        beginFurtherDetailCall(QStringLiteral("CL_CHN_INS_TPPRPTYW_ADTNL_CHN"), s, sectNo);
        SP_AddParam(gstrProductCd);
        SP_AddParam(type);
        // One count runs through protections and code lists alike: with two protections they take
        // 1 and 2, and the first code list written gets 3.
        SP_AddParam(++seq);
        SP_AddParam(detailCode(item));
        SP_AddParam(gstrSrcSysID);
        SP_AddParam(gstrEnsureUserID);
        SP_AddParam(gstrAppMode);
        commands << gstrSPCommand;
    };
    for (int i = 0; i < s.lstProtectionTo->count(); ++i) add(kProtection, s.lstProtectionTo->item(i)->text());
    // The order here sets the sequence numbers of the code rows.
    const std::pair<QWidget*, const QString*> lists[] = {{s.cmbBusiness, &kBusiness},   {s.cmbConstr, &kConstruction},
                                                         {s.cmbQualGrade, &kQualityGrade}, {s.cmbLocnRisk, &kLocalRisk},
                                                         {s.cmbFireBrig, &kFireBrigade}, {s.cmbHGrade, &kHazardGrade}};
    // isVisibleTo asks whether the list would show within the form, so it leaves out lists the
    // layout hides and does not depend on the form itself being on screen. Lists without a choice
    // or disabled give no row.
    for (const auto& [list, type] : lists)
        if (forms::ListIndex(list) >= 0 && list->isVisibleTo(&s) && list->isEnabled()) add(*type, forms::ListText(list));
    return commands;
}

// The three stores, all or nothing. False (nothing changed) when a step failed; it has been
// reported.
bool writeStores(frmPropertyDetailPVN& s, const SaveValues& v, qint32 sectNo, bool& recordExists,
                 qint16 listLangId) {
    // The commands that need the shared builder are finished before the transaction opens, so an
    // overflow thrown while building them happens with nothing begun.
    const QString chinaRecord = chinaCommand(s, v, sectNo);
    beginFurtherDetailCall(QStringLiteral("CL_CHN_DEL_TPPRPTYW_ADTNL_CHN"), s, sectNo);
    const QString deleteDetails = gstrSPCommand;
    const QStringList insertDetails = furtherDetailCommands(s, sectNo);

    // The unit spans the steps below, and the early returns leave it without a commit.
    SaveTransaction unit;
    if (!unit.begun()) return false;
    QVector<QStringList> rows;
    // Whether the record exists is asked again inside the transaction, so the choice between
    // insert and update rests on the state being written to and not on what the load found.
    if (!RunSaveStep(commandText(QStringLiteral("cl_chl_property_prs"),
                                 {SqlText(s.mstrRefNo), SqlText(gstrWipIterNo), SqlNumber(gstrCurLocNo),
                                  SqlNumber(sectNo), SqlNumber(gGridRow.RiskNo), SqlNumber(listLangId)}),
                     &rows))
        return false;
    recordExists = !rows.isEmpty();
    // The steps stop at the first failure. Old detail rows are deleted before the inserts, so
    // saving again replaces the rows instead of doubling them.
    if (!RunChinaSaveStep(legacyCommand(s, v, recordExists, sectNo)) || !RunChinaSaveStep(chinaRecord) ||
        !RunChinaSaveStep(deleteDetails))
        return false;
    for (const QString& insert : insertDetails)
        if (!RunChinaSaveStep(insert)) return false;
    // The result of the commit is the result of the save: the caller marks the grid row only when
    // it is true.
    return unit.commit();
}

}  // namespace

bool frmPropertyDetailPVN_addupdaterec_Core(frmPropertyDetailPVN& s, QString& refNo, QString& sectCd,
                                            bool& recordExists, qint16& listLangId) {
    (void)refNo, (void)sectCd;
    try {
        const QStringList failed = checkEntries(s);
        // The list is looked up among the loaded screens first, so it is not loaded merely to be
        // counted. Messages already waiting there stop the save too.
        QWidget* loadedList = forms::loadedScreen(QStringLiteral("frmValid"));
        if (!failed.isEmpty() || (loadedList && LoadValidForm()->lstValid->count() > 0)) {
            // When only earlier messages are waiting, nothing is added and the existing list is
            // shown again.
            for (const QString& text : failed) AddValidationMessage(text);
            forms::setMousePointer(forms::vbDefault);
            ShowValidationList();
            return true;
        }
        SaveValues values;
        if (!takeValues(s, &values)) return true;
        // A row without a positive section number is sent as section 0.
        const qint32 sectNo = gGridRow.SectNo > 0 ? gGridRow.SectNo : 0;
        if (!writeStores(s, values, sectNo, recordExists, listLangId)) return true;

        // Follows the commit, so a refused or failed save leaves the rating results and row marks
        // alone.
        InvalidateRatingResults();
        // The marks are set in this order, and the first non-zero result is thrown. The handler
        // below reports it, and the screen stays open.
        for (qint16 (*mark)(qint16) : {GridMarkRiskChanged, GridMarkRowDirty})
            if (const qint16 result = mark(gGridRow.Row); result != 0)
                throw RuntimeError(result, StandardErrorText(result));
        // The form is not used again after this; what follows here and in the OK handler touches
        // the pointer alone.
        forms::Unload(&s);
        forms::setMousePointer(forms::vbHourglass);
    } catch (const RuntimeError& e) {
        ReportInternalError(QStringLiteral("frmpropger:addupdaterec"), qint16(e.number()), e.description());
    } catch (const std::exception& e) {
        ReportInternalError(QStringLiteral("frmpropger:addupdaterec"), kGridFailed, QString::fromUtf8(e.what()));
    }
    return true;
}

bool frmPropertyDetailPVN_cmdOK_Click_Core(frmPropertyDetailPVN& s) {
    // On a locked screen OK behaves as Cancel, so nothing is written.
    if (propertyDetailViewOnly()) {
        forms::RunSteps({}, [&s] { return frmPropertyDetailPVN_cmdCancel_Click_Core(s); });
        return true;
    }
    forms::setMousePointer(forms::vbHourglass);
    s.addupdaterec();
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmPropertyDetailPVN_cmdCancel_Click_Core(frmPropertyDetailPVN& s) {
    // The exact modes QS and XS leave without a question; in the others, looking endorsements
    // included, answering No keeps the screen open.
    if (gstrAppMode != u"QS" && gstrAppMode != u"XS" &&
        forms::MsgBox(GetMessageText(kMsgLeaveScreen), forms::vbQuestion | forms::vbYesNo) == forms::vbNo)
        return true;
    // The list is cleared only when it is loaded and holds messages, so cancelling does not load
    // it.
    if (forms::loadedScreen(QStringLiteral("frmValid")) && LoadValidForm()->lstValid->count() > 0)
        ClearValidationList();
    forms::Unload(&s);
    return true;
}

bool frmPropertyDetailPVN_chkSprinkler_Click_Core(frmPropertyDetailPVN& s) {
    const bool sprinklered = forms::Value(s.chkSprinkler) == 1;
    // Unticking empties the percentage, which legacyCommand then sends as 0.0, so no old
    // percentage is saved for a section without sprinklers.
    if (!sprinklered) s.txtSprinklerPct->clear();
    s.txtSprinklerPct->setEnabled(sprinklered);
    return true;
}

bool frmPropertyDetailPVN_cmdBusInterrupt_Click_Core(frmPropertyDetailPVN&) {
    // If the screen cannot be loaded, the click has no effect.
    if (QWidget* split = LoadScreen(QStringLiteral("frmPropBusiDetail"))) forms::ShowModal(split);
    return true;
}

bool frmPropertyDetailPVN_cmdCatastrophe_Click_Core(frmPropertyDetailPVN&) {
    QWidget* catastrophe = LoadScreen(QStringLiteral("frmCatastropheDetail"));
    if (!catastrophe) return true;
    // The tag is set before the modal call, because ShowModal holds control while the screen is
    // open.
    forms::setTag(catastrophe, QStringLiteral("Property"));
    forms::ShowModal(catastrophe);
    return true;
}

}  // namespace koru::PropertyDetail_cr
