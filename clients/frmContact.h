#pragma once
// Contact Information: the contact persons of the client in work (name, title, gender, comments,
// department, decision type), listed in a grid and added, changed and deleted one at a time.

#include "platform/forms/loaded.h"

#include "ui_frmContact.h"

#include <QDialog>
#include <QString>

namespace koru {

class frmContact : public QDialog, public Ui::frmContact, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmContact(QWidget* parent = nullptr);

    // Public methods, as the cores and callers name them.
    void frmCntact_SetupGridContacts();
    void frmCntact_read_contacts(const QString& rem_type_cd);

    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    void showEvent(QShowEvent* event) override;
    // Escape leaves as OK does: it asks when an entry is still in the boxes.
    void reject() override { cmdOK->click(); }
};

}  // namespace koru
