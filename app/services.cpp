/*
 * Connects hooks and sources that other libraries call to functions of the broker, worksheet,
 * client and new business code. The lambdas do no work at installation: they run when a library
 * calls its hook, and read shared globals such as the current grid row as they stand then.
 */
#include "app/services.h"

#include "clients/client_load.h"
#include "clients/client_save.h"
#include "common/services/ospbroker.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/frmSubmission.h"
#include "newbusiness/mandatory.h"
#include "platform/gateways/gateways.h"
#include "policy/selection/selection_ok.h"
#include "shell/submission_import.h"
#include "worksheet/gridadd.h"
#include "worksheet/griddelete.h"
#include "worksheet/gridrow.h"
#include "worksheet/reins.h"
#include "worksheet/statstables.h"

namespace koru {

void installProgramServices() {
    GridAddServiceHooks().nextOSPObjectNumber = OSPNextObjectNumber;
    SetOSPPickListSource([](const QString& level, const QVector<OSPPick>& candidates, const QStringList& codes) {
        const GridRow& row = gGridRow;
        // The codes are padded with zeros to fixed widths: a SectCd of 7 becomes "07" and a RiskCd
        // of 123 becomes "00123". A longer code is left whole, not cut.
        const gateways::OSPLevelKey key{row.LocNo, QString::number(row.SectCd).rightJustified(2, u'0'), row.SectNo,
                                        QString::number(row.RiskCd).rightJustified(5, u'0'), row.RiskNo,
                                        QString::number(row.CovCd).rightJustified(5, u'0'), row.CovNo};
        return OSPBrokerPickList(key, level, candidates, codes);
    });
    setOSPModeSeam([](const QString& wip, const QString& iteration) { return int(OSPModeOfWip(wip, iteration)); });
    InstallMandatoryRoutines();
    GridDeleteNeighbours().deleteSyncReins = GridDeleteSyncReins;
    InstallStatTableNeighbours();
    // A reference, so the assignments below reach the shared hooks; a copy would be lost on
    // return.
    SubmissionImportServices& import = SubmissionImportHooks();
    import.clearClientRecord = ClearClientRecord;
    import.loadClientRecord = LoadClientRecord;
    import.insertClientRecord = InsertClientRecord;
    // Keeps only the date of the parsed text; text that does not parse gives no date.
    gateways::SetSubmissionDateReader([](const QString& text) -> std::optional<QDate> {
        const std::optional<QDateTime> d = ParseDateText(text);
        return d ? std::optional<QDate>(d->date()) : std::nullopt;
    });
    import.pickSubmission = [] {
        frmSubmission screen;
        return screen.Display(gobjMessage, gobjLabel, gobjOrvaneConnection.get(), QString());
    };
    import.initFromSubmission = [](QWidget* generalInfo, const clsOrvaneSubmission& submission) {
        // The cast gives null for any other widget, and nothing is then filled in.
        if (auto* screen = qobject_cast<frmGInfoML*>(generalInfo)) screen->InitFromOrvane(submission);
    };
}

}  // namespace koru
