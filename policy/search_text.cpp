/*
 * Turns the filled search criteria into the text of one procedure call and sends nothing itself.
 * The number comes from the screen's boxes, while client and producer come from the global
 * records, so those must hold the current pick before the call. In both modes the first match
 * wins: number, then client with producer, then client, then producer. Arguments go by position,
 * which makes their order in each list part of the contract with the procedure.
 */
#include "policy/search_text.h"

#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/producer_record.h"
#include "common/text/fixedtext.h"
#include "common/text/numtext.h"

#include <QStringList>

namespace koru {

namespace {

// The value between apostrophes as it is: a blank one gives the empty literal.
QString quoted(const QString& value) { return u'\'' + SQL_EscapeQuotes(value) + u'\''; }
QString quotedTrimmed(const QString& value) { return quoted(TrimBlanks(value)); }
// A value of blanks alone counts as not given, so it can't choose a branch below.
bool filled(const QString& value) { return !TrimBlanks(value).isEmpty(); }

// A negative count takes all arguments; otherwise just the first count of them go, and count must
// not exceed the list's size.
QString command(const QString& head, const QStringList& args, qsizetype count = -1) {
    return head + (count < 0 ? args : args.first(count)).join(QStringLiteral(", "));
}

}  // namespace

QString CreatePolicySearchSQL(const PolicySearchBoxes& boxes, const QString& mode, bool policyMode) {
    const QString& number = boxes.number;
    const QString& user = boxes.user;
    // Goes out as a plain number without apostrophes, so no other text from the box can reach the
    // command.
    const QString certificate = QString::number(ValInt32(boxes.certificate));
    const QString client = gClientRecord.ClientId;
    const QString producer = gProducerMain.ProducerCd;
    const QString office = gstrPolicyIssOffCd;
    const QString group = gstrRefGroupCd;
    const QString source = quoted(FixedWidth(gstrSrcSysID, 2));
    const QString wipCode = quoted(FixedWidth(gstrWipSelectCd, 2));
    const QString listLanguage = QString::number(GetListLanguageId());
    const QString loginLanguage = LanguageIdLiteral();
    const bool outOfSequence = mode == u"OS";

    if (policyMode) {
        // A number outranks client and producer, which are then not sent at all.
        if (filled(number)) {
            // Mode OS sends only the first four: office, number, mode and user. A new argument
            // must go behind them, or the shorter call shifts.
            const QStringList args{quoted(office), SqlText(number), quotedTrimmed(mode), quotedTrimmed(user), listLanguage,
                                   certificate,    source,       SqlText(group)};
            return outOfSequence ? command("Execute cl_cr_polsel_policy ", args, 4)
                                 : command("EXECUTE CL_CHN_SELECT_POLICY ", args);
        }
        // Must be tested before client alone, which would otherwise catch this case and drop the
        // producer.
        if (filled(client) && filled(producer)) {
            const QStringList args{
                quotedTrimmed(group), quotedTrimmed(office), quotedTrimmed(client), quotedTrimmed(producer),
                quotedTrimmed(user),  quotedTrimmed(mode),   listLanguage,          source};
            return outOfSequence ? command("Execute cl_cr_polsel_client_producer ", args, 6)
                                 : command("EXECUTE CL_CHN_SELECT_CLIENT_PRODUCER ", args);
        }
        // Here mode OS cuts after the fifth argument, the mode, leaving out list language and
        // source.
        if (filled(client)) {
            const QStringList args{quotedTrimmed(client), quoted(office), quoted(group), quoted(user),
                                   quoted(mode),          listLanguage,   source};
            return outOfSequence ? command("Execute cl_cr_polsel_policy_client ", args, 5)
                                 : command("EXECUTE CL_CHN_SELECT_POLICY_CLIENT ", args);
        }
        if (filled(producer)) {
            const QStringList args{quotedTrimmed(producer),
                                   quoted(mode),
                                   quoted(group),
                                   quoted(office),
                                   quoted(user),
                                   listLanguage,
                                   source,
                                   loginLanguage};
            return outOfSequence ? command("Execute cl_cr_polsel_policy_producer ", args, 5)
                                 : command("EXECUTE CL_CHN_SELECT_POLICY_PRODUCER ", args);
        }
        // Without a criterion there is no command to send, so the caller has to test for empty
        // text.
        return QString();
    }
    if (filled(number))
        return command("EXECUTE CL_CHN_SELECT_WIP  ",
                       {SqlText(number), quotedTrimmed(user), quoted(group), listLanguage, source});
    if (filled(client) && filled(producer))
        return command("EXECUTE CL_CHN_SELECT_WIP_CLIENT_PROD ",
                       {quoted(group), quoted(office), quotedTrimmed(client), quotedTrimmed(producer), SqlText(user),
                        wipCode, source, loginLanguage});
    if (filled(client))
        return command("EXECUTE CL_CHN_SELECT_WIP_CLIENT ",
                       {quotedTrimmed(client), quotedTrimmed(office), SqlText(user), wipCode, source, loginLanguage});
    // The client is blank whenever this is reached, as a filled one was taken above; its place
    // still has to be kept for the arguments behind it.
    if (filled(producer))
        return command("EXECUTE CL_CHN_SELECT_WIP_PRODUCER ",
                       {quotedTrimmed(group), quotedTrimmed(office), quotedTrimmed(producer), SqlText(user),
                        quotedTrimmed(client), wipCode, source, loginLanguage});
    // Unlike policy mode, no criterion is a valid search here and lists by user.
    return command("EXECUTE CL_CHN_SELECT_ALL_WIP  ", {quoted(user), wipCode, source, loginLanguage, SqlText(group)});
}

}  // namespace koru
