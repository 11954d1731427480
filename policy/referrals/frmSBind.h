#pragma once
// Successful Binds: the client-server requests the queue completed for the user (every user's
// for one holding ViewBindSuccess), shown before the process status; it only lists them.

#include "platform/forms/loaded.h"
#include "ui_frmSBind.h"

#include <QDialog>

namespace koru {

class frmSBind : public QDialog, public Ui::frmSBind, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmSBind(QWidget* parent = nullptr);

    // The public methods of the screen.
    void SBindLabel();
    void BuildGrid(const QString& commandText);
    void ClearGrid(forms::Grid* grid);

    qint16 m_iViewAll = 0;  // -1 while the user may see every user's binds

    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    void reject() override;
};

}  // namespace koru
