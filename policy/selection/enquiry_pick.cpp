/*
 * Turns a row of the enquiry grid into the policy key and WIP held in globals, then opens the
 * screen that shows that transaction. A click fills the number boxes and sets which buttons and
 * menu items the row's type allows; a double-click and a right-click run the click first. OK and
 * the enquiry menu then call GetPolicyKey and lookUpRowWip in that order, because the lookup sends
 * the policy, certificate and endorsement numbers the first has stored. The opened screens are
 * handed no arguments and work from the shared globals. The DURL request stands apart: it reads
 * its row into local variables and leaves the selected key as it was.
 */
#include "policy/selection/enquiry_pick.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/bindprint.h"
#include "common/services/policy_wip.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/open_screen.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "policy/selection/frmEnquiryPolicySelect.h"
#include "shell/rights.h"
#include "worksheet/reins.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include "policy/selection/selection_constants.h"

namespace koru {

namespace {

constexpr qint32 kMsgLapsed = 1828;
constexpr qint32 kMsgNotForEnquiry = 1833;
constexpr qint32 kMsgPickAnother = 1837;
constexpr qint32 kMsgReinsFailed = 1896;
constexpr qint32 kMsgDurlRefused = 2651;
constexpr qint32 kMsgDurlNotLatest = 2652;
constexpr qint32 kMsgExportNumberTooLong = 2662;
constexpr qint32 kMsgRowNotNumber = 23802;
constexpr qint32 kMsgNoWipOfRow = 2664;

// The columns of the enquiry grid, counted from 0. CopyPolicyFromEnquiry passes 8, 9 and 3 as
// plain numbers for the same grid, so a moved column has to be changed there too.
constexpr int kColPolicy = 0;
constexpr int kColCertificate = 1;
constexpr int kColInception = 3;
constexpr int kColEndorsement = 8;
constexpr int kColRenewal = 9;

// Each letter is one row type. The first list admits a row to the double-click and the right-click
// menu, the second turns it away on a click. L is in neither: a click answers it with the lapsed
// message.
const QString kEnquiryTypes = QStringLiteral("NEIXRSK");
const QString kRefusedTypes = QStringLiteral("BJCWPUM");

// The length test matters because contains() is true for an empty string and for a run of letters:
// without it a blank type or "NE" would count as found in "NEIXRSK".
bool oneOf(const QString& type, const QString& letters) { return type.size() == 1 && letters.contains(type); }

QString enquiryPickCell(frmEnquiryPolicySelect& s, int row, int col) { return s.grdPolicySelect().TextMatrix(row, col); }
QString currentCell(frmEnquiryPolicySelect& s, int col) { return enquiryPickCell(s, s.grdPolicySelect().Row(), col); }
void enquiryPickDefaultPointer() { forms::setMousePointer(forms::vbDefault); }

void refusedTypeBox() {
    forms::MsgBox(GetMessageText(kMsgNotForEnquiry) + u'\n' + GetMessageText(kMsgPickAnother), forms::vbOKOnly);
}

// Looks the action up by object name under mnuEnquire. The click handler uses the result directly,
// so each name passed must belong to a child of that menu.
QAction* menuItem(frmEnquiryPolicySelect& s, const char* name) {
    return s.mnuEnquire->findChild<QAction*>(QString::fromLatin1(name));
}

// The screen of that name loaded without showing it; the screens opened after it read it.
void loadFirst(const char* name) { LoadScreen(QString::fromLatin1(name)); }
// raise() brings forward a screen that was already open behind others; a screen that did not load
// is skipped.
void showModeless(const char* name) {
    if (QWidget* screen = LoadScreen(QString::fromLatin1(name))) {
        screen->show();
        screen->raise();
    }
}

// A function-local static is built on first use, so a gateway can be set at any point of start-up
// without depending on the order in which globals are initialised.
DurlGateway& durlGateway() {
    static DurlGateway gateway;
    return gateway;
}

// The two numbers of the current row, or box 2663.
bool rowNumbers(frmEnquiryPolicySelect& s, qint32* certificate, qint32* endorsement) {
    const std::optional<qint32> cert = WholeNumberCell(currentCell(s, kColCertificate));
    const std::optional<qint32> endt = WholeNumberCell(currentCell(s, kColEndorsement));
    // A blank cell has already become 0 and passes; only text that is no whole number of up to
    // nine digits stops here. The outputs are written when both cells were read, so a refused row
    // leaves the caller's values alone.
    if (!cert || !endt) {
        forms::MsgBox(GetMessageText(kMsgRowNotNumber), forms::vbCritical, gstrAppTitle);
        return false;
    }
    *certificate = *cert;
    *endorsement = *endt;
    return true;
}

// The WIP that issued the current row's transaction; blank and false (box 2664) when none is found,
// so that no earlier pick's WIP is opened in its place.
bool lookUpRowWip(frmEnquiryPolicySelect& s, qint32 certificate, qint32 endorsement) {
    gstrRefNo = QString(10, u' ');
    gstrWipIterNo = QString(2, u' ');
    // Policy, certificate and endorsement come from the key GetPolicyKey stored, the renewal
    // number from the grid's current row. The current row must therefore still be the one the key
    // was taken from.
    const QString command = "exec CL_CHN_WIP_OF_POLICY_PRS " + SQL_FormatValue(TrimBlanks(gstrPolicyIssOffCd), 1) +
                            ", " + SQL_FormatValue(TrimBlanks(gstrPolicyNo), 1) + ", " + QString::number(certificate) +
                            ", " + SQL_FormatValue(TrimBlanks(currentCell(s, kColRenewal)), 1) + ", " +
                            QString::number(endorsement);
    QVector<QStringList> rows;
    bool found = false;
    if (ReadCommandRows(command, &rows)) {
        for (const QStringList& row : rows) {
            // Rows without a reference number do not count as found. When several rows carry one,
            // the last of them stays in the globals.
            if (TrimBlanks(row.value(0)).isEmpty()) continue;
            gstrRefNo = TrimBlanks(row.value(0));
            gstrWipIterNo = TrimBlanks(row.value(1));
            found = true;
        }
    }
    if (!found) forms::MsgBox(GetMessageText(kMsgNoWipOfRow), forms::vbCritical, gstrAppTitle);
    return found;
}

}  // namespace

// Reads a cell as a whole number: blank gives 0, other text that is not a plain number gives
// nullopt. Nine digits at most keep the value within qint32, since 999999999 fits and a longer run
// might not; "1234567890" is thus refused although it would fit.
std::optional<qint32> WholeNumberCell(const QString& text) {
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    const QString t = TrimBlanks(text);
    if (t.isEmpty()) return 0;
    if (!whole.match(t).hasMatch()) return std::nullopt;
    return t.toInt();
}

// Replaces both functions at once. A member left empty falls back to the built-in path, so an
// empty gateway restores the default behaviour.
void setDurlGateway(DurlGateway gateway) { durlGateway() = std::move(gateway); }

bool ValidateDurlRequest(int kind, const QString& policy, qint32 certificate, const QString& renewal,
                         qint32 endorsement) {
    // An installed gateway answers in place of the server command. Either way true only means that
    // the request was sent: the answer is still waiting on giDBConn, and the caller must read and
    // flush it before the next command.
    if (durlGateway().validate) return durlGateway().validate(kind, policy, certificate, renewal, endorsement);
    const QString command = "exec cl_cr_durl_validate_request " + QString::number(kind) + ", " +
                            SQL_FormatValue(policy, 1) + ", " + QString::number(certificate) + ", " +
                            SQL_FormatValue(renewal, 1) + ", " + QString::number(endorsement);
    return SQL_Select(giDBConn, command) == dbclient::SUCCEED;
}

void IssueDurlRequest(const QString& policy, qint32 certificate, const QString& renewal, qint32 endorsement,
                      const QString& recordType, const QString& inception, bool flag) {
    if (durlGateway().issue)
        return durlGateway().issue(policy, certificate, renewal, endorsement, recordType, inception, flag);
    // With no gateway installed nothing is issued and the user is told so.
    ShowNotAvailable(QStringLiteral("IssueDurlRequest"));
}

namespace EnquiryPolicySelect_cr {

// Copies the grid's current row into the selected-policy globals. It reads Row(), not the
// selection, so callers make the wanted row current beforehand. False means the box was already
// shown.
bool GetPolicyKey(frmEnquiryPolicySelect& s) {
    // The screens that may still show an earlier policy are closed before the key changes, in the
    // reverse of the order the menu loads them. This happens even when the row is then refused.
    for (const char* name : {"frmNewRate", "frmGInfoML"})
        if (QWidget* screen = forms::loadedScreen(QString::fromLatin1(name))) forms::Unload(screen);
    qint32 certificate = 0, endorsement = 0;
    // Checked before the first global is written, so a row with an unreadable number leaves the
    // previous key whole instead of half replaced.
    if (!rowNumbers(s, &certificate, &endorsement)) return false;
    gstrPolicyNo = FixedWidth(currentCell(s, kColPolicy), 10);
    glCertNo = certificate;
    gstrRecordTypeCd = TrimBlanks(currentCell(s, kColType)).left(2);
    glEndorNo = endorsement;
    gstrRenewalCertNo = FixedWidth(currentCell(s, kColRenewal), 6);
    return true;
}

// Adapts the screen to the clicked row. The order counts: the product checks set the Copy button
// first, and the type checks further down may disable or hide it again. A header click (row 0) or
// a row past the end changes nothing.
bool grdPolicySelect_Click_Core(frmEnquiryPolicySelect& s, int col, int row) {
    (void)col;
    QApplication::processEvents();
    forms::Grid& grid = s.grdPolicySelect();
    if (row <= 0 || row > grid.MaxRows()) return true;
    grid.setRow(row);
    s.txtPolicyNo->setText(enquiryPickCell(s, row, kColPolicy));
    s.txtCertificateNo->setText(enquiryPickCell(s, row, kColCertificate));
    const QString type = TrimBlanks(enquiryPickCell(s, row, kColType));
    const bool qs = TrimBlanks(gstrAppMode) == u"QS";
    s.cmdCopyPolicy->setVisible(gbRightNewBusiness);
    if ((type == u"R" || type == u"N") && qs) s.cmdCopyPolicy->setEnabled(true);
    if (qs) {
        QVector<QStringList> rows;
        // The policy number gives the product code, and the product code gives the major line in
        // the next query, so the two cannot be swapped. Both results stay in globals.
        if (ReadCommandRows("exec cl_chl_selectprod_tpolicy " + SQL_FormatValue(s.txtPolicyNo->text(), 1), &rows))
            for (const QStringList& r : rows) gstrProductCd = TrimBlanks(r.value(0));
        rows.clear();
        if (ReadCommandRows("exec cl_cr_tproduct_prs " + SQL_FormatValue(gstrRefGroupCd, 1) + ", " +
                                SQL_FormatValue(gstrProductCd, 1) + ", " +
                                QString::number(WholeNumberCell(gstrLanguageID).value_or(1)),
                            &rows))
            for (const QStringList& r : rows) gstrMajorlineCd = TrimBlanks(r.value(0));
        // Certificate "0" stands for no certificate here: with major line "08", certificate "12"
        // disables Copy while "0" leaves it enabled.
        const bool marineCertificate = gstrMajorlineCd == u"08" && s.txtCertificateNo->text() != u"0";
        s.cmdCopyPolicy->setEnabled(!marineCertificate);
        s.cmdIssueDURLRequest->setEnabled(!marineCertificate);
        if (!marineCertificate) s.cmdMarCert->hide();
    }
    // Refused types leave before bRowClicked is set, with OK, Copy and the menu withdrawn, so the
    // row cannot be taken further from those controls.
    if (oneOf(type, kRefusedTypes)) {
        grid.clearSelection();
        s.cmdOK->hide();
        s.cmdCopyPolicy->hide();
        s.mnuEnquire->setEnabled(false);
        refusedTypeBox();
        return true;
    }
    if (gbMarineCertEnquiry) {
        s.cmdMarCert->show();
        s.cmdCopyPolicy->hide();
        s.cmdIssueDURLRequest->hide();
        s.mnuEnquire->setEnabled(false);
        s.cmdOK->hide();
    } else {
        if (type == u"L") {
            forms::MsgBox(GetMessageText(kMsgLapsed), forms::vbInformation, gstrAppTitle);
            return true;
        }
        // Narrows what the product check allowed: a type E row in "QS" mode is enabled above and
        // disabled again here.
        if (type != u"R" && type != u"N") s.cmdCopyPolicy->setEnabled(false);
        // No server answers the request yet: the button stays out of sight.
        s.cmdIssueDURLRequest->hide();
        const bool listed = !TrimBlanks(s.txtPolicyNo->text()).isEmpty();
        s.mnuEnquire->setEnabled(listed);
        s.cmdOK->setVisible(listed);
        if (listed) {
            // Maintenance rows (K) and the other types open opposite sets of items: K leaves the
            // five policy views disabled and enables only the maintenance one.
            const bool maintenance = type == u"K";
            for (const char* name : {"mnuGenInfo", "mnuRating", "mnuCommission", "mnuReinsurance", "mnuCoinsurance"})
                menuItem(s, name)->setEnabled(!maintenance);
            menuItem(s, "mnuPolicyMaintenance")->setEnabled(maintenance);
        }
    }
    // OK and Copy ask for this flag before they accept a row. Refused and lapsed rows have
    // returned by now, so they do not set it.
    s.bRowClicked = true;
    // Comes after the visibility set from gbRightNewBusiness, so that for these two access kinds
    // the button stays hidden whatever that right says.
    if (gstrUserAccessKind == u"CLIENTA" || gstrUserAccessKind == u"PRDA") s.cmdCopyPolicy->hide();
    return true;
}

bool grdPolicySelect_DblClick_Core(frmEnquiryPolicySelect& s, int col, int row) {
    if (row <= 0 || row > s.grdPolicySelect().MaxRows()) return true;
    // Run first because the later steps rely on it: OK requires bRowClicked, and the certificate
    // export reads the policy number from txtPolicyNo.
    grdPolicySelect_Click_Core(s, col, row);
    const QString type = TrimBlanks(enquiryPickCell(s, row, kColType));
    if (gbMarineCertEnquiry) return cmdMarCert_Click_Core(s);
    if (!oneOf(type, kEnquiryTypes)) {
        refusedTypeBox();
        return true;
    }
    return cmdOK_Click_Core(s);
}

bool grdPolicySelect_KeyPress_Core(frmEnquiryPolicySelect& s, qint16& keyAscii) {
    // Enter goes straight to OK without the click's checks, so it is answered with the pick-a-row
    // message until a row has been clicked.
    if (keyAscii == kKeyEnter) cmdOK_Click_Core(s);
    return true;
}

// Ctrl+D acts as a double-click on the current row.
bool grdPolicySelect_KeyDown_Core(frmEnquiryPolicySelect& s, qint16& keyCode, qint16 shift) {
    // The bit test also accepts Ctrl together with another modifier. Clearing keyCode marks the
    // key as handled, and the selected row is preferred to the current one.
    if (keyCode == kKeyD && (shift & kShiftCtrl)) {
        keyCode = 0;
        forms::Grid& grid = s.grdPolicySelect();
        return grdPolicySelect_DblClick_Core(s, 0, grid.SelStartRow() > 0 ? grid.SelStartRow() : grid.Row());
    }
    return true;
}

// Opens the selected row: maintenance display, document printing, endorsement screen or general
// information, tested in that order. Each early return restores the pointer itself, so a new exit
// must do the same.
bool cmdOK_Click_Core(frmEnquiryPolicySelect& s) {
    forms::Grid& grid = s.grdPolicySelect();
    const int row = grid.SelStartRow();
    if (row < 0) return true;
    forms::setMousePointer(forms::vbHourglass);
    // GetPolicyKey and lookUpRowWip read the current row, so the selected row is made current
    // before either runs.
    grid.setRow(row);
    grid.setCol(kColPolicy);
    if (grid.DataRowCnt() == 0) {
        enquiryPickDefaultPointer();
        return true;
    }
    if (row == 0 || !s.bRowClicked) {
        forms::MsgBox(GetMessageText(kMsgPickRow), forms::vbOKOnly);
        enquiryPickDefaultPointer();
        return true;
    }
    if (!GetPolicyKey(s)) {
        enquiryPickDefaultPointer();
        return true;
    }
    CheckMasterPolicyStatus();
    const QString type = TrimBlanks(enquiryPickCell(s, row, kColType));
    // Maintenance rows are shown without looking up a WIP, so this test has to stay ahead of the
    // lookup, which would end in its error box if none were found.
    if (type == u"K" && TrimBlanks(gstrAppMode) == u"QS") {
        ShowModalScreen(QStringLiteral("frmDispPolMaint"));
        RefreshMainMenuRights();
        enquiryPickDefaultPointer();
        return true;
    }
    if (!lookUpRowWip(s, glCertNo, glEndorNo)) {
        enquiryPickDefaultPointer();
        return true;
    }
    gstrRecordTypeCd = type.left(2);
    if (s.optChk_1->isChecked()) {
        enquiryPickDefaultPointer();
        ShowPrintDocSelect();
        enquiryPickDefaultPointer();
        return true;
    }
    // The reason column is compared with the word in the user's language. A type E row whose
    // reason is exactly that word opens the general information; with another reason it opens the
    // endorsement screen.
    const QString endorsement = TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QStringLiteral("Endorsement"), 0);
    if ((type == u"S" || type == u"E") && enquiryPickCell(s, row, kColReason) != endorsement) {
        gstrAppMode = QStringLiteral("QS");
        ShowModalScreen(QStringLiteral("frmPolicyEndorsement"));
    } else {
        gfrmGInfo.set(QStringLiteral("frmGInfoML"));
        if (QWidget* info = LoadScreen(QStringLiteral("frmGInfoML"))) {
            info->show();
            // The general information enables the enquiry again when it closes.
            s.setEnabled(false);
        }
    }
    enquiryPickDefaultPointer();
    return true;
}

// Selects the row under the mouse, applies the click's settings to it and then calls popMenu,
// which may be empty.
bool grdPolicySelect_RightClick_Core(frmEnquiryPolicySelect& s, int col, int row,
                                     const std::function<void()>& popMenu) {
    forms::Grid& grid = s.grdPolicySelect();
    if (grid.DataRowCnt() == 0 || row <= 0 || row > grid.MaxRows()) return true;
    grid.setRow(row);
    grid.setCol(col);
    if (!oneOf(TrimBlanks(enquiryPickCell(s, row, kColType)), kEnquiryTypes)) {
        refusedTypeBox();
        return true;
    }
    // The menu's items and the key it opens come from the one row under the mouse.
    grid.SetSelection(row, 0, row, grid.MaxCols());
    grdPolicySelect_Click_Core(s, col, row);
    // Set again because the click processes pending events, which may move the current row, and
    // the menu item will read its key from that row.
    grid.setRow(row);
    if (popMenu) popMenu();
    return true;
}

// Opens the view named by the menu item for the current row. The key and WIP are refreshed on each
// call; if either fails, its box has been shown and nothing opens. The views other than general
// information and maintenance load frmGInfoML first, and some frmNewRate after it. An unknown name
// opens nothing.
bool EnquireMenuItem_Click_Core(frmEnquiryPolicySelect& s, const QString& item) {
    // The views read the row's WIP as well as its key: an earlier OK's WIP would show another
    // transaction.
    if (!GetPolicyKey(s) || !lookUpRowWip(s, glCertNo, glEndorNo)) return true;
    if (item == u"mnuGenInfo") {
        gfrmGInfo.set(QStringLiteral("frmGInfoML"));
        showModeless("frmGInfoML");
    } else if (item == u"mnuRating") {
        loadFirst("frmGInfoML");
        showModeless("frmNewRate");
    } else if (item == u"mnuCommission") {
        loadFirst("frmGInfoML");
        showModeless("frmProducerCommDetail");
    } else if (item == u"mnuReinsurance") {
        loadFirst("frmGInfoML");
        qint16 mode = kReinsOnDemand;
        if (!ReinsMain(mode))
            forms::MsgBox(GetMessageText(kMsgReinsFailed), forms::vbCritical,
                          TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QStringLiteral("Reinsurance"), 0));
    } else if (item == u"mnuCoinsurance") {
        loadFirst("frmGInfoML");
        loadFirst("frmNewRate");
        showModeless("frmCoInsureDetail");
    } else if (item == u"mnuPremSummary") {
        loadFirst("frmGInfoML");
        loadFirst("frmNewRate");
        showModeless("frmPremiumSummary");
    } else if (item == u"mnuClaimsDetails") {
        loadFirst("frmGInfoML");
        showModeless("frmClmHistoryAndMovments");
    } else if (item == u"mnuPolicyMaintenance") {
        showModeless("frmDispPolMaint");
    }
    return true;
}

namespace {
// Renewal certificate numbers are digits kept zero-padded to 6; as text "9" would come after
// "000010", so two numbers are compared as numbers.
bool laterRenewal(const QString& latest, const QString& renewal) {
    bool latestIsNumber = false, renewalIsNumber = false;
    const qint64 a = latest.toLongLong(&latestIsNumber), b = renewal.toLongLong(&renewalIsNumber);
    // Equal numbers are not later. If either side is not a number the texts are compared, so
    // "000001" counts as later than a blank renewal, and two blanks do not.
    return latestIsNumber && renewalIsNumber ? a > b : latest > renewal;
}
}  // namespace

bool cmdIssueDURLRequest_Click_Core(frmEnquiryPolicySelect& s) {
    forms::Grid& grid = s.grdPolicySelect();
    // The cells below are read through the current row, so the selected row is made current first.
    grid.setRow(grid.SelStartRow());
    const QString policy = TrimBlanks(currentCell(s, kColPolicy));
    const QString renewal = TrimBlanks(currentCell(s, kColRenewal));
    const QString type = TrimBlanks(currentCell(s, kColType));
    const QString inception = TrimBlanks(currentCell(s, kColInception));
    qint32 certificate = 0, endorsement = 0;
    if (!rowNumbers(s, &certificate, &endorsement)) return true;
    try {
        // The first row's column 1 of the check just sent; nullopt when it gave no row.
        const auto firstAnswer = [](bool sent) -> std::optional<QString> {
            // Takes only the first row and flushes the rest, which frees the shared connection for
            // the second check. A request that was not sent has nothing to read.
            if (!sent) return std::nullopt;
            std::optional<QString> answer;
            if (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) answer = TrimBlanks(SqlData(giDBConn, 1));
            SQL_FlushResults(giDBConn);
            return answer;
        };
        const auto allowed = firstAnswer(ValidateDurlRequest(1, policy, certificate, renewal, endorsement));
        // Only an answer other than "Z" refuses the request; when no row came back the next check
        // still runs.
        if (allowed && *allowed != u"Z") {
            forms::MsgBox(GetMessageText(kMsgDurlRefused), forms::vbInformation);
            return true;
        }
        const auto latest = firstAnswer(ValidateDurlRequest(0, policy, certificate, renewal, endorsement));
        // The second check returns the latest renewal number. With "000003" as the latest, a row
        // of renewal "000002" is refused and one of "000003" goes on.
        if (latest && laterRenewal(*latest, renewal)) {
            forms::MsgBox(GetMessageText(kMsgDurlNotLatest), forms::vbInformation);
            return true;
        }
        IssueDurlRequest(policy, certificate, renewal, endorsement, type, inception, false);
    } catch (const RuntimeError& e) {
        forms::MsgBox(QString::number(e.number()) + u'\n' + e.description(), forms::vbCritical);
    } catch (const std::exception& e) {
        forms::MsgBox(QStringLiteral("51\n") + QString::fromLocal8Bit(e.what()), forms::vbCritical);
    }
    return true;
}

bool cmdMarCert_Click_Core(frmEnquiryPolicySelect& s) {
    const QString policy = TrimBlanks(s.txtPolicyNo->text());
    // Six characters are the longest number accepted. For a longer one the message ends with a 0
    // and its first five characters: "1234567" shows 012345.
    if (policy.size() > 6) {
        forms::MsgBox(GetMessageText(kMsgExportNumberTooLong) + QStringLiteral(" 0") + policy.left(5), forms::vbCritical,
                      gstrAppTitle);
        return true;
    }
    // The export works on the selected-policy key: the row picked, not an earlier pick's.
    forms::Grid& grid = s.grdPolicySelect();
    if (grid.SelStartRow() > 0) grid.setRow(grid.SelStartRow());
    // With a row in hand, its key must be stored before the export opens; an unreadable row stops
    // here after its box. Without a row the globals are left as they are.
    if (grid.Row() > 0 && !GetPolicyKey(s)) return true;
    ShowModalScreen(QStringLiteral("frmExportCert"));
    return true;
}

}  // namespace EnquiryPolicySelect_cr
}  // namespace koru
