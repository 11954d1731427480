#pragma once
// The fire rate of one coverage row of the worksheet: a fire premium or a fire rate, kept in the
// coverage's extension row, with the names of the row and its three ancestors. Below its visible
// area it carries the policy key and five code lists that Enter fills and no save reads. Its load
// and OK are the work of their before-hooks (ExtCvrg_ba); the other events run their cores
// (ExtCvrg_cr).

#include "ui_frmExtCvrg.h"

#include <QDialog>

namespace koru {

class frmExtCvrg : public QDialog, public Ui::frmExtCvrg {
    Q_OBJECT
public:
    // Creates and loads the screen; not shown.
    explicit frmExtCvrg(QWidget* parent = nullptr);

    // Public method: refills the list from the reference list named by the key, entries whose code
    // or description begins with the code text, descriptions padded to the width.
    bool frmExtCvrg_treftab_prop_read(const QString& listKey, QComboBox* list, qint16 width, const QString& code);

    // The coverage's object numbers as decimal texts, kept from the load for OK.
    QString mstrSectNo;
    QString mstrRiskNo;
    QString mstrCovNo;
    // The load left the screen editable (new business and renewal): only then does OK write.
    bool mbEditable = false;

protected:
    // Escape is Cancel, which unloads the screen, where a dialog's own Escape would only hide it.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
