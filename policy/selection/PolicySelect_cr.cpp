#include "policy/selection/PolicySelect_cr.h"

#include "clients/client_load.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/producer_record.h"
#include "common/services/qqwip.h"
#include "common/services/rights.h"
#include "common/services/vireo_link.h"
#include "common/text/dates.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "policy/criteria_boxes.h"
#include "policy/selection/frmPolicySelect.h"
#include "policy/selection/result_grids.h"
#include "policy/selection/search_run.h"
#include "policy/selection_globals.h"
#include "policy/selection/selection_ok.h"
#include "policy/selection/reason_column.h"
#include "policy/user_filter.h"
#include "producers/producer_load.h"
#include "shell/startup_steps.h"

#include <QApplication>
#include <QDateTime>

#include <optional>
#include "policy/selection/selection_constants.h"

namespace koru {

namespace {

constexpr qint32 kMsgMakeSelection = 1;
constexpr qint32 kMsgNoPolicies = 134;
constexpr qint32 kMsgNoPolicyNumber = 270;
constexpr qint32 kMsgNoWips = 290;
constexpr qint32 kMsgNoWipNumber = 311;
constexpr qint32 kMsgAllUsersListed = 1026;

constexpr qint16 kKeyF4 = 115;
constexpr qint16 kKeyTab = 9;
constexpr qint16 kKeyShift = 16;
constexpr qint16 kKeyAlt = 18;
constexpr qint16 kKeyPageUp = 33;
constexpr qint16 kKeyDownArrow = 40;
constexpr qint32 kYellow = 0xFFFF;

const QString kPolicySelectAllUser = QStringLiteral("ALL USER");
const QString kPolicySelectViewAllPolicy = QStringLiteral("ViewAllPolicy");
const QString kChangeExtendPeriod = QStringLiteral("196");

std::function<SearchCriteria()>& reinstatementCriteria() {
    static std::function<SearchCriteria()> criteria;
    return criteria;
}

frmPolicySelect* loadedPolicySelect() {
    return qobject_cast<frmPolicySelect*>(forms::loadedScreen(QStringLiteral("frmPolicySelect")));
}

void policySelectLoadUserList(frmPolicySelect& s) {
    QComboBox& combo = s.cmbUserID();
    const QSignalBlocker quiet(&combo);
    combo.clear();
    combo.addItem(kPolicySelectAllUser);
    // A failed list leaves only the screen's own item.
    AddServerUsers(combo, kPolicySelectAllUser);
    combo.setCurrentIndex(-1);
}

void policySelectPositionUser(frmPolicySelect& s, int index) {
    s.cmbUserID().setCurrentIndex(index);
    PolicySelect_cr::cmbUserId_Click_Core(s);
}

bool isSelectionKeyMode() {
    const QString mode = TrimBlanks(gstrAppMode);
    return mode == u"ES" || mode == u"IS" || mode == u"XS" || mode == u"RS";
}

// Single-row pick: the only row found is taken as a click on it would take it.
void policySelectPickSingleRow(frmPolicySelect& s) {
    forms::Grid& grid = s.grdPolicySelect();
    if (grid.MaxRows() != 1) return;
    grid.setRow(1);
    grid.setCol(1);
    grid.SetActiveCell(1, 1);
    PolicySelect_cr::grdPolicySelect_Click_Core(s, 1, 1);
}

void clearCriteriaForNumberKey(frmPolicySelect& s) {
    s.txtProdName->clear();
    s.txtProducerCd->clear();
    s.txtClientName->clear();
    s.txtClientID->clear();
    ClearProducerRecord(gProducerMain);
    ClearClientRecord();
    PolicySelect_cr::ClearPolicySelectGrid(s);
    giPolSelectRowCount = 0;
}

// A run of the search; nothing found shows the criteria unless the server already said why.
void runSearchReportingNothing(frmPolicySelect& s) {
    glLastSqlMessageNo = 0;
    if (!RunSelectionSearch(s) && glLastSqlMessageNo == 0) ShowCriticalBox(BuildSearchCriteriaText());
}

void policyNumberSearch(frmPolicySelect& s) {
    const forms::HourglassPointer pointer;
    if (!ConfirmNewSearch()) return;
    clearCriteriaForNumberKey(s);
    const QString typed = TrimBlanks(s.txtPolicyNo().text());
    runSearchReportingNothing(s);
    // An enquiry lists after the typed policy the policies linked to it as their master.
    if (TrimBlanks(gstrAppMode) == u"QS" && !typed.isEmpty()) {
        QVector<QStringList> rows;
        QStringList linked;
        if (ReadCommandRows("execute cl_cr_find_master_policy " + QuotedText(gstrPolicyIssOffCd) + "," +
                                QuotedText(typed),
                            &rows)) {
            for (const QStringList& row : rows)
                if (!row.isEmpty() && !TrimBlanks(row.first()).isEmpty()) linked << TrimBlanks(row.first());
        }
        if (!linked.isEmpty()) {
            const QString kept = gstrPolicyNo;
            for (const QString& policy : linked) {
                gstrPolicyNo = policy;
                s.txtPolicyNo().setText(policy);
                runSearchReportingNothing(s);
            }
            gstrPolicyNo = kept;
            s.txtPolicyNo().setText(FixedWidth(typed, 10));
        }
    }
    policySelectPickSingleRow(s);
}

void repaintGrid(frmPolicySelect& s) {
    s.grdPolicySelect().hide();
    s.grdPolicySelect().show();
    s.update();
}

// The client- and producer-name keys: a key opens the search (the key its first character), the
// picked client or producer becomes the criterion. A failed step ends the key: the error
// reaches the user, the key is dropped and the list stays cleared.
struct PolicySelectNameKey {
    bool client;
    QLineEdit* number;
    QLineEdit* name;
};

void nameKeySearch(frmPolicySelect& s, const PolicySelectNameKey& k, qint16& keyAscii) {
    const auto end = [&] {
        keyAscii = 0;
        forms::setMousePointer(forms::vbDefault);
        repaintGrid(s);
    };
    if (k.client) gbClientPickMode = true;
    forms::setMousePointer(forms::vbHourglass);
    if (!ConfirmNewSearch()) return end();
    try {
        s.txtPolicyNo().clear();
        PolicySelect_cr::ClearPolicySelectGrid(s);
        giPolSelectRowCount = 0;
        if (keyAscii == kKeyEnter) {
            gstrSearchKey = k.name->text().left(1);
        } else {
            gstrSearchKey = QString(QChar(keyAscii));
            k.number->clear();
        }
        const bool open = TrimBlanks(k.number->text()).isEmpty();
        if (open) {
            if (!ShowNameSearch(k.client)) return end();
        }
        if (forms::isLoaded(QStringLiteral("frmMain"))) DisableMainMenu();
        const QString picked = k.client ? gClientRecord.ClientId.trimmed() : gProducerMain.ProducerCd.trimmed();
        if (picked.isEmpty()) {
            gstrSearchKey.clear();
            return end();
        }
        {
            const forms::HourglassPointer pointer;
            s.grdPolicySelect().hide();
            const QString shown = k.client ? ClientNameShown() : ProducerNameShown();
            const QSignalBlocker quietNumber(k.number);
            if (RunSelectionSearch(s)) {
                k.number->setText(picked);
                k.name->setText(shown);
            } else {
                k.name->setText(k.client ? shown : gProducerMain.LastName.trimmed());
                ShowCriticalBox(BuildSearchCriteriaText());
                k.name->clear();
                k.number->clear();
            }
        }
        policySelectPickSingleRow(s);
    } catch (...) {
        gbClientPickMode = false;
        gstrSearchKey.clear();
        PolicySelect_cr::ClearPolicySelectGrid(s);
        end();
        throw;
    }
    end();
}

// Digits and Backspace only, up to ten; Enter looks the number up.
bool policySelectNumberBoxKey(frmPolicySelect& s, QLineEdit* box, QWidget* next, qint16& keyAscii,
                  const std::function<void(qint16&)>& lookUp) {
    if (keyAscii == kKeyEnter) {
        if (!TrimBlanks(box->text()).isEmpty()) lookUp(keyAscii);
        keyAscii = 0;
        return true;
    }
    if (keyAscii != kKeyBackspace && (keyAscii < '0' || keyAscii > '9')) {
        keyAscii = 0;
        return true;
    }
    keyAscii = AutoTabOnMaxLength(box, keyAscii, 10, next);
    (void)s;
    return true;
}

}  // namespace

void setReinstatementCriteria(std::function<SearchCriteria()> criteria) {
    reinstatementCriteria() = std::move(criteria);
}

QString BuildSearchCriteriaText(const SearchCriteria& criteria) {
    if (!TrimBlanks(criteria.numberText).isEmpty())
        return GetMessageText(gbSelectPolicyMode ? kMsgNoPolicyNumber : kMsgNoWipNumber);
    QString text = GetMessageText(gbSelectPolicyMode ? kMsgNoPolicies : kMsgNoWips);
    for (const SearchCriterion& line : criteria.lines) {
        const QString value = TrimBlanks(line.text);
        if (value.isEmpty() && !line.always) continue;
        text += u'\n' + QStringLiteral(" ") + line.caption + QStringLiteral(" : ") + value;
    }
    return text;
}

QString BuildSearchCriteriaText() {
    if (gstrAppMode == u"IS") {
        return reinstatementCriteria() ? BuildSearchCriteriaText(reinstatementCriteria()())
                                       : BuildSearchCriteriaText(SearchCriteria{});
    }
    frmPolicySelect* s = loadedPolicySelect();
    return BuildSearchCriteriaText(s ? PolicySelect_cr::PolicySelectCriteria(*s) : SearchCriteria{});
}

bool ConfirmNewSearch() {
    frmPolicySelect* s = loadedPolicySelect();
    if (!s || TrimBlanks(s->grdPolicySelect().TextMatrix(1, 0)).isEmpty()) return true;
    if (forms::MsgBox(GetMessageText(kMsgReplaceList), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) ==
        forms::vbYes)
        return true;
    forms::setMousePointer(forms::vbDefault);
    return false;
}

namespace PolicySelect_cr {

SearchCriteria PolicySelectCriteria(frmPolicySelect& s) {
    return {s.txtPolicyNo().text(),
            {{s.lblClientName->text(), s.txtClientName->text()},
             {s.lblProdName->text(), s.txtProdName->text()},
             {s.lblLicenseNo->text(), s.txtLicenseNo->text()},
             {s.lblUnderwriterID->text(), s.cmbUserID().currentText()}}};
}

bool Form_Load_Core(frmPolicySelect& s) {
    if (isSelectionKeyMode()) forms::setBackColor(s.txteffectivedate, kYellow);
    WriteTraceLine(s.windowTitle());
    if (gbSelectPolicyMode) s.cmdLost->hide();
    else s.cmdLost->setEnabled(false);
    s.cmdCopyPolicy->hide();
    ClearClientRecord();
    ClearProducerRecord(gProducerMain);
    gstrProducerMode = QStringLiteral("M");
    s.bOkLoop = false;
    s.bCanceled = false;
    s.strOldRefNo = FixedWidth(gstrRefNo, 10);
    s.chkExtPolPeriod->setEnabled(false);
    gbExtendPolPeriod = false;
    s.chkExtPolPrd_Clicked = false;
    gbExtPeriodBarred = true;
    CenterFormOver(forms::loadedScreen(QStringLiteral("frmMain")), &s);
    gstrPickRecTypeCd = QStringLiteral(" ");
    gstrPickCancelDt.clear();
    policySelectLoadUserList(s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.chkExtPolPeriod->setText(TranslateLabel(QStringLiteral("Extend Policy Period")));
    s.chkOneTimeEnd->setText(TranslateLabel(QStringLiteral("One Time Endorsement")));
    SetPolicySelectCaptions(s);
    const bool viewAll = Ensure_IsAllowed(kPolicySelectViewAllPolicy);
    s.cmbUserID().setEnabled(viewAll);
    if (gbSelectPolicyMode) {
        SetPolicyGridLayout(s);
        s.cmdAll->hide();
    } else {
        SetWipGridLayout(s);
        s.cmdAll->show();
    }
    if (gbOneTimeEndt) {
        for (QWidget* w : std::initializer_list<QWidget*>{s.txteffectivedate, s.lblEffectivedate, s.chkOneTimeEnd,
                                                          s.chkExtPolPeriod, s.cmdAll})
            w->hide();
        s.lblCertificateNo->show();
        s.txtCertificateNo().show();
    }
    gstrUserIDCd = QString(10, u' ');
    s.panStatusBar->show();
    if (gstrVireoMode != u"P" && gstrVireoMode != u"S") {
        policySelectPositionUser(s, UserListIndex(s.cmbUserID(), gstrEnsureUserID));
        s.lblStatus->clear();
    } else {
        policySelectPositionUser(s, s.cmbUserID().findText(kPolicySelectAllUser));
        s.lblStatus->setText(GetMessageText(kMsgAllUsersListed));
        if (gstrVireoMode == u"P") {
            s.txtPolicyNo().setText(RTrimBlanks(gstrPolicyNo));
            for (QWidget* w : std::initializer_list<QWidget*>{s.txtProdName, s.txtClientName, s.txtChassisNo,
                                                              s.txtProducerCd, s.txtClientID, s.txtLicenseNo})
                SetControlEditable(w, false);
        }
    }
    if (viewAll) policySelectPositionUser(s, s.cmbUserID().findText(kPolicySelectAllUser));
    const bool endorsement = gstrAppMode == u"ES";
    s.chkOneTimeEnd->setEnabled(endorsement);
    s.chkExtPolPeriod->setEnabled(endorsement);
    if (!gbSelectPolicyMode) s.chkOneTimeEnd->setEnabled(false);
    s.ss_Can_Write->hide();
    forms::setMousePointer(forms::vbDefault);
    s.cmdPrint().setEnabled(false);
    s.cmdExport().setEnabled(false);
    return true;
}

void SetPolicySelectCaptions(frmPolicySelect& s) {
    if (gbSelectPolicyMode) {
        s.setWindowTitle(TranslateLabel(QStringLiteral("Policy Selection")));
        s.lblPolicyNo->setText(TranslateLabel(QStringLiteral("Policy No.")));
        s.lblCertificateNo->show();
        s.txtCertificateNo().show();
        for (QWidget* w : std::initializer_list<QWidget*>{s.LblCoverNote, s.txtChassisNo, s.lblChassisNo,
                                                          s.lblLicenseNo, s.cmdQuoteOnly})
            w->hide();
    } else {
        s.setWindowTitle(TranslateLabel(QStringLiteral("WIP Selection")));
        s.lblPolicyNo->setText(TranslateLabel(QStringLiteral("WIP No.")));
        for (QWidget* w : std::initializer_list<QWidget*>{s.lblChassisNo, s.lblLicenseNo, s.txtChassisNo,
                                                          s.txtLicenseNo, s.LblCoverNote, s.LblRegNo,
                                                          s.lblCertificateNo, &s.txtCertificateNo()})
            w->hide();
        s.txteffectivedate->setEnabled(false);
        s.chkOneTimeEnd->setEnabled(false);
    }
}

void ClearPolicySelectGrid(frmPolicySelect& s) {
    s.bRowClicked = false;
    forms::Grid& grid = s.grdPolicySelect();
    for (int row = 1; row <= grid.MaxRows(); ++row)
        for (int col = 0; col <= grid.MaxCols(); ++col) grid.setTextMatrix(row, col, QString());
    s.txteffectivedate->clear();
}

bool Form_Activate_Core(frmPolicySelect& s) {
    repaintGrid(s);
    return true;
}

bool Form_KeyDown_Core(frmPolicySelect& s, qint16& keyCode, qint16 shift) {
    (void)shift;
    if ((gstrVireoMode != u"P" && gstrVireoMode != u"S") || keyCode != kKeyF4) return true;
    forms::Grid& grid = s.grdPolicySelect();
    const int row = grid.ActiveRow() <= 0 ? 1 : grid.ActiveRow();
    gstrPolicyNo = grid.TextMatrix(row, 0);
    glCertNo = ValInt32(grid.TextMatrix(row, 1));
    glEndorNo = ValInt32(grid.TextMatrix(row, 4));
    gstrRenewalCertNo = grid.TextMatrix(row, 5);
    if (TrimBlanks(gstrPolicyNo).isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgMakeSelection), forms::vbExclamation, gstrAppTitle);
        return true;
    }
    if (!VireoPolSearchFinish()) return true;
    RefreshMainMenuRights();
    forms::Unload(&s);
    VireoModeFinish(QStringLiteral("O"));
    return true;
}

bool cmdCancel_Steps(frmPolicySelect& s) {
    s.bCanceled = true;
    if (!gstrVireoMode.isEmpty()) VireoModeFinish(QStringLiteral("X"));
    RefreshMainMenuRights();
    if (gstrEndtStyleCd == u"S") gstrEndtStyleCd.clear();
    gbOneTimeEndt = false;
    if (gbExtendPolPeriod && s.chkExtPolPrd_Clicked) gbExtendPolPeriod = false;
    if (QWidget* chooser = forms::loadedScreen(QStringLiteral("frmPolMaint"))) forms::Unload(chooser);
    return !s.bOkLoop;
}

bool cmdCancel_Click_Core(frmPolicySelect& s) {
    if (cmdCancel_Steps(s)) forms::Unload(&s);
    return true;
}

bool cmdOK_Click_Core(frmPolicySelect& s) {
    SelectionOk::Run(s);
    return true;
}

bool cmbUserId_Click_Core(frmPolicySelect& s) {
    gstrUserIDCd = FixedWidth(s.cmbUserID().currentText(), 10);
    return true;
}

bool grdPolicySelect_Click_Core(frmPolicySelect& s, int col, int row) {
    (void)col;
    if (s.bOkPressed || row <= 0) return true;
    forms::Grid& grid = s.grdPolicySelect();
    s.txteffectivedate->setEnabled(true);
    s.cmdCopyPolicy->hide();
    s.txtPolicyNo().setText(grid.TextMatrix(row, 0));
    QString recordType;
    if (gbSelectPolicyMode) {
        s.txtCertificateNo().setText(grid.TextMatrix(row, 1));
        recordType = TrimBlanks(grid.TextMatrix(row, 2));
    } else {
        gstrAppMode = WipRowTransactionType(grid, row);
    }
    SQL_FlushResults(giDBConn);
    const QString mode = TrimBlanks(gstrAppMode);
    const QString number = s.txtPolicyNo().text();
    bool lost = false;
    if (mode == u"QS" || mode == u"CS") {
        QVector<QStringList> submissions;
        if (ReadCommandRows("exec CL_CHN_LOSTSUBMISSIONDTL_PRS " + QuotedText(number) + ", " + QuotedText("P"),
                            &submissions)) {
            for (const QStringList& sub : submissions) {
                if (sub.isEmpty() || ValInt32(sub.first()) < 1) continue;
                QVector<QStringList> expiry;
                if (ReadCommandRows("EXEC CL_CHN_EXPQUOTESCOVRNOTES_PRS " + QuotedText(number) + ", " +
                                        QuotedText(TrimBlanks(grid.TextMatrix(row, 1))) + ", " + QuotedText(mode) +
                                        ", " + QuotedText(TrimBlanks(gstrSrcSysID)),
                                    &expiry)) {
                    for (const QStringList& e : expiry)
                        if (!e.isEmpty() && ValInt32(e.first()) == 1) lost = true;
                }
                break;
            }
        }
    }
    s.cmdLost->setEnabled(lost);
    if (mode == u"ES" && !gbResumeWip) {
        QVector<QStringList> rows;
        if (ReadCommandRows("exec cl_chl_selectprod_tpolicy " + QuotedText(number), &rows)) {
            for (const QStringList& r : rows)
                if (!r.isEmpty()) gstrProductCd = TrimBlanks(r.first());
        }
        rows.clear();
        if (ReadCommandRows("exec cl_cr_tproduct_prs " + QuotedText(gstrRefGroupCd) + ", " + QuotedText(gstrProductCd) +
                                ", " + QString::number(ValInt32(gstrLanguageID)),
                            &rows)) {
            for (const QStringList& r : rows)
                if (!r.isEmpty()) gstrMajorlineCd = TrimBlanks(r.first()).left(2);
        }
        // Asked as the server keeps it; the date box stays as the user typed it.
        rows.clear();
        ReadCommandRows("exec cl_cr_get_policyw_eff_date " + QuotedText(gstrPolicyIssOffCd) + "," + QuotedText(number) +
                            "," + QString::number(ValInt32(s.txtCertificateNo().text())),
                        &rows);
    }
    if (mode == u"RS") {
        const std::optional<QDateTime> expiry = ParseDateText(grid.TextMatrix(row, 7));
        s.txteffectivedate->setText(expiry ? expiry->date().toString(QStringLiteral("MM/dd/yyyy")) : QString());
    }
    if (mode == u"ES") s.txteffectivedate->setEnabled(true);
    if (mode == u"QS" && (recordType == u"N" || recordType == u"R")) {
        s.cmdCopyPolicy->setGeometry(s.cmdAll->geometry());
        s.cmdCopyPolicy->show();
    }
    s.bRowClicked = true;
    if (mode == u"ES" && !gbResumeWip) {
        s.chkExtPolPeriod->setEnabled(true);
        gbExtPeriodBarred = false;
    } else {
        s.chkExtPolPeriod->setEnabled(false);
    }
    if (gbResumeWip) {
        QVector<QStringList> codes;
        if (ReadCommandRows("Execute cl_cr_EndChngCd_prs " + QuotedText(TrimBlanks(number)) + "," + QuotedText("1") +
                                "," + QuotedText(gstrPolicyIssOffCd),
                            &codes)) {
            for (const QStringList& c : codes) {
                if (c.isEmpty() || TrimBlanks(c.first()) != kChangeExtendPeriod) continue;
                // The extension the WIP already carries stays chosen and cannot be undone here.
                s.chkExtPolPeriod->setEnabled(true);
                gbExtPeriodBarred = false;
                s.chkExtPolPeriod->setChecked(true);
                gbExtendPolPeriod = true;
                s.chkExtPolPeriod->setEnabled(false);
            }
        }
    }
    return true;
}

bool grdPolicySelect_DblClick_Core(frmPolicySelect& s, int col, int row) {
    if (row <= 0) return true;
    if (gstrAppMode == u"ES" && !gbResumeWip && !s.cmdOK->isEnabled()) return true;
    grdPolicySelect_Click_Core(s, col, row);
    s.cmdOK->click();
    return true;
}

bool grdPolicySelect_KeyDown_Core(frmPolicySelect& s, qint16& keyCode, qint16 shift) {
    // The list takes no typing, but the keys that move through it and Enter (OK) pass.
    if (keyCode == kKeyEnter || keyCode == kKeyTab || (keyCode >= kKeyPageUp && keyCode <= kKeyDownArrow) ||
        (keyCode >= kKeyShift && keyCode <= kKeyAlt))
        return true;
    if (keyCode != kKeyD) {
        keyCode = 0;
        QApplication::beep();
        return true;
    }
    // Ctrl+D takes the current row as a double-click would.
    if (shift & kShiftCtrl) {
        const int row = s.grdPolicySelect().ActiveRow();
        keyCode = 0;
        grdPolicySelect_DblClick_Core(s, 0, row);
    }
    return true;
}

bool grdPolicySelect_KeyPress_Core(frmPolicySelect& s, qint16& keyAscii) {
    if (keyAscii == kKeyEnter) {
        keyAscii = 0;
        s.cmdOK->click();
        return true;
    }
    keyAscii = 0;
    QApplication::beep();
    return true;
}

bool txtPolicyNo_KeyPress_Core(frmPolicySelect& s, qint16& keyAscii) {
    if (keyAscii == kKeyEnter) {
        keyAscii = 0;
        if (!TrimBlanks(s.txtPolicyNo().text()).isEmpty()) policyNumberSearch(s);
        forms::setMousePointer(forms::vbDefault);
        return true;
    }
    if (!s.txtPolicyNo().hasSelectedText()) keyAscii = AutoTabOnMaxLength(&s.txtPolicyNo(), keyAscii, 10, s.txtProdName);
    return true;
}

bool txtCertificateNo_KeyPress_Core(frmPolicySelect& s, qint16& keyAscii) {
    if (keyAscii != kKeyEnter) return true;
    if (!TrimBlanks(s.txtPolicyNo().text()).isEmpty()) return txtPolicyNo_KeyPress_Core(s, keyAscii);
    keyAscii = 0;
    ShowCriticalBox(GetMessageText(kMsgCertificateNeedsPolicy));
    s.txtPolicyNo().setFocus();
    return true;
}

bool txtClientId_KeyPress_Core(frmPolicySelect& s, qint16& keyAscii) {
    return policySelectNumberBoxKey(s, s.txtClientID, s.cmdOK, keyAscii, [&s](qint16& key) {
        gstrSelProducerCd = TrimBlanks(s.txtClientID->text());
        if (LoadClientRecord()) txtClientName_KeyPress_Core(s, key);
        else s.txtClientID->clear();
    });
}

bool txtClientName_KeyPress_Core(frmPolicySelect& s, qint16& keyAscii) {
    nameKeySearch(s, {true, s.txtClientID, s.txtClientName}, keyAscii);
    return true;
}

bool txtProducerCd_KeyPress_Core(frmPolicySelect& s, qint16& keyAscii) {
    return policySelectNumberBoxKey(s, s.txtProducerCd, s.txtClientID, keyAscii, [&s](qint16& key) {
        gstrSelProducerCd = TrimBlanks(s.txtProducerCd->text());
        gstrProducerMode = QStringLiteral("M");
        if (LoadProducerRecord()) txtProdName_KeyPress_Core(s, key);
        else s.txtProducerCd->clear();
    });
}

bool txtProdName_KeyPress_Core(frmPolicySelect& s, qint16& keyAscii) {
    nameKeySearch(s, {false, s.txtProducerCd, s.txtProdName}, keyAscii);
    return true;
}

bool txtLicenseNo_KeyPress_Core(frmPolicySelect& s, qint16& keyAscii) {
    if (keyAscii != kKeyEnter) {
        keyAscii = AutoTabOnMaxLength(s.txtLicenseNo, keyAscii, 20, &s.txtPolicyNo());
        return true;
    }
    keyAscii = 0;
    const forms::HourglassPointer pointer;
    if (!ConfirmNewSearch()) return true;
    clearCriteriaForNumberKey(s);
    QString text = "exec cl_cr_select_chassis_no " + SQL_FormatValue(gstrPolicyIssOffCd, 1) + ", " +
                   SQL_FormatValue(s.cmbUserID().currentText(), 1) + ", " + SQL_FormatValue(gstrAppMode, 1) + ", " +
                   SQL_FormatValue(s.txtLicenseNo->text(), 1) + ",'L'";
    const QString policy = TrimBlanks(s.txtPolicyNo().text());
    if (!policy.isEmpty()) text += ", " + SQL_FormatValue(policy, 1);
    if (SQL_Select(giDBConn, text) == dbclient::SUCCEED) {
        // No row, or no result at all, is nothing found.
        if (SqlNextRow(giDBConn) != dbclient::REG_ROW) {
            SQL_FlushResults(giDBConn);
            ShowCriticalBox(BuildSearchCriteriaText());
        } else {
            FillPolicySelectGrid(s);
            SQL_FlushResults(giDBConn);
            FillRecordTypeColumn(s);
            FillPolicyReasonColumn(s);
        }
    }
    policySelectPickSingleRow(s);
    return true;
}

bool txtClientID_Change_Core(frmPolicySelect& s) {
    ForgetClientOnBlankNumber(*s.txtClientID, *s.txtClientName);
    return true;
}

bool txtProducerCd_Change_Core(frmPolicySelect& s) {
    ForgetProducerOnBlankCode(*s.txtProducerCd, *s.txtProdName);
    return true;
}

bool txtEffectivedate_LostFocus_Core(frmPolicySelect& s) {
    if (!ValidateDateControl(s.txteffectivedate)) s.txteffectivedate->setFocus();
    return true;
}

bool chkExtPolPeriod_Click_Core(frmPolicySelect& s) {
    if (TrimBlanks(gstrAppMode) != u"ES" || !s.chkExtPolPeriod->isChecked()) {
        s.txteffectivedate->setEnabled(true);
        s.txteffectivedate->clear();
        gbExtendPolPeriod = false;
        s.chkOneTimeEnd->setEnabled(true);
        return true;
    }
    forms::Grid& grid = s.grdPolicySelect();
    const int row = grid.SelStartRow();
    grid.setRow(row);
    // The clicked row's key: the globals still hold the last listed row's.
    QString text = QStringLiteral("execute cl_cr_get_policy_exp_date ");
    if (gbResumeWip) {
        text += QuotedText(TrimBlanks(grid.TextMatrix(row, 0))) + u',' + QuotedText(TrimBlanks(grid.TextMatrix(row, 1)));
    } else {
        text += QStringList{QStringLiteral("' '"), QStringLiteral("' '"), QuotedText(TrimBlanks(gstrPolicyIssOffCd)),
                            QuotedText(TrimBlanks(grid.TextMatrix(row, 0))),
                            QString::number(CellWholeNumber(grid.TextMatrix(row, 1))),
                            QuotedText(TrimBlanks(grid.TextMatrix(row, 5)))}
                    .join(u',');
    }
    if (SQL_Select(giDBConn, text) != dbclient::SUCCEED) return true;
    while (SqlNextRow(giDBConn) == dbclient::REG_ROW) {
        ShowServerDate(s.txteffectivedate, SqlData(giDBConn, 1));
        const auto shown = ParseDateText(s.txteffectivedate->text());
        gdtExtPolExpDt = shown ? shown->date() : QDate();
        s.txteffectivedate->setEnabled(false);
        gbExtendPolPeriod = true;
        gbExtPeriodBarred = false;
        s.chkExtPolPrd_Clicked = true;
        s.chkOneTimeEnd->setEnabled(false);
    }
    SQL_FlushResults(giDBConn);
    return true;
}

bool chkOneTimeEnd_Click_Core(frmPolicySelect& s) {
    const bool ticked = s.chkOneTimeEnd->isChecked();
    gstrEndtStyleCd = ticked ? QStringLiteral("S") : QString();
    s.chkExtPolPeriod->setEnabled(!ticked);
    return true;
}

namespace {

// The two WIP lists: the criteria go, the list is run, and nothing found is explained.
void listWips(frmPolicySelect& s, const std::function<bool()>& run) {
    forms::setMousePointer(forms::vbHourglass);
    if (!ConfirmNewSearch()) {
        forms::setMousePointer(forms::vbDefault);
        return;
    }
    clearCriteriaForNumberKey(s);
    s.txtPolicyNo().clear();
    if (run()) {
        s.txtClientID->setText(gClientRecord.ClientId.trimmed());
        s.txtClientName->setText(ClientNameShown());
    } else {
        ShowCriticalBox(BuildSearchCriteriaText());
    }
    forms::setMousePointer(forms::vbDefault);
}

}  // namespace

bool cmdAll_Click_Core(frmPolicySelect& s) {
    listWips(s, [&s] { return RunSelectionSearch(s); });
    return true;
}

bool cmdQuoteOnly_Click_Core(frmPolicySelect& s) {
    gbWipIsQuickQuote = true;
    listWips(s, [&s] { return LoadQuickQuoteWipList(s); });
    return true;
}

bool cmdLost_Click_Core(frmPolicySelect& s) {
    ShowModalScreen(QStringLiteral("frmCHNLostInfo"));
    s.cmdLost->setEnabled(false);
    return true;
}

}  // namespace PolicySelect_cr
}  // namespace koru
