#pragma once
// Select links to be deleted: which links of the client chosen in the client search's link tree
// go (the one to its predecessor, all above it, all below it); deletes them and reports what
// went in giLinkDeleteResult.

#include "platform/forms/loaded.h"

#include "ui_frmLinkDelete.h"

#include <QDialog>

namespace koru {

class frmLinkDelete : public QDialog, public Ui::frmLinkDelete {
    Q_OBJECT
public:
    explicit frmLinkDelete(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
