#pragma once
// The arrangement of the general-information screens by transaction, record type and change
// code, in the load's order: table A at its start, the link of each record row, table B after
// the record, the link controls, table D at its end. Later ones may undo earlier ones.

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

bool ScreenState_TableA_Core(GInfoScreen& s);
bool ScreenState_TableB_Core(GInfoScreen& s);
// After a row's link type is on the list: an underlyer's and a master run's link.
bool ScreenState_LinkRowRest_Core(GInfoScreen& s);
bool ScreenState_Links_Core(GInfoScreen& s);
bool ScreenState_TableD_Core(GInfoScreen& s);

}  // namespace koru::GInfoML_cr
