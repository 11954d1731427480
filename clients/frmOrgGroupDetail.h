#pragma once
// Organization/Group Additional Information: an organisation's or group's industry class, SIC
// and sub-SIC (each list following the one above), D-U-N-S number, employees, wages, sales,
// inception date, major client group and location code. Works on gClientRecord; the client
// screen saves them with the client.

#include "platform/forms/loaded.h"

#include "ui_frmOrgGroupDetail.h"

#include <QDialog>

namespace koru {

class frmOrgGroupDetail : public QDialog, public Ui::frmOrgGroupDetail, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmOrgGroupDetail(QWidget* parent = nullptr);

protected:
    // Escape is Cancel: the record keeps what it had.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
