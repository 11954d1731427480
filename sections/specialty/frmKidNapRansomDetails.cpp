/*
 * Describes the kidnap and ransom screen as a table of four code lists and three number columns,
 * and leaves the behaviour to SpecialtyScheduleForm. The constructor sets the layout and hands
 * over the controls before wireAndLoad.
 */
#include "sections/specialty/frmKidNapRansomDetails.h"

#include "platform/forms/loaded.h"
#include "sections/specialty/specialty_row.h"

namespace koru {

namespace {

// The table is built once and shared by every instance of the screen. It names the lists by
// pointer to member, so it refers to no particular form, and being static it outlives the Layout
// pointers to it.
const SpecialtyLayout& screenLayout() {
    static const SpecialtyLayout l{
        kKindKidnapRansom,
        {{&SpecialtyScheduleForm::EstRevList, "EST-REVENUE-CODE", 412, true, 1, 22},
         {&SpecialtyScheduleForm::NatureList, "SS-NATURE-OF-BUSINESS-CODE", 413, false, 2, 11},
         {&SpecialtyScheduleForm::NetWorthList, "FAM-NET-WORTH-CODE", 417, true, 3, 14},
         {&SpecialtyScheduleForm::ProfileList, "INSURED-PROF-CODE", 418, false, 4, 15}},
        // Persons visiting are checked first, then the days, then the persons residing.
        {{"No. of Persons Residing", 1860, 9, "#########", "###,###,###", 463, 3, 6, 37},
         {"No. of Persons Visiting", 1755, 9, "#########", "###,###,###", 461, 1, 7, 35},
         {"Days Visiting", 1125, 3, "###", "###", 462, 2, 8, 36}},
        1695,
        5,
        true,
        false,
        true,
    };
    return l;
}

}  // namespace

frmKidNapRansomDetails::frmKidNapRansomDetails(QWidget* parent) : SpecialtyScheduleForm(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Layout = &screenLayout();
    takeParts(static_cast<Ui::frmKidNapRansomDetails&>(*this), grdKidnapRansomDetails);
    // The layout refers to these two members, so they are set before wireAndLoad.
    NetWorthList = cmbFamNetWorth;
    ProfileList = cmbInsuredNameProf;
    forms::markLoaded(this);
    wireAndLoad();
}

}  // namespace koru
