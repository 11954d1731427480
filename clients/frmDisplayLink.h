#pragma once
// Display Links: the producers linked to the producer chosen on the producer search, with their
// link types; in its delete mode the chosen links can be deleted.

#include "platform/forms/loaded.h"

#include "ui_frmDisplayLink.h"

#include <QDialog>

namespace koru {

class frmDisplayLink : public QDialog, public Ui::frmDisplayLink {
    Q_OBJECT
public:
    explicit frmDisplayLink(QWidget* parent = nullptr);

    // The screen's own routines: the grid's layout and its fill.
    void DisplayLinkGridLabels();
    void LoadLinkProd();

protected:
    void reject() override { cmdOK->click(); }
};

}  // namespace koru
