#pragma once
// Reprint Confirmation Sheet: the office's confirmation sheets (all, or one policy's); Reprint
// shows the chosen sheet and records who printed it and when.

#include "ui_frmConfirm.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

namespace koru {

class frmConfirm : public QDialog, public Ui::frmConfirm {
    Q_OBJECT
public:
    explicit frmConfirm(QWidget* parent = nullptr);

    QVector<QStringList> mRows;  // as koru_confirm_control_prs gave them, one per grid row

protected:
    void reject() override;
};

}  // namespace koru
