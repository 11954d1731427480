#include "app/services.h"

#include "clients/client_load.h"
#include "clients/client_save.h"
#include "common/services/ospbroker.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/mandatory.h"
#include "shell/submission_import.h"
#include "worksheet/gridadd.h"
#include "worksheet/griddelete.h"
#include "worksheet/reins.h"
#include "worksheet/statstables.h"

namespace koru {

void installProgramServices() {
    GridAddServiceHooks().nextOSPObjectNumber = OSPNextObjectNumber;
    InstallMandatoryRoutines();
    GridDeleteNeighbours().deleteSyncReins = GridDeleteSyncReins;
    InstallStatTableNeighbours();
    SubmissionImportServices& import = SubmissionImportHooks();
    import.clearClientRecord = ClearClientRecord;
    import.loadClientRecord = LoadClientRecord;
    import.insertClientRecord = InsertClientRecord;
    import.initFromSubmission = [](QWidget* generalInfo, const clsOrvaneSubmission& submission) {
        if (auto* screen = qobject_cast<frmGInfoML*>(generalInfo)) screen->InitFromOrvane(submission);
    };
}

}  // namespace koru
