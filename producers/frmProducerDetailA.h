#pragma once
// Producers : Information: one producer (agent or broker) with its names, codes, phones and
// e-mail addresses, shown, changed or filled in new, and the hub of its addresses, remarks,
// licence, credit and the other sub-screens. Opened modally by the producer search; the save
// stores the producer with its addresses and remark in one transaction.

#include "platform/forms/loaded.h"
#include "producers/producer_screens.h"
#include "producers/typed_address_list.h"

#include "ui_frmProducerDetailA.h"

#include <QDialog>

#include <memory>

namespace koru {

struct ProducerRecord;

class frmProducerDetailA : public QDialog,
                           public Ui::frmProducerDetailA,
                           public AddressListOwner,
                           public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmProducerDetailA(QWidget* parent = nullptr);
    ~frmProducerDetailA() override;

    // Closes the sub-screens that keep their windows: remarks, statistics, limits.
    void UnloadForms();

    // The screen as the producer routines reach it.
    ProducerDetailScreen& boxes();
    // The record copy that gstrProducerMode names (the main copy for any other mode).
    ProducerRecord& edited() const;
    // View only: mode 0 or transaction "QS". The sub-screens ask this.
    bool viewOnly() const;

    // AddressListOwner: the producer in hand is the edited copy.
    QString ProducerCode() override;
    QString FirstName() override;
    QString LastName() override;
    qint32 ProducerNo() override;
    qint16 EditMode() override;

    void QueryUnload(bool& cancel, int unloadMode) override;
    void Unload(bool& cancel) override;

    bool mbCloseOnSave = false;  // false only while Bio-Data runs the save

protected:
    void changeEvent(QEvent* event) override;
    // Escape is Cancel, with its question.
    void reject() override { cmdCancel->click(); }

private:
    void wire();
    std::unique_ptr<ProducerDetailScreen> boxes_;
};

// The producer detail screen while it is loaded, else nullptr.
frmProducerDetailA* ProducerDetailForm();
// What the sub-screens work on: the detail screen's edited copy, and whether it is view only
// (without the screen: the copy of gstrProducerMode and the detail mode).
ProducerRecord& EditedProducer();
bool ProducerDetailViewOnly();

}  // namespace koru
