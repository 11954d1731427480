#include "policy/selection_screen.h"

#include "platform/forms/grid.h"
#include "policy/reason_column.h"
#include "policy/result_grids.h"
#include "policy/search_run.h"

#include <QComboBox>

namespace koru {

QString PolicySelectScreen::userIdText() { return cmbUserID().currentText(); }
void PolicySelectScreen::fillWipSelectGrid() { FillWipSelectGrid(*this); }
void PolicySelectScreen::fillPolicyReasonColumn() { FillPolicyReasonColumn(*this); }
void PolicySelectScreen::lockListedCells() { LockListedCells(grdPolicySelect()); }

}  // namespace koru
