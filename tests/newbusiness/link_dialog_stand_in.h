#pragma once
// The master-policy link dialog answered by a test: it notes what it opened on and answers OK
// with its pick (or the product's first master, as the dialog lists them) or Cancel.

#include "common/globals.h"
#include "common/services/polnorange.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/registry.h"

#include <QComboBox>
#include <QDialog>
#include <QStringList>

namespace koru::test {

// The link dialog's stand-in: shows what it opened on, and answers OK with its pick or Cancel.
struct LinkDialogStandIn {
    int shown = 0;
    QString openedOn;  // gstrMasterPolicyNo when it opened
    QString pick;      // the number OK takes; empty: Cancel
    bool pickFirstMaster = false;  // OK on the first master policy of the product, as the dialog lists them
    QStringList offered;

    void install() {
        forms::registerScreen(QStringLiteral("frmMasterPolicyLinkStandIn"), [] {
            auto* w = new QDialog;
            w->setObjectName(QStringLiteral("frmMasterPolicyLinkStandIn"));
            return w;
        });
        gfrmMasterPolicyLink.set(QStringLiteral("frmMasterPolicyLinkStandIn"));
        forms::setModalHandler([this](QWidget* screen) {
            ++shown;
            openedOn = gstrMasterPolicyNo;
            delete screen;
            if (pickFirstMaster) {
                QComboBox masters;
                FillMasterPolicyCombo(&masters);
                for (int i = 0; i < masters.count(); ++i) offered << masters.itemText(i);
                pick = offered.value(0);
            }
            if (pick.isEmpty()) return int(QDialog::Rejected);
            gstrMasterPolicyNo = pick;
            return int(QDialog::Accepted);
        });
    }
};

}  // namespace koru::test
