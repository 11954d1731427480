#pragma once
// The client information and CRM screens on a logged-in session of the demo office (home country
// CN), with the right to create clients and modal screens recorded instead of shown.

#include "clients/clients_screens.h"
#include "clients/frmCHNCRMDetails.h"
#include "clients/frmThClientInfo.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/text/messages.h"
#include "platform/forms/registry.h"
#include "tests/clients/clients_fixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

namespace koru::test {

class ClientInfoSession : public ClientSession {
protected:
    ClientInfoSession() = default;
    explicit ClientInfoSession(bool demoData) : ClientSession(demoData) {}
    void SetUp() override {
        ClientSession::SetUp();
        registerClientScreens();
        // The messages of the client screen, its checks and its address grid.
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages(
            {9, 12, 13, 15, 16, 17, 46, 101, 102, 125, 132, 1585, 1752, 1792, 1794, 2136, 12115, 12116, 12117}));
        gstrCountryCd = "CN";
        gstrAppMode = "CS";
        gbRightCreateClient = true;
        giClientMode = 2;
        forms::setModalHandler([this](QWidget* screen) {
            shown << screen->objectName();
            return 1;
        });
    }

    template <typename Screen>
    static std::unique_ptr<Screen> make(const char* name) {
        return std::unique_ptr<Screen>(qobject_cast<Screen*>(forms::createScreen(QString::fromLatin1(name))));
    }
    static std::unique_ptr<frmThClientInfo> openInfo() { return make<frmThClientInfo>("frmThClientInfo"); }
    static std::unique_ptr<frmCHNCRMDetails> openCRM() { return make<frmCHNCRMDetails>("frmCHNCRMDetails"); }
    // Screens unloaded by code are destroyed later; this lets that happen now.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // An existing client of the given type with a value in every field the screen shows.
    static ClientRecord fullClient(const QString& type) {
        ClientRecord r;
        r.ClientId = "8000042";
        r.InsuredTypeCd = type;
        r.LastName = "Zhang";
        r.FirstName = type == "02" ? "Wei" : "";
        r.MInitial = type == "02" ? "Q" : "";
        r.LocalLastName = "Local Zhang";
        r.CountryName = "China";
        const char* codes[] = {"P001", "P002", "P003"};
        const char* kinds[] = {"P", "A", "P"};
        for (int i = 0; i < 3; ++i) {
            r.Producers[i].ProducerCd = codes[i];
            r.Producers[i].NamePart1 = QString("Last%1").arg(i);
            r.Producers[i].NamePart2 = QString("First%1").arg(i);
            r.Producers[i].Commission = QString("1%1.5").arg(i);
            r.Producers[i].CommissionKind = kinds[i];
        }
        r.HomePhone = "h-phone";
        r.HomeBeeper = "h-beeper";
        r.HomeFax = "h-fax";
        r.WorkPhone = "w-phone";
        r.WorkBeeper = "w-beeper";
        r.WorkFax = "w-fax";
        r.MobilePhone1 = "m1";
        r.MobilePhone2 = "m2";
        r.WorkEMail = "work@example.com";
        r.HomeEMail = "home@example.com";
        r.TaxExemptFg = "Y";
        r.RegisteredFg = "Y";
        return r;
    }

    // A new client as the link-type choice leaves it (an organisation unless told).
    static void newClient(const char* type = "04") {
        gClientRecord = ClientRecord{};
        gClientRecord.LastName = "Pearl River Trading";
        gClientRecord.InsuredTypeCd = type;
    }
    // A main address in Tianjin, where the cascade holds one city, district and postal code.
    static void tianjinMainAddress(ClientRecord& r) {
        r.CountryName = "China";
        r.AddressLine1 = "12 Nanjing Road";
        r.Province = "Tianjin";
        r.ProvinceCd = "12";
        r.City = "Tianjin";
        r.CityCd = "1201";
        r.District = "Heping";
        r.DistrictCd = "01";
        r.PostalCode = "300041";
    }

    QStringList shown;  // modal screens, in the order they were shown
};

}  // namespace koru::test
