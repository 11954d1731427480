#pragma once
// Producer's Contact Information: the contact persons of the producer open on the producer
// detail screen, with their position, comments and ten numbers.

#include "platform/forms/loaded.h"

#include "ui_frmProducerContact.h"

#include <QDialog>

namespace koru {

// Columns of the contact grid past the five shown ones.
enum ProducerContactColumn {
    kContactFirstName = 0,
    kContactMI = 1,
    kContactLastName = 2,
    kContactPosition = 3,
    kContactComments = 4,
    kContactWorkPhone = 5,  // then home phone, work and home mobile, beeper, fax, e-mail (5-14)
    kContactNumber = 15,    // "1" is the corporate nominee
    kContactSecondKey = 16,
    kContactPhoneKey = 17,
    kContactPositionCd = 18,
    kContactColumns = 19,
};

class frmProducerContact : public QDialog, public Ui::frmProducerContact, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmProducerContact(QWidget* parent = nullptr);

    void frmProducerContact_SetupGridContacts();
    void frmProducerContact_read_contacts(const QString& ownerType);
    void grdContact_Click();
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdDelete_Click();
    void cmdOK_Click();

    // Store operations on the grid's current row. The saves are true when the server took the
    // contact; a failed one leaves the row's keys as they were.
    bool SaveProducerContact(const QString& ownerType);
    bool DeleteProducerContact();
    QString GetProducerContactPosition();
    bool SaveProducerContactPosition();
    void ShowProducerContactRow();
    void StoreProducerContactRow();
    void ClearProducerContactFields();

protected:
    bool validContact();
    // Set while the screen itself moves the grid's cursor: that is not the user's row click.
    bool moving_ = false;
    void showEvent(QShowEvent* event) override;
};

}  // namespace koru
