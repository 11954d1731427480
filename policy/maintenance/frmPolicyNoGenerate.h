#pragma once
// The policy and certificate number ranges of the reference group: listed, added, extended and
// marked for deletion, checked for overlaps and duplicates at OK and saved together.

#include "ui_frmPolicyNoGenerate.h"

#include <QDialog>
#include <QString>
#include <QVector>

namespace koru {

class frmPolicyNoGenerate : public QDialog, public Ui::frmPolicyNoGenerate {
    Q_OBJECT
public:
    explicit frmPolicyNoGenerate(QWidget* parent = nullptr);

    // The screen's public operations, each through its three steps.
    bool DisplayGridLabel();
    bool empty_fields();
    bool EnableAllFields();
    bool DisableAllFields();
    bool refresh_fields();
    bool PopulateProdCombo();
    bool PolNoGenDuplicatesML();
    bool UpdateTpolrnge();

    QString mstrDeleteCaption, mstrUnDeleteCaption;
    int miLoadedRows = 0;  // the grid's rows (heading included) right after loading
    // Per grid row (index = row): the version the server gave the range (0: added here), and
    // whether its end number was changed here.
    QVector<qint32> mRowVersion;
    QVector<bool> mRowChanged;
    // Per grid row: the prefix its numbers are issued under (an added range takes its product's).
    QStringList mRowPrefix;

protected:
    void reject() override;
};

}  // namespace koru
