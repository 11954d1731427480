/*
 * Ties the fleet list, mode options and buttons to the AutoLoc_cr cores, with the command wiring
 * shared through auto_locations. Three list signals lead to one picking core, and mstrLocNo tells
 * whether a click still has a fleet to pick.
 */
#include "sections/auto/frmFleetDetail.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/auto/AutoLoc_cr.h"
#include "sections/auto/auto_locations.h"
#include "sections/locations/location_records.h"

#include <QIntValidator>

namespace koru {

using namespace AutoLoc_cr;

frmFleetDetail::frmFleetDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    optAddModDel = {optAddModDel_0, optAddModDel_1, optAddModDel_2};
    // Limits typing to whole numbers from 0 to 9999; setText from code is not checked. The field
    // is the validator's parent and deletes it.
    txtNoOfLocn->setValidator(new QIntValidator(0, 9999, txtNoOfLocn));
    wire();
    forms::markLoaded(this);
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmFleetDetail::wire() {
    auto_locations::WireCommands(*this, AutoLoc_cr::cmdCancel_Click_Core, AutoLoc_cr::cmdAddInt_Click_Core);
    // A click picks the fleet as a double-click does.
    forms::bind(lstLocation, &QListWidget::currentRowChanged, [this] { return lstLocation_dblclick_Core(*this); });
    // A click on the item already selected (the load's, not picked) picks it too, once.
    connect(lstLocation, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // With mstrLocNo at "2", a click on the line numbered 2 stops here, so the pick does not
        // run again for a fleet already picked.
        if (ReadAutoLocationLine(item->text(), AutoLoc_cr::kMark).number == mstrLocNo) return;
        forms::RunEvent({}, [this] { return lstLocation_dblclick_Core(*this); });
    });
    forms::bind(lstLocation, &QListWidget::itemDoubleClicked, [this] { return lstLocation_dblclick_Core(*this); });
}

void frmFleetDetail::cmdOK_Click() {
    forms::RunEvent({}, [this] { return cmdOK_Click_Core(*this); });
}

void frmFleetDetail::optAddModDel_Click(qint16 index) {
    forms::RunEvent({}, [this, index] { return optAddModDel_Click_Core(*this, index); });
}

}  // namespace koru
