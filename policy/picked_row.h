#pragma once
// What the rooms share when a row of their list becomes the policy in work: the row's numbers,
// the WIP choice screen its open work is listed on, and the screens the pick closes.

#include "common/services/policy_wip.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace koru {

// Whole-number text of a grid cell: anything that is not one counts as 0.
qint32 CellWholeNumber(const QString& text);

void UnloadIfLoaded(const QString& formName);

// The WIP choice screen (frmWIPSelect) the open work of a policy is listed on.
struct WipChoice : WipChoiceScreen {
    QPointer<QWidget> screen;
    forms::Grid* wipGrid() override;
};

}  // namespace koru
