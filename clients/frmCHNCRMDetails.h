#pragma once
// CRM Information: the customer-relationship fields of the client in work, general ones for every
// client and those of its kind (organisation or individual). Works on gClientRecord only.

#include "platform/forms/loaded.h"

#include "ui_frmCHNCRMDetails.h"

#include <QDialog>

namespace koru {

class frmCHNCRMDetails : public QDialog, public Ui::frmCHNCRMDetails, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmCHNCRMDetails(QWidget* parent = nullptr);

    void sSetScreenProperties(bool pblnSetOrgProp);
    void sLoadCRM();
    void sSaveCRM();

protected:
    // Escape is Cancel, which asks and unloads; a hidden screen would keep the edits.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
