// A reprint of an archived document recorded against its print job (tpoldoc), the users a
// printer setting can be kept for, and the update of one user's setting of one document
// (tdocprtset).

#include "database/procedures/procedures.h"

#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include <QDateTime>

namespace koru::procedures {

using engine::Arg;
using engine::Param;
using engine::ProcContext;

namespace {

constexpr qint32 kNoReprintJob = 22620;     // no archived job of the login's office
constexpr qint32 kNoReprintReason = 22621;  // a reprint without a reason
constexpr qint32 kOtherLogin = 22622;       // recorded or changed under a login other than the caller's
constexpr qint32 kNoSetting = 22623;        // no setting of the user for the document
constexpr qint32 kBadDeferText = 22624;     // the deferral is neither Yes nor No
constexpr qint32 kLongPrinterName = 22625;  // longer than the column keeps
constexpr qint32 kOtherSetting = 22626;     // another user's setting, or the defaults, by a user

constexpr int kPrinterNameWidth = 100;

// The caller's own ids: the login and, when it has a profile, its user id.
bool isCaller(ProcContext& ctx, const QString& user) {
    if (user.compare(ctx.loginName(), Qt::CaseInsensitive) == 0) return true;
    return ctx.caller().profile && user.compare(ctx.caller().userId.trimmed(), Qt::CaseInsensitive) == 0;
}

// (user, reason, job number): the reprint of the job by the user, stamped by the server. A user
// records reprints only under their own login, of jobs of their own office.
void updateTpoldoc(ProcContext& ctx) {
    const QString user = ctx.trimmed(0);
    const qint64 job = ctx.integer(2).value_or(0);
    // The screen sends a reason of blanks as one blank; only no reason at all is refused.
    const QString given = ctx.text(1);
    if (given.isEmpty()) {
        refuseCall(ctx, kNoReprintReason, QStringLiteral("A reprint needs a reason."));
        return;
    }
    const QString reason = given.trimmed().isEmpty() ? QStringLiteral(" ") : given.trimmed().left(255);
    if (!ctx.isAdministrator() && !isCaller(ctx, user)) {
        refuseCall(ctx, kOtherLogin, QStringLiteral("A reprint is recorded under the caller's own login, not %1.").arg(user));
        return;
    }
    const QString own = ctx.isAdministrator() ? QString() : ctx.caller().office.trimmed();
    const int changed = ctx.store().exec(
        QStringLiteral("UPDATE tpoldoc SET reprint_userid_cd = ?, reprint_reason_txt = ?, reprint_timestamp = ? "
                       "WHERE job_no = ? AND (? = '' OR UPPER(policy_iss_off_cd) = UPPER(?))"),
        {user.left(30), reason, engine::nowIsoText(), job, own, own});
    if (changed != 1) {
        refuseCall(ctx, kNoReprintJob, QStringLiteral("Print job %1 is not archived for office %2.").arg(job).arg(own));
        return;
    }
    ctx.setReturnStatus(0);
}

// () -> the user ids of the caller's reference group, as user maintenance lists them.
void selectUser(ProcContext& ctx) { selectUsersOfGroup(ctx, ctx.caller().refGroup.trimmed()); }

// (user, document number, printer name, Yes or No, changed by, source system): the user's
// setting of the document. A user changes only their own; the administrator any, "ALL USER" too.
void updateDeferPrinting(ProcContext& ctx) {
    const QString user = ctx.trimmed(0), document = ctx.trimmed(1), printer = ctx.trimmed(2);
    const QString defer = ctx.trimmed(3).toUpper(), changedBy = ctx.trimmed(4);
    const bool admin = ctx.isAdministrator();
    if (!admin && (!isCaller(ctx, user) || !isCaller(ctx, changedBy))) {
        refuseCall(ctx, kOtherSetting,
                   QStringLiteral("The settings of user %1 are not yours to change.").arg(user));
        return;
    }
    QString flag;
    if (defer == u"YES" || defer == u"Y") flag = QStringLiteral("Y");
    else if (defer == u"NO" || defer == u"N" || defer.isEmpty()) flag = QStringLiteral("N");
    else {
        refuseCall(ctx, kBadDeferText, QStringLiteral("Defer printing is Yes or No, not '%1'.").arg(ctx.trimmed(3)));
        return;
    }
    if (printer.size() > kPrinterNameWidth) {
        refuseCall(ctx, kLongPrinterName,
                   QStringLiteral("A printer name has at most %1 characters.").arg(kPrinterNameWidth));
        return;
    }
    const int changed = ctx.store().exec(
        QStringLiteral("UPDATE tdocprtset SET printer_name = ?, defer_fg = ?, changed_by = ?, changed_dt = ? "
                       "WHERE UPPER(user_id_cd) = UPPER(?) AND document_cd = ?"),
        {printer, flag, (changedBy.isEmpty() ? ctx.loginName() : changedBy).left(30), engine::nowIsoText(), user, document});
    if (changed != 1) {
        refuseCall(ctx, kNoSetting, QStringLiteral("User %1 has no setting for document %2.").arg(user, document));
        return;
    }
    ctx.setReturnStatus(0);
}

}  // namespace

void registerDocPrintingProcedures(engine::Catalogue& catalogue) {
    using engine::Access;
    catalogue.add("cl_cr_update_tpoldoc", updateTpoldoc,
                  {"@userid_cd", "@reprint_reason_txt", {"@job_no", Arg::Integer}});
    catalogue.add("koru_cr_select_user", selectUser, {}, Access::ReadsOnly);
    catalogue.add("koru_ml_UpdateDeferPrinting", updateDeferPrinting,
                  {"@userid_cd", "@document_cd", "@printer_name", "@defer_txt", "@changed_by", "@source_cd"});
}

}  // namespace koru::procedures
