#pragma once
// The bank certificate import ("IMPORTAR CERTIFICADOS"), shown modally by the administration: a
// bank's certificate file read and checked into the certificate grid, the marked certificates
// imported under an import process, the processes listed and reloaded, the grid printed.
// Handlers only run the cores (ImpBankCertif_cr.h).

#include "ui_frmImpBankCertif.h"

#include <QDialog>

namespace koru {

class frmImpBankCertif : public QDialog, public Ui::frmImpBankCertif {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmImpBankCertif(QWidget* parent = nullptr);

    // While set, the screen state stays as it is.
    bool mbSuppress = false;
    // The process grid's chosen row; 0 for none.
    int miChosenProcessRow = 0;
    // The instruction shown before the processes were listed.
    QString mstrSavedDirections;

protected:
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
