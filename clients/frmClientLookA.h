#pragma once
// Client Search: finds clients and prospects by name, local name, major client group or client
// number, for the main menu's client maintenance or for a screen that wants a client picked.

#include "platform/forms/loaded.h"

#include "ui_frmClientLookA.h"

#include <QDialog>

namespace koru {

class frmClientLookA : public QDialog, public Ui::frmClientLookA, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmClientLookA(QWidget* parent = nullptr);

    // The table the criteria search: the option "Client" (else "Prospect") is chosen.
    bool clientTable() const { return optSearch_0->isChecked(); }
    void QueryUnload(bool& cancel, int unloadMode) override;
    void setVisible(bool visible) override;
    // A client saved from a screen the search opened: its rows in the results show what is stored.
    void ShowSavedClient(const QString& clientNo);

    // The client of the tree entry that Add Links or Delete Links acts on, while it acts.
    QString mstrLinkClientNo;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace koru
