#pragma once
// View Links of the client link tree: the client link list's headings (nothing hands it a client).

#include "platform/forms/loaded.h"

#include "ui_frmDisplayClntLinks.h"

#include <QDialog>

namespace koru {

class frmDisplayClntLinks : public QDialog, public Ui::frmDisplayClntLinks {
    Q_OBJECT
public:
    explicit frmDisplayClntLinks(QWidget* parent = nullptr);

    void DisplayClntGridLabels();
    void LoadClntLinkProd();

protected:
    void reject() override { cmdOK->click(); }
};

}  // namespace koru
