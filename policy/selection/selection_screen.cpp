#include "policy/selection/selection_screen.h"

#include "platform/forms/grid.h"
#include "policy/selection/reason_column.h"
#include "policy/selection/result_grids.h"
#include "policy/selection/search_run.h"

#include <QComboBox>

namespace koru {

QString PolicySelectScreen::userIdText() { return cmbUserID().currentText(); }
void PolicySelectScreen::fillWipSelectGrid() { FillWipSelectGrid(*this); }
void PolicySelectScreen::fillPolicyReasonColumn() { FillPolicyReasonColumn(*this); }
void PolicySelectScreen::lockListedCells() { LockListedCells(grdPolicySelect()); }

}  // namespace koru
