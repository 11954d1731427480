#pragma once
// "Reprint Archive Document": the reason of a reprint, the viewer's document printed and the
// reprint recorded against its print job.

#include "platform/forms/loaded.h"

#include "ui_frmReprintArchive.h"

#include <QDialog>

namespace koru {

class frmReprintArchive : public QDialog, public Ui::frmReprintArchive, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmReprintArchive(QWidget* parent = nullptr);

    QString mstrFileName;  // taken from the viewer at load
    QString mstrJobNo;

    void QueryUnload(bool& cancel, int unloadMode) override;
};

}  // namespace koru
