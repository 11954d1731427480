#pragma once
// Stand-ins for the client and producer searches behind their role slots, answering the modal
// show the way the searches do: the record of the mode filled by a pick, Cancel putting back what
// the search kept, a client with status "E" refused with 2667 while picking.

#include "clients/client_load.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "producers/producer_load.h"

#include <QString>
#include <QWidget>

namespace koru::test {

struct SearchStandIns {
    QString producerPick;  // the code picked; empty: Cancel
    QString clientPick;    // the client number picked; empty: Cancel
    int producerShown = 0, clientShown = 0;
    QString seed;          // the search key the last search opened with

    void install() {
        forms::registerScreen(QStringLiteral("frmProducerSearchStandIn"), [] {
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmProducerSearchStandIn"));
            return w;
        });
        forms::registerScreen(QStringLiteral("frmClientSearchStandIn"), [] {
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmClientSearchStandIn"));
            return w;
        });
        gfrmProducerSearch.set(QStringLiteral("frmProducerSearchStandIn"));
        gfrmClientSearch.set(QStringLiteral("frmClientSearchStandIn"));
        forms::setModalHandler([this](QWidget* screen) {
            seed = gstrSearchKey;
            if (screen->objectName() == u"frmProducerSearchStandIn") producerSearch();
            else clientSearch();
            delete screen;
            return 1;
        });
    }
    static void uninstall() { forms::setModalHandler({}); }

    void producerSearch() {
        ++producerShown;
        const ProducerRecord keptMain = gProducerMain, keptSub = gProducerSub;
        if (ProducerRecord* r = ProducerRecordOfMode(gstrProducerMode); r && r != &gProducerAddl)
            ClearProducerRecord(*r);
        if (producerPick.isEmpty()) {
            gProducerMain = keptMain;
            gProducerSub = keptSub;
            return;
        }
        gstrSelProducerCd = producerPick;
        LoadProducerRecord();
    }

    void clientSearch() {
        ++clientShown;
        gbClientTableSearched = gbProspectTableSearched = gbReloadClientData = false;
        if (!clientPick.isEmpty()) {
            gstrSelProducerCd = clientPick;
            LoadClientRecord();
            if (gbClientPickMode && gClientRecord.ClientStatusFlag.str().trimmed() == u"E") {
                forms::MsgBox(GetMessageText(2667), forms::vbExclamation, gstrAppTitle);
                ClearClientRecord();
            } else {
                gbClientPickMode = false;
                gstrSearchKey.clear();
                gbReloadClientData = true;
                gbClientTableSearched = true;
                return;
            }
        }
        gbClientPickMode = false;  // Cancel
    }
};

}  // namespace koru::test
