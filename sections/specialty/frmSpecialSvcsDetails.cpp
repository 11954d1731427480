/*
 * Describes the special services screen as two code lists and one number column, and leaves the
 * behaviour to SpecialtyScheduleForm. The constructor sets the layout and the controls before
 * wireAndLoad.
 */
#include "sections/specialty/frmSpecialSvcsDetails.h"

#include "platform/forms/loaded.h"
#include "sections/specialty/specialty_row.h"

namespace koru {

namespace {

// Static, so the address stored in Layout stays valid for as long as a form uses it.
const SpecialtyLayout& screenLayout() {
    static const SpecialtyLayout l{
        kKindSpecialServices,
        {{&SpecialtyScheduleForm::EstRevList, "EST-REVENUE-CODE", 412, true, 1, 22},
         {&SpecialtyScheduleForm::NatureList, "SS-NATURE-OF-BUSINESS-CODE", 413, false, 2, 11}},
        {{"No of Employees", 1800, 9, "##########", "###,###,###", 465, 1, 4, 33}},
        3500,
        3,
        false,
        true,
        false,
    };
    return l;
}

}  // namespace

frmSpecialSvcsDetails::frmSpecialSvcsDetails(QWidget* parent) : SpecialtyScheduleForm(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Layout = &screenLayout();
    takeParts(static_cast<Ui::frmSpecialSvcsDetails&>(*this), grdSpecialSvcsDetails);
    forms::markLoaded(this);
    wireAndLoad();
}

}  // namespace koru
