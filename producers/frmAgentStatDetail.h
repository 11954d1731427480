#pragma once
// Agent Statistics: the month-to-date and year-to-date grids of the producer on the detail
// screen, one row per product of the user's product list. Nothing feeds the figures yet.

#include "platform/forms/loaded.h"

#include "ui_frmAgentStatDetail.h"

#include <QDialog>

namespace koru {

class frmAgentStatDetail : public QDialog, public Ui::frmAgentStatDetail, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmAgentStatDetail(QWidget* parent = nullptr);

    void frmAgentStatDetail_SetupLabelsInGrids();

protected:
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
