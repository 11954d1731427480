#pragma once
// The cover notes of one book, a row per note number: a reason for a note still unused, a remark
// for a used one, saved together.

#include "ui_frmCovNoteBkDet.h"

#include <QDialog>
#include <QString>
#include <QVector>

namespace koru {

class frmCovNoteBkDet : public QDialog, public Ui::frmCovNoteBkDet {
    Q_OBJECT
public:
    explicit frmCovNoteBkDet(QWidget* parent = nullptr);

    // The screen's public operations, each through its three steps.
    bool BuildCovNote();
    bool GetCovNoteInfo();

    // One reason of the code list: its code whole, its description and the entry the list shows.
    struct Reason {
        QString code, description, entry;
    };
    QVector<Reason> mReasons;
    bool mbChanged = false;
    QString mstrBookNo;
    int miOpenRow = 0, miOpenCol = 0;  // the cell the last click opened (0: none)

protected:
    void reject() override;
};

}  // namespace koru
