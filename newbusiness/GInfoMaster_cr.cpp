/*
 * Links a policy to its master and starts the mid-term transaction of a linked policy. A choice in
 * the links list sets gstrMasterLinkType and gstrMasterLinkMode, and the button later reads that
 * mode to choose between opening the link dialog and only checking the type. The mid-term start
 * reads the next endorsement, registers the process, then waits for its WIP. State passes between
 * these steps through globals, so their order matters, and a true return does not mean that the
 * work succeeded.
 */
#include "newbusiness/GInfoMaster_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/clntsvr.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/open_screen.h"
#include "newbusiness/GInfoLoad_cr.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/ginfo_screen.h"
#include "newbusiness/policy_records.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "shell/rights.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace koru::GInfoML_cr {

namespace {

QString gInfoMasterLabel(const char* english) {
    return TranslateLabel(QString::fromLatin1(english));
}

void critical(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbCritical, gstrAppTitle); }

// The button and its box go together; lblMasterPolicy is not touched here and has to be shown
// separately.
void showLink(GInfoScreen& s, bool shown) {
    s.cmdMasterPolicy->setVisible(shown);
    s.txtMasterPolicy->setVisible(shown);
}

// Esc anywhere while the wait runs stops it.
class EscapeStops : public QObject {
public:
    // The filter sits on the application, so it sees the key whichever control has the focus. Only
    // a reference is kept: the flag must outlive this object, which is why the caller declares
    // stop before escape.
    explicit EscapeStops(bool& stop) : stop_(stop) { qApp->installEventFilter(this); }
    ~EscapeStops() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            stop_ = true;
        }
        // The key is noted but not consumed, so it still reaches the control it was meant for.
        return false;
    }

private:
    bool& stop_;
};

// The first row of the policy's next-endorsement read: endorsement number and renewal
// certificate into their globals; the next-endorsement date back (empty when none came).
QString readNextEndorsement() {
    QString nextDate;
    const QString text = QStringLiteral("exec cl_cr_get_edsn ") + SQL_FormatValue(gstrPolicyIssOffCd, 1) + u',' +
                         SQL_FormatValue(gstrPolicyNo, 1) + u',' + QString::number(glCertNo);
    // A failed select skips the fetch. Without a row, glEndorNo and gstrRenewalCertNo keep their
    // earlier values and only the returned date is empty.
    if (SQL_Select(giDBConn, text) == dbclient::SUCCEED && SqlNextRow(giDBConn) == dbclient::REG_ROW) {
        glEndorNo = ValInt32(TrimBlanks(SqlData(giDBConn, 1)));
        // The certificate is held at exactly six characters: "123" gets three trailing blanks,
        // "12345678" is cut to "123456".
        gstrRenewalCertNo = SqlData(giDBConn, 2).left(6).leftJustified(6);
        nextDate = FormatServerDate(SqlData(giDBConn, 3));
    }
    SQL_FlushResults(giDBConn);
    return nextDate;
}

}  // namespace

bool frmGInfoML_cmbLinks_Change_Core(GInfoScreen& s) {
    // The load shows a loaded link with its own screen-state steps; a master run's copied WIP
    // would otherwise lose the master's number to the copy's own link type.
    if (s.m_bLoading) return true;
    // Positions 0 to 5 are link types (LinkTypeCodes); 6 is the loss-history marker.
    const int position = forms::ListIndex(s.cmbLinks);
    // With nothing selected the position is -1 and neither branch runs, so the tests further down
    // work with the link type already held.
    if (position >= 0 && position <= 5) {
        gstrMasterLinkType = LinkTypeCodes().value(position);
        if (position == 0) gstrMasterPolicyNo.clear();
        // The positions follow the codes: 2 is U, 3 is E and 5 is P. The entries M and S, at 1 and
        // 4, set no option.
        if (position == 2) forms::setValue(s.optAdmin[1], 1);
        if (position == 3) forms::setValue(s.optExcess, 1);
        if (position == 5) forms::setValue(s.optPrimary, 1);
        // An underlyer is taken on: never "Non-Admin".
        s.optAdmin[0]->setEnabled(position != 2);
    } else if (position == 6) {
        // gstrMasterLinkType is left alone here, so what follows still acts on the type chosen
        // before.
        gstrLinkTypeLoaded = QStringLiteral("Z");
    }

    // Outside new business a link only ends the link mode.
    const QString type = TrimBlanks(gstrMasterLinkType);
    const bool newBusiness = gstrAppMode == u"NS";
    if (type == u"U" || type == u"E") {
        // The mode is blanked before the mode test, so outside new business it ends blank and the
        // button can only check. In new business it becomes L below, which lets the button open
        // the dialog.
        gstrMasterLinkMode = QStringLiteral(" ");
        if (!newBusiness) return true;
        forms::setCaption(s.cmdMasterPolicy, gInfoMasterLabel("Link"));
        showLink(s, true);
        gstrMasterLinkMode = QStringLiteral("L");
    } else if (type == u"M" || type == u"S" || type == u"P") {
        gstrMasterLinkMode = QStringLiteral(" ");
        if (!newBusiness) return true;
        showLink(s, false);
        // A master number kept from an earlier U or E choice must not stay with a type that has no
        // master link here.
        gstrMasterPolicyNo = QStringLiteral(" ");
        s.txtMasterPolicy->setText(QStringLiteral(" "));
    }
    // Types U and E get this far only in new business. If a master number is already known, the
    // caption "Link" just set is replaced by "Underlyers" or "Links", while the mode stays L.
    if (!TrimBlanks(gstrMasterPolicyNo).isEmpty() && (type == u"U" || type == u"E")) {
        forms::setCaption(s.cmdMasterPolicy, gInfoMasterLabel(type == u"U" ? "Underlyers" : "Links"));
        s.txtMasterPolicy->setText(gstrMasterPolicyNo);
        showLink(s, true);
        s.lblMasterPolicy->setVisible(true);
    }
    if (type.isEmpty()) showLink(s, false);
    return true;
}

bool frmGInfoML_cmdMasterPolicy_Click_Core(GInfoScreen& s, QString& m_strMasterPolicyFg,
                                           QString& m_strMasterPolicyNo) {
    // During a master run the button only checks.
    if (gstrMasterRunFg == u"1") gstrMasterLinkMode = QStringLiteral("Q");
    if (gstrMasterLinkMode != u"L") {
        static const QStringList linked = {QStringLiteral("M"), QStringLiteral("P"), QStringLiteral("U"),
                                           QStringLiteral("E"), QStringLiteral("S")};
        // A blank type or Z is not in the list and brings the message; the mode is blanked either
        // way.
        if (!linked.contains(TrimBlanks(gstrMasterLinkType))) critical(1772);
        gstrMasterLinkMode = QStringLiteral(" ");
        return true;
    }
    // The screen's own number goes to the global that is read back after the dialog; a blank one
    // leaves the global as it is.
    if (!TrimBlanks(m_strMasterPolicyNo).isEmpty()) gstrMasterPolicyNo = m_strMasterPolicyNo;
    const int answer = forms::ShowModal(LoadScreen(gfrmMasterPolicyLink, QStringLiteral("frmMasterPolicyLink")));
    // The box and the screen's number follow the global after a cancelled dialog too; only the
    // flag depends on the answer.
    s.txtMasterPolicy->setText(gstrMasterPolicyNo);
    m_strMasterPolicyNo = gstrMasterPolicyNo;
    // A cancelled dialog linked nothing.
    if (answer == QDialog::Accepted) m_strMasterPolicyFg = QStringLiteral("Y");
    return true;
}

bool frmGInfoML_optPrimaryExcess_Click_Core(GInfoScreen& s) {
    // With neither option checked the layer is P.
    gstrPrimaryExcess = s.optExcess->isChecked() ? QStringLiteral("E") : QStringLiteral("P");
    return true;
}

bool frmGInfoML_MasterPolicyM2W_Core(GInfoScreen& s) {
    // Read first, because it also sets the endorsement number and renewal certificate globals that
    // should be in place before the registration.
    const QString nextEndorsement = readNextEndorsement();
    gstrProcessFlag.clear();

    // A cancellation may not reach past the day before the next endorsement: the request is
    // registered with that day and the chosen date is put back afterwards.
    const QString chosenEffDt = gstrTransEffDt;
    bool moved = false;
    if (gstrAppMode == u"XS") {
        const auto next = ParseDateText(nextEndorsement);
        const auto chosen = ParseDateText(gstrTransEffDt);
        // If either date cannot be read, the chosen date stands. With the next endorsement on 15
        // March, a cancellation chosen for 20 March is registered with 14 March, while one chosen
        // for 14 March is not moved.
        if (next && chosen) {
            const QDate dayBefore = next->date().addDays(-1);
            if (chosen->date() > dayBefore) {
                const QString dayText = DateToText(dayBefore);
                forms::MsgBox(GetMessageText(2606) + u' ' + gstrTransEffDt + u' ' + GetMessageText(2607) + u' ' +
                                  TrimBlanks(gstrPolicyNo) + GetMessageText(2608) + dayText,
                              forms::vbInformation);
                // Changed only after the message is built, since the message names the chosen date
                // as well as the new one.
                gstrTransEffDt = dayText;
                moved = true;
            }
        }
    }

    const bool registered = RegisterClientServerProcess(gstrAppMode);
    if (!registered) critical(269);
    // Put back before the result is looked at, so a refused registration restores the date too.
    if (moved) gstrTransEffDt = chosenEffDt;

    // Nothing was registered: there is no request to wait for.
    if (registered) {
        bool stop = false;
        const EscapeStops escape(stop);
        QString failure;
        // Only a failed request closes the screen; after other outcomes the screen stays open with
        // the arrow pointer.
        if (WaitForWipRequest(stop, failure) == WipRequestOutcome::Failed) {
            forms::setMousePointer(forms::vbArrow);
            forms::MsgBox(failure, forms::vbCritical, gstrAppTitle);
            RefreshMainMenuRights();
            // Unloading by code is not the window's close button, for which the query-unload core
            // would run the Cancel chain.
            forms::Unload(s.widget(), forms::vbFormCode);
            return true;
        }
    }
    forms::setMousePointer(forms::vbArrow);
    return true;
}

bool frmGInfoML_WipExists_Core(GInfoScreen&, bool& result) {
    result = WipHasWorksheetRows();
    return true;
}

}  // namespace koru::GInfoML_cr
