#pragma once
// "Policy View": the issued policies of one client, read only, for the client screens' View
// Policies. The opener sets gstrPolicyViewName, gstrPolicyViewCode and giPolicyViewType, loads the
// screen (the load reads the policies) and shows it only when a policy was found. Handlers only
// run the cores (POLVIEW_cr.h).

#include "ui_frmPolicyView.h"

#include <QDialog>

namespace koru {

class frmPolicyView : public QDialog, public Ui::frmPolicyView {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmPolicyView(QWidget* parent = nullptr);

    // --- Public methods (each runs its hooks and core) -------------------------------------------
    bool DisplayGridLabels(qint16 iGridType);
    bool Load_Grid(qint16 iGridType);

protected:
    // Esc closes the view, as its Close button does.
    void reject() override;
};

}  // namespace koru
