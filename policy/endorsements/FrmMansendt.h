#pragma once
// The manuscript endorsements of the policy or WIP in work: their documents listed, a new one made
// from its type's template in the word processor, a record deleted.

#include "ui_FrmMansendt.h"

#include <QDialog>
#include <QString>

namespace koru {

class FrmMansendt : public QDialog, public Ui::FrmMansendt {
    Q_OBJECT
public:
    explicit FrmMansendt(QWidget* parent = nullptr);

    // The title of the endorsement being created.
    QString endtitle;

protected:
    bool event(QEvent* e) override;
};

}  // namespace koru
