#pragma once
// Opening the detail screen of the worksheet row in hand (gGridRow): the product names the screen
// by a code (the location code in its header, the others by the database), the code names a
// screen, and the screen is shown modally. A screen not built yet shows the box that says so.

#include <QString>

#include <functional>

namespace koru {

// Kind of the section in hand, read by the energy screens and the property screen while they
// are open ("CAR", "EAR", "MB", "CHM", "UTL", "EEI", "PIT"); empty otherwise.
inline QString gstrEnergyFormKind;
// True while the dispatch has the money and guard liability screen open; every dispatch call
// sets it, so no other screen sees it.
inline bool gbMoneyGuardLiab = false;

// What the dispatch asks of neighbours that live elsewhere; an empty hook does nothing.
struct GridDispatchHooks {
    // Outside enquiry: empties the validation list and adds message 12070 when the row's section
    // has no sum insured.
    std::function<void()> checkEnergySectionTSI;
    // The plan rows of a line "02" product (PopulateAHPlans by default).
    std::function<void()> populateAHPlans;
};
GridDispatchHooks& GridDispatchNeighbours();

// The hidden location screen ("frmLocationPVN") offers this: run its OK processing, storing the
// location its load filled in.
class AutoStoreLocationScreen {
public:
    virtual ~AutoStoreLocationScreen() = default;
    virtual void frmLocationPVN_Location() = 0;
};

// Form name of a screen code, empty for a code the table does not hold (codes match exactly).
QString GridSectionFormName(const QString& code);
QString GridRiskFormName(const QString& code);
QString GridCoverageFormName(const QString& code);

// 0 when done (shown or not); 2012 for a location code not in the table; otherwise the number of
// the error that stopped the routine, after the internal error box.
qint16 GridShowLocationForm();
qint16 GridShowSectionForm();
qint16 GridShowRiskForm();
qint16 GridShowCoverageForm();

// Loads the location screen hidden and stores its location without the user when every required
// field is filled (False); True when one is empty and the screen must be shown.
bool GridAutoStoreLocation();

}  // namespace koru
