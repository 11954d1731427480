/*
 * Hands the policy in work to the reinsurance component. Values held in globals are joined into
 * one field text, and the component is called with the two RI connections and that text. ReinsMain
 * rebuilds the text before it looks at the mode, while a delete notice builds a shorter text of
 * its own. Both texts take the user group from a query on giSqlConn, so that connection must be
 * free for a new command. A RuntimeError ends in a message box here, and the caller then gets
 * false from ReinsMain or 0 from the delete notice.
 */
#include "worksheet/reins.h"

#include "common/db/riconnect.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/ratinginval.h"
#include "common/text/fixedtext.h"
#include "common/text/numtext.h"
#include "common/ui/hourglass.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"
#include "platform/language/language.h"
#include "worksheet/ratingscreen.h"

#include <QPushButton>
#include <QStringList>
#include <QWidget>


namespace koru {

namespace {

// A text of the language library, or its default when the library has none.
QString languageText(const QString& text, int number) {
    // The library is asked for the text joined with its number, as in "- SQL ERROR -| 13". A
    // result of zero or less gives back the bare default, without the number.
    QString buffer;
    if (language::fncGLoadString(text + QStringLiteral("| ") + QString::number(number), buffer) > 0) return buffer;
    return text;
}

void showRuntimeError(const RuntimeError& e, const char* routine) {
    forms::MsgBox(e.description() + QStringLiteral("--") + QString::number(e.number()), forms::vbCritical,
                  gstrDBAppName + QStringLiteral(": ") + QString::fromLatin1(routine));
}

// Quotes are escaped before the enclosing pair is added; the other way round the literal's own
// delimiters would be escaped too.
QString literal(const QString& value) { return u'\'' + SQL_EscapeQuotes(value) + u'\''; }

// The window that owns the rating screen's window: 0 when there is none.
qint32 ownerWindow() {
    // internalWinId does not create a native window, so an owner that has none yet also gives 0.
    RatingScreen* screen = ratingScreen();
    QWidget* form = screen ? screen->ratingForm() : nullptr;
    QWidget* owner = form ? form->parentWidget() : nullptr;
    if (owner) owner = owner->window();
    return owner ? qint32(owner->internalWinId()) : 0;
}

// Null when no rating screen is there or the screen has no such button, so callers test it before
// use.
QPushButton* ratingButton(const char* name) {
    RatingScreen* screen = ratingScreen();
    return screen ? screen->ratingButton(QString::fromLatin1(name)) : nullptr;
}

void enableReinsurance(bool enabled) { EnableRateButton(QStringLiteral("cmdReins"), 6, enabled); }

}  // namespace

QString fncGetUserGroup() {
    QString group;
    try {
        SqlFreeBuf(giSqlConn);
        const QString query = QStringLiteral("SELECT USER_GROUP_CD FROM TSECURTY WHERE REF_GROUP_CD = ") +
                              literal(gstrRightsRefGroup) + QStringLiteral(" AND USERID_CD = ") + literal(gstrLoginID);
        int results = SQL_Select(giSqlConn, query);
        if (results != dbclient::SUCCEED) {
            // What is left of the failed query is cancelled so that it does not block the next
            // command; a closed connection has nothing to cancel.
            if (SqlIsOpen(giSqlConn)) SqlCancel(giSqlConn);
            forms::MsgBox(languageText(QStringLiteral("Error retrieving security details from tsecurty!"), 2800),
                          forms::vbCritical, languageText(QStringLiteral("- SQL ERROR -"), 13));
            return QString();
        }
        // Reads through the rows of one result set after another, so that nothing stays pending on
        // the connection. With several rows the last one wins; with none the group stays blank.
        for (; results == dbclient::SUCCEED; results = SqlResults(giSqlConn))
            while (SqlNextRow(giSqlConn) == dbclient::REG_ROW) group = SqlData(giSqlConn, 1).trimmed();
    } catch (const RuntimeError& e) {
        showRuntimeError(e, "fncGetUserGroup");
    }
    return group;
}

void SetReinsParamString() {
    try {
        // The values go without labels, so their order and number carry the meaning. A value with
        // nothing to say, like the password, still keeps its place.
        gstrReinsParams = gateways::JoinReinsuranceFields({
            gstrKoruServer,
            gstrMainServer,
            gstrMainUser,
            QString(),  // the password: the component works on the connections it is handed
            gstrMainDatabase,
            fncGetUserGroup(),
            gstrDBAppName,
            gstrPolicyIssOffCd,
            gstrRefGroupCd,
            FixedWidth(gstrRefNo, 10),
            FixedWidth(gstrWipIterNo, 2),
            FixedWidth(gstrPolicyNo, 10),
            QString::number(glEndorNo),
            FixedWidth(gstrRenewalCertNo, 6),
            QString::number(glCertNo),
            LanguageIdLiteral(),
            gstrAppMode,
            gstrProductCd,
            gvProdEffDt,
            gstrLabelFilename,
            FixedWidth(gstrSrcSysID, 2),
            FixedWidth(gstrRecordTypeCd, 2),
            gstrIssCompCd,
        });
    } catch (const RuntimeError& e) {
        showRuntimeError(e, "SetReinsParamString");
    }
}

bool ReinsMain(qint16& mode) {
    try {
        clsHourGlass hourglass;
        const std::shared_ptr<gateways::Reinsurance> component = gateways::CreateReinsurance();
        SetReinsParamString();
        const QString appMode = gstrAppMode.trimmed().toUpper();
        // The owner window differs by mode; the connections and the parameter text are the same in
        // each call, so the text must be built before this runs.
        const auto process = [&](qint16 callMode, qint32 owner) {
            return component->ProcessReinsurance(gobjRIServerConnection, gobjRIMainConnection, callMode, owner,
                                                 gstrReinsParams);
        };
        switch (mode) {
            case kReinsAfterRating: {
                // The Reinsurance step follows a rating that left cmdOK enabled. isEnabledTo looks
                // at the button and its parents below the window, so a window disabled as a whole
                // does not count.
                QPushButton* next = ratingButton("cmdOK");
                // The button's own state: the hourglass above disables the whole rating screen
                // when it is the active window.
                if (!next || !next->isEnabledTo(next->window())) {
                    enableReinsurance(false);
                    return false;
                }
                // In these two modes the component is not run after rating; true keeps the callers
                // from showing their message.
                if (appMode == u"IS" || appMode == u"XS") {
                    if (QPushButton* reins = ratingButton("cmdReins")) reins->setEnabled(false);
                    return true;
                }
                const qint16 answer = process(kReinsAfterRating, ownerWindow());
                // Answer 0 leaves the button enabled and returns false, 1 disables it again and
                // returns true, and another value such as 2 leaves it enabled and returns true.
                enableReinsurance(true);
                if (answer == 1) enableReinsurance(false);
                return answer != 0;
            }
            case kReinsOnDemand:
                // Record type X in mode QS counts as done without a call.
                if (appMode == u"QS" && gstrRecordTypeCd.trimmed().toUpper() == u"X") return true;
                return process(kReinsOnDemand, ownerWindow()) != 0;
            case kReinsLeaving:
                // QS and XS may leave without a call, IS gets false without one, and the other
                // modes ask the component, with 0 for the owner window.
                if (appMode == u"QS" || appMode == u"XS") return true;
                if (appMode == u"IS") return false;
                return process(kReinsLeaving, 0) != 0;
            default: return false;
        }
    } catch (const RuntimeError& e) {
        showRuntimeError(e, "Sub ReinsMain:");
    }
    // Reached after a caught error, since each case above returns by itself.
    return false;
}

// The row is named by its four numbers and the level. The result is 0 in every case, even after
// the error box, so it tells the caller nothing of how the component answered.
qint16 GridDeleteSyncReins(qint32 locNo, qint32 sectNo, qint32 riskNo, qint32 covNo, const QString& level) {
    try {
        const std::shared_ptr<gateways::Reinsurance> component = gateways::CreateReinsurance();
        gstrReinsDeleteParams = gateways::JoinReinsuranceFields({
            gstrMainServer,
            gstrMainUser,
            QString(),  // no password, as in the main call
            gstrMainDatabase,
            fncGetUserGroup(),
            gstrDBAppName,
            FixedWidth(gstrRefNo, 10),
            FixedWidth(gstrWipIterNo, 2),
            QString::number(locNo),
            QString::number(sectNo),
            QString::number(riskNo),
            QString::number(covNo),
            level,
            gstrAppMode,
        });
        component->ProcessReinsuranceDelete(gobjRIServerConnection, gobjRIMainConnection, 4, 0,
                                            gstrReinsDeleteParams);
    } catch (const RuntimeError& e) {
        showRuntimeError(e, "GridDeleteSyncReins");
    }
    return 0;
}

}  // namespace koru
