/*
 * Loads, shows, checks and saves one section's property details. Form_Load copies the grid row's
 * location and section into shared state, fills the code lists and then has DispPropDetails choose
 * the stored codes in them; a section without a record takes its defaults from the location and
 * that location's block. The leave and key handlers test single boxes while the user types. On OK,
 * addupdaterec checks the entries, sends the one command ThaiSaveCommand builds, marks the grid
 * row and closes the screen. Lists must be filled before a record is shown, because codes are
 * looked up by their position in the padded entries.
 */
#include "sections/property/PROPTHA_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/ratinginval.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "sections/property/frmPropertyDetailTH.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QComboBox>
#include <QListWidget>

namespace koru::PROPTHA_cr {

namespace {

// Both bounds are allowed values in percentLeft: 1 and 100 pass, 0.99 and 100.01 do not.
const Currency kHundred = Currency::fromWhole(100);
const Currency kOne = Currency::fromWhole(1);

// The mode's first letter decides, whatever its case: "qs" and "QS" both give Q. An empty mode
// gives an empty letter, which is neither view-only nor enquiry.
QString letter() { return gstrAppMode.left(1).toUpper(); }
// O and Q both lock the screen, but Q alone reads through the enquiry procedures; an O screen
// still reads the working record by reference and iteration.
bool propThaViewOnly() { return letter() == u"O" || letter() == u"Q"; }
bool propThaEnquiry() { return letter() == u"Q"; }

// Gives bare digits that go into a command without quotes, so it is for whole numbers and not for
// text.
QString propThaPlain(qint64 value) { return QString::number(value); }
// Columns count from 1, so column(row, 7) reads index 6. A row that is too short gives empty text,
// and so does the exact text NULL.
QString column(const QStringList& row, int n) {
    const QString v = row.value(n - 1);
    return v == u"NULL" ? QString() : v;
}
QString flag(const QCheckBox* box) { return box->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"); }
// With width 60 a short description fills positions 0 to 59, a blank follows and the code starts
// at 60 + 1. Searching or splitting the entry with another width would miss the code.
QString item(const QString& description, const QString& code, qint16 width) {
    return PadToWidth(RTrimBlanks(description), width) + u' ' + code.trimmed();
}

// The list arrives as a plain widget because callers may pass a combo box or a list box; another
// kind of widget is left untouched.
void addItem(QWidget* list, const QString& entry) {
    if (auto* combo = qobject_cast<QComboBox*>(list)) combo->addItem(entry);
    else if (auto* box = qobject_cast<QListWidget*>(list)) box->addItem(entry);
}

// Selects the entry of that code; a stored code the list lacks is added as an entry of its own,
// so that it shows and is saved again as it was.
void selectCode(QComboBox* combo, const QString& code, const QString& description = QString()) {
    const QString c = code.trimmed();
    // A blank code leaves the present choice as it is rather than clearing it.
    if (c.isEmpty()) return;
    // The search width must be the one the list was filled with, here kListWidth.
    qint16 at = FindListIndexByPaddedCode(combo, c, kListWidth);
    if (at < 0) {
        // Without a description the code stands in for it, so a missing code 7 shows as 7,
        // padding, then 7 again, and chosenCode still finds it after the padding.
        combo->addItem(item(description.trimmed().isEmpty() ? c : description, c, kListWidth));
        at = qint16(combo->count() - 1);
    }
    combo->setCurrentIndex(at);
}

// A code of the chosen entry: what follows the description and its blank.
QString chosenCode(const QComboBox* combo) { return ListEntryCode(combo->currentText(), kListWidth); }

// Text that does not parse as an amount leaves the box blank; a stored 12.5 is shown with two
// decimals as 12.50.
QString percentShown(const QString& stored) {
    const std::optional<Currency> v = Currency::fromWire(stored.trimmed());
    return v ? FormatNumberPattern(*v, QStringLiteral("##0.00")).trimmed() : QString();
}

Currency reading(const QString& typed) {
    try {
        return ValCurrency(NormalizeNumberText(typed));
    } catch (const CurrencyOverflow&) {
        // A number too large for the type counts as the largest one. A percentage box then reports
        // it as above 100 like any other high value, and the exception does not leave the focus
        // handler.
        return Currency::max();
    }
}

// The save needs a number in these places, so a blank box is sent as 0.0.
QString orZero(const QString& typed) {
    const QString t = typed.trimmed();
    return t.isEmpty() ? QStringLiteral("0.0") : t;
}

bool percentLeft(QLineEdit* box, qint32 above, qint32 below) {
    // The value is read before the box is cleared, because the message is chosen from it
    // afterwards: 150 clears the box and gives the first message, 0.5 or a blank gives the second.
    const Currency v = reading(box->text());
    if (v > kHundred || v < kOne) {
        box->clear();
        forms::MsgBox(GetMessageText(v > kHundred ? above : below), forms::vbOKOnly);
    }
    return true;
}

// The location's block, and what the block gives a new section: false when a read failed.
bool showLocationDefaults(frmPropertyDetailTH& s) {
    // An enquiry looks the location up by the issued policy's key; the other modes use the
    // reference and iteration of the work in progress.
    const QString read =
        propThaEnquiry() ? QStringLiteral("exec cl_cr_tlocate_enq_prs ") +
                        QStringList{SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), propThaPlain(glCertNo),
                                    SqlText(gstrRenewalCertNo), propThaPlain(glEndorNo), SQL_FormatValue(gstrCurLocNo, 2)}
                            .join(u',')
                  : QStringLiteral("exec cl_cr_tlocatew_prs ") +
                        QStringList{SqlText(s.mstrRefNo), SqlText(gstrWipIterNo), SqlText(gstrPolicyNo), propThaPlain(glCertNo),
                                    propThaPlain(glEndorNo), SqlText(gstrRenewalCertNo), SqlText(gstrCurLocNo)}
                            .join(u',');
    QVector<QStringList> rows;
    if (!ReadCommandRows(read, &rows)) return false;
    for (const QStringList& row : rows) {
        // The block number is the link to the second read, so this loop has to run first. If
        // several rows came back, the last one would stand.
        s.mstrBlockNo = column(row, 1).trimmed();
        s.txtLocation->setText(column(row, 2));
        s.mstrSICCd = column(row, 11).trimmed();
    }
    rows.clear();
    if (!ReadCommandRows(QStringLiteral("exec cl_cr_tblockno_prs ") + SqlText(s.mstrBlockNo) +
                             QStringLiteral(", ' ', 'F', ") + SqlText(gstrRefGroupCd),
                         &rows))
        return false;
    for (const QStringList& row : rows) {
        selectCode(s.cmbConstr, column(row, 7));
        selectCode(s.cmbLocnRisk, column(row, 8));
        s.chkIntConn->setChecked(column(row, 16).trimmed() == u"Y");
        s.txtMAS->setText(percentShown(column(row, 14)));
        s.txtPML->setText(percentShown(column(row, 15)));
        // The description goes along here because the block's code may not be in the list;
        // selectCode then adds an entry with a readable text.
        selectCode(s.cmbHRO, column(row, 13), column(row, 11));
    }
    return true;
}

}  // namespace

bool frmPropertyDetailTH_Form_Load_Core(frmPropertyDetailTH& s) {
    WriteTraceLine(s.windowTitle());
    forms::HourglassPointer hourglass;
    s.mstrRefNo = gstrRefNo;
    // The location number is put in the global first, since the list and record reads below build
    // their commands from it.
    gstrCurLocNo = QString::number(gGridRow.LocNo);
    s.mstrSectCd = QString::number(gGridRow.SectCd);
    s.adjustSize();
    CenterForm(&s);
    s.DisplayLabels();
    // The lists come before DispPropDetails: a code shown while its list was still empty would be
    // added as an entry of its own.
    s.PopulateLists();
    s.populateSic();
    // For O and Q the two lists just filled are emptied and filled again with the entries read for
    // this section.
    if (propThaViewOnly()) s.enqpopulateSic();
    s.DispPropDetails();
    if (propThaViewOnly()) {
        // Locking follows the display, and the three buttons are enabled again after it, because
        // they stay usable on a locked screen.
        SetFormReadOnly(&s);
        s.cmdOK->setEnabled(false);
        for (QWidget* w : {static_cast<QWidget*>(s.cmdCancel), static_cast<QWidget*>(s.cmdProtections),
                           static_cast<QWidget*>(s.cmdAddlLocation)})
            w->setEnabled(true);
    }
    // Converted display currency blocks saving in every mode, including those that may otherwise
    // edit.
    if (gbConvertDispCur) s.cmdOK->setEnabled(false);
    // Hiding the box does not change its state: the value loaded into it is still sent by
    // ThaiSaveCommand.
    s.chkIntConn->hide();
    return true;
}

bool frmPropertyDetailTH_DisplayLabels_Core(frmPropertyDetailTH& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    return true;
}

bool frmPropertyDetailTH_PopulateLists_Core(frmPropertyDetailTH& s) {
    // All four lists use kListWidth because selectCode and chosenCode count on that width.
    FillRefTableList(QStringLiteral("BUILDING-CONSTRUCTION-CODE"), s.cmbConstr, kListWidth, QString());
    FillRefTableList(QStringLiteral("LOCAL-RISK-CODE"), s.cmbLocnRisk, kListWidth, QString());
    FillRefTableList(QStringLiteral("RISK-QUAL-GRD-CD"), s.cmbQualGrade, kListWidth, QString());
    FillRefTableList(QStringLiteral("OCCUPANCY"), s.cmbHRO, kListWidth, QString());
    return true;
}

bool frmPropertyDetailTH_populateSic_Core(frmPropertyDetailTH& s) {
    FillPropertyCodeList(QStringLiteral("L"), s.cmbLocalOcc, kListWidth);
    FillPropertyCodeList(QStringLiteral("S"), s.cmbSICDetail, kListWidth);
    return true;
}

bool frmPropertyDetailTH_enqpopulateSic_Core(frmPropertyDetailTH& s) {
    s.ENQ_SIC_DETAIL(QStringLiteral("L"), s.cmbLocalOcc, kListWidth);
    s.ENQ_SIC_DETAIL(QStringLiteral("S"), s.cmbSICDetail, kListWidth);
    return true;
}

bool frmPropertyDetailTH_ENQ_SIC_DETAIL_Core(frmPropertyDetailTH&, const QString& kind, QWidget* list,
                                             qint16 width) {
    // Emptied first, so the rows read here replace the earlier entries instead of joining them.
    if (auto* combo = qobject_cast<QComboBox*>(list)) combo->clear();
    else if (auto* box = qobject_cast<QListWidget*>(list)) box->clear();
    QVector<QStringList> rows;
    ReadCommandRows(QStringLiteral("exec cl_cr_thprop_select_prs ") +
                        QStringList{SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), propThaPlain(glCertNo),
                                    SqlText(gstrRenewalCertNo), propThaPlain(glEndorNo), SQL_FormatValue(gstrCurLocNo, 2),
                                    propThaPlain(gGridRow.SectNo), SqlText(gstrRefGroupCd), SqlText(kind)}
                            .join(u','),
                    &rows);
    for (const QStringList& row : rows) addItem(list, item(column(row, 2), column(row, 1), width));
    return true;
}

bool frmPropertyDetailTH_DispPropDetails_Core(frmPropertyDetailTH& s) {
    // These four values end the key in both reads; only what stands before them differs between
    // enquiry and work in progress.
    const QStringList objects{SQL_FormatValue(gstrCurLocNo, 2), propThaPlain(gGridRow.SectNo), propThaPlain(gGridRow.RiskNo),
                              propThaPlain(GetListLanguageId())};
    const QString read =
        propThaEnquiry() ? QStringLiteral("exec cl_cr_enq_property_prs ") +
                        (QStringList{SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), propThaPlain(glCertNo),
                                     SqlText(gstrRenewalCertNo), propThaPlain(glEndorNo)} +
                         objects)
                            .join(u',')
                  : QStringLiteral("exec cl_cr_property_prs ") +
                        (QStringList{SqlText(s.mstrRefNo), SqlText(gstrWipIterNo)} + objects).join(u',');
    QVector<QStringList> rows;
    // A failed read leaves the boxes and mbRecordExists as they were.
    if (!ReadCommandRows(read, &rows)) return true;
    s.mbRecordExists = !rows.isEmpty();
    if (s.mbRecordExists) {
        // One record per section; a second one is not shown.
        const QStringList& row = rows.first();
        s.chkKeyLoc->setChecked(column(row, 2).trimmed() == u"Y");
        s.chkIntConn->setChecked(column(row, 5).trimmed() == u"Y");
        s.chkReplaceCost->setChecked(column(row, 18).trimmed() == u"Y");
        s.chkMTI->setChecked(column(row, 20).trimmed() == u"Y");
        selectCode(s.cmbQualGrade, column(row, 3));
        selectCode(s.cmbLocnRisk, column(row, 4));
        selectCode(s.cmbSICDetail, column(row, 9));
        selectCode(s.cmbHRO, column(row, 13));
        // Unlike the codes above, an occupancy the list lacks is not added; the present choice
        // then stays.
        const qint16 occupancy = FindListIndexByPaddedCode(s.cmbLocalOcc, column(row, 7).trimmed(), kListWidth);
        if (occupancy >= 0) s.cmbLocalOcc->setCurrentIndex(occupancy);
        s.txtNoStories->setText(column(row, 6).trimmed());
        s.txtHgrade->setText(column(row, 8).trimmed());
        s.txtWWOcc->setText(column(row, 10).trimmed());
        s.txtICC->setText(column(row, 11).trimmed());
        s.txtSIC->setText(column(row, 12).trimmed());
        s.txtHRORate->setText(column(row, 14).trimmed());
        s.txtPML->setText(percentShown(column(row, 15)));
        s.txtMAS->setText(percentShown(column(row, 16)));
        // An empty or null date clears the box instead of being shown as a date.
        const QString survey = column(row, 17);
        if (survey.trimmed().isEmpty() || IsNullDate(survey)) ClearDateText(s.txtLastSurvey);
        else ShowServerDate(s.txtLastSurvey, survey);
        s.mstrSICCd = column(row, 19).trimmed();
    } else if (!showLocationDefaults(s)) {
        return true;
    }
    // Gives a first entry to lists still without a choice. Local occupancy, SIC detail and HRO are
    // not among them, so this step chooses nothing there on the user's behalf.
    for (QComboBox* combo : {static_cast<QComboBox*>(s.cmbSIC), static_cast<QComboBox*>(s.cmbOccupation),
                             s.cmbConstr, s.cmbQualGrade, s.cmbLocnRisk})
        if (combo->currentIndex() < 0 && combo->count() > 0) combo->setCurrentIndex(0);
    s.txtLocation->setText(gstrCurLocNo);
    return true;
}

bool frmPropertyDetailTH_cmbOccupation_DropDown_Core(frmPropertyDetailTH& s) {
    s.cmbOccupation->clear();
    QVector<QStringList> rows;
    ReadCommandRows(QStringLiteral("exec cl_cr_select_tsiclocc ") + SqlText(s.mstrRefNo) + u',' + SqlText(gstrWipIterNo) +
                        u',' + SqlText(gstrCurLocNo),
                    &rows);
    // These entries use the wider kOccupancyWidth, so kListWidth would not find their codes.
    for (const QStringList& row : rows) s.cmbOccupation->addItem(item(column(row, 3), column(row, 2), kOccupancyWidth));
    return true;
}

bool frmPropertyDetailTH_cmbSIC_DropDown_Core(frmPropertyDetailTH& s) {
    forms::HourglassPointer hourglass;
    s.cmbSIC->clear();
    QVector<QStringList> rows;
    // The first two characters of the section's SIC code select the group: 4512 asks for 45XX. The
    // code comes from the record or, without one, from the location.
    ReadCommandRows(QStringLiteral("exec cl_cr_select_subsic_cd ") + SqlText(s.mstrSICCd.trimmed().left(2) + "XX"), &rows);
    for (const QStringList& row : rows) s.cmbSIC->addItem(item(column(row, 1), column(row, 2), kSubSicWidth));
    return true;
}

// The procedure takes its values by position. Adding, dropping or swapping an entry here shifts
// the meaning of those after it, so the list and the procedure must change together.
QString ThaiSaveCommand(const frmPropertyDetailTH& s) {
    // A row without a positive section number is sent as section 0.
    const qint32 sectNo = gGridRow.SectNo > 0 ? gGridRow.SectNo : 0;
    const QStringList values{SqlText(s.mstrRefNo),
                             SqlText(gstrWipIterNo),
                             SqlText(gstrPolicyIssOffCd),
                             SqlText(gstrPolicyNo),
                             propThaPlain(glCertNo),
                             SqlText(gstrRenewalCertNo),
                             propThaPlain(glEndorNo),
                             propThaPlain(sectNo),
                             propThaPlain(gGridRow.RiskNo),
                             SQL_FormatValue(gstrCurLocNo, 2),
                             SqlText(gstrRefGroupCd),
                             SqlText(s.mstrSectCd),
                             SqlText(gstrEnsureUserID),
                             SqlText(gstrSrcSysID),
                             SqlText(gstrAppMode),
                             SqlText(chosenCode(s.cmbLocnRisk)),
                             SqlText(flag(s.chkIntConn)),
                             SqlText(chosenCode(s.cmbHRO)),
                             SQL_FormatValue(orZero(s.txtHRORate->text()), 3),
                             SQL_FormatValue(orZero(s.txtPML->text()), 3),
                             SQL_FormatValue(orZero(s.txtMAS->text()), 3),
                             SqlText(flag(s.chkKeyLoc)),
                             SqlText(chosenCode(s.cmbQualGrade)),
                             SqlText(chosenCode(s.cmbLocalOcc)),
                             SqlText(chosenCode(s.cmbSICDetail)),
                             SQL_FormatValue(s.txtNoStories->text().trimmed(), 2),
                             SqlDateLiteralFromControl(s.txtLastSurvey),
                             SqlText(flag(s.chkReplaceCost)),
                             SqlText(flag(s.chkMTI))};
    return QStringLiteral("exec cl_cr_thproperty_pri ") + values.join(u',');
}

bool frmPropertyDetailTH_addupdaterec_Core(frmPropertyDetailTH& s) {
    // Reset first, so that an earlier success is not mistaken for this attempt's result.
    s.saved = false;
    // HRO rate and code belong together. A rate of 0.5 without a code, or a code with a blank or
    // zero rate, makes the two flags differ and refuses the save; both or neither passes.
    const bool hroRate = !reading(s.txtHRORate->text()).isZero(), hroCode = !chosenCode(s.cmbHRO).isEmpty();
    QList<qint32> refused;
    if (s.cmbLocalOcc->currentText().trimmed().isEmpty()) refused << kMsgLocalOccNeeded;
    if (s.cmbSICDetail->currentText().trimmed().isEmpty()) refused << kMsgSicDetailNeeded;
    if (hroRate != hroCode) refused << kMsgHroTogether;
    if (!refused.isEmpty()) {
        // The OK button has set the hourglass, and the user needs the normal pointer to work with
        // the validation list.
        forms::setMousePointer(forms::vbDefault);
        for (qint32 n : refused) AddValidationMessage(GetMessageText(n));
        ShowValidationList();
        return true;
    }
    try {
        forms::HourglassPointer hourglass;
        // A refused save keeps the screen and what was typed; the server's message says why.
        if (!SendCommandAccepted(ThaiSaveCommand(s))) return true;
        // Runs after the server accepted the record. A non-zero result from either mark goes to
        // RaiseGridError before saved is set.
        InvalidateRatingResults();
        if (const qint16 r = GridMarkRiskChanged(gGridRow.Row)) RaiseGridError(r);
        if (const qint16 r = GridMarkRowDirty(gGridRow.Row)) RaiseGridError(r);
        s.saved = true;
    } catch (const RuntimeError& e) {
        ReportInternalError(QStringLiteral("frmPropertyDetailTH:addupdaterec"), qint16(e.number()), e.description());
        return true;
    }
    // Last step, after the inner hourglass has gone out of scope; the return paths above leave the
    // screen open.
    forms::Unload(&s);
    return true;
}

bool frmPropertyDetailTH_cmdOK_Click_Core(frmPropertyDetailTH& s) {
    forms::HourglassPointer hourglass;
    s.addupdaterec();
    return true;
}

bool frmPropertyDetailTH_cmdCancel_Click_Core(frmPropertyDetailTH& s) {
    // Messages of a refused save go with the screen, so they do not linger for the next one.
    ClearValidationList();
    forms::Unload(&s);
    return true;
}

bool frmPropertyDetailTH_txtMAS_LostFocus_Core(frmPropertyDetailTH& s) {
    return percentLeft(s.txtMAS, kMsgMasAbove100, kMsgMasBelow1);
}

bool frmPropertyDetailTH_txtPML_LostFocus_Core(frmPropertyDetailTH& s) {
    return percentLeft(s.txtPML, kMsgPmlAbove100, kMsgPmlBelow1);
}

bool frmPropertyDetailTH_txtNoStories_KeyPress_Core(frmPropertyDetailTH& s, qint16& key) {
    // Editing keys (Backspace, Enter, Esc) still work on a full box.
    if (key < 32 || s.txtNoStories->text().trimmed().size() != 4) return true;
    // Four characters are already there, so the new one is swallowed: typing 5 after 1234 drops
    // the 5 as well as the 1234. The box is left with a single blank, which counts as empty
    // because its readers trim it.
    key = 0;
    s.txtNoStories->setText(QStringLiteral(" "));
    forms::MsgBox(GetMessageText(kMsgStoriesTooLong), forms::vbOKOnly);
    s.txtNoStories->setFocus();
    return true;
}

bool frmPropertyDetailTH_txtLastSurvey_LostFocus_Core(frmPropertyDetailTH& s) {
    // An invalid date brings the focus back; a valid one goes on to the future-date warning, and
    // the focus may leave.
    if (ValidateDateControl(s.txtLastSurvey)) WarnFutureDate(s.txtLastSurvey);
    else s.txtLastSurvey->setFocus();
    return true;
}

bool frmPropertyDetailTH_cmdProtections_Click_Core(frmPropertyDetailTH&) { return true; }
bool frmPropertyDetailTH_cmdAddlLocation_Click_Core(frmPropertyDetailTH&) { return true; }

}  // namespace koru::PROPTHA_cr
