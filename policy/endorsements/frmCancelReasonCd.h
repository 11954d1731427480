#pragma once
// The cancellation reason and type of a cancellation in work, asked while its rating worksheet
// loads: the worksheet opens only once a type is held.

#include "ui_frmCancelReasonCd.h"

#include <QDialog>
#include <QString>

namespace koru {

class frmCancelReasonCd : public QDialog, public Ui::frmCancelReasonCd {
    Q_OBJECT
public:
    explicit frmCancelReasonCd(QWidget* parent = nullptr);

    // Fills the type list with the product's cancellation types (a public method of the screen).
    bool PopulateResnCodes();

    // The three globals as the load left them: a failed save puts them back.
    QString mstrLoadedTypeCd, mstrLoadedTypeDesc, mstrLoadedReasonCd;

protected:
    void reject() override;
};

}  // namespace koru
