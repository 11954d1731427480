#pragma once
// The older "Document Print Selection": the WIP's document types on the left, the documents
// chosen on the right, moved one at a time; OK queues them, runs the bind step of the transaction,
// waits for the bind when the declaration page or the confirmation sheet was chosen and prints
// the declaration page.

#include "ui_frmPrintDocs.h"

#include <QDialog>
#include <QPixmap>

namespace koru {

class frmPrintDocs : public QDialog, public Ui::frmPrintDocs {
    Q_OBJECT
public:
    explicit frmPrintDocs(QWidget* parent = nullptr);

    // The arrows of Add and Remove, normal and grey.
    QPixmap picRightN, picRightG, picLeftN, picLeftG;

    // Public operations the OK core calls by name.
    bool RunBind();
    qint16 Bind_Status();
    bool ValidEndEffDt();
    QString chkpolno();
    bool RecordTypeCdUpdate(const QString& recordTypeCd);
    bool UpdatePolNo();
};

}  // namespace koru
