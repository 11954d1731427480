#pragma once
// The addresses of the client on the client information screen: the value of one address, the
// list the screen's grid edits, and its save inside the client save.

#include <QList>
#include <QString>

#include <memory>

namespace koru {

// One address; every text is kept without leading and trailing blanks.
class clsCHNClientAddr {
public:
    class Text {
    public:
        Text() = default;
        Text(const QString& v) : v_(v.trimmed()) {}  // implicit: set as a text is
        Text(const char* v) : Text(QString::fromUtf8(v)) {}
        operator const QString&() const { return v_; }
        const QString& str() const { return v_; }
        bool operator==(const Text&) const = default;

    private:
        QString v_;
    };

    Text CountryCd;
    Text Country;
    Text AddressLine1;
    Text AddressLine2;
    Text AddressLine3;
    Text Province;
    Text city;
    Text District;
    Text PostalCode;
    qint16 MailFlag = 0;  // 1 the mailing address
    Text ProvinceCd;
    Text CityCd;
    Text Districtcd;

    bool operator==(const clsCHNClientAddr&) const = default;
};

using ClientAddrPtr = std::shared_ptr<clsCHNClientAddr>;

// The ordered addresses; positions count from 1.
class clsCHNClientAddrs {
public:
    void Add(ClientAddrPtr address) { items_.append(std::move(address)); }
    qint16 Count() const { return qint16(items_.size()); }
    // The addresses themselves, in order; callers change them in place.
    const QList<ClientAddrPtr>& GetAllClientAddrs() const { return items_; }
    // Null when i is out of range.
    ClientAddrPtr GetAddress(qint16 i) const { return i >= 1 && i <= Count() ? items_.at(i - 1) : nullptr; }
    void DeleteAddress(qint16 i) {
        if (i >= 1 && i <= Count()) items_.removeAt(i - 1);
    }

    // The client the list was loaded for; the save writes the list for that client only.
    QString ClientNo;

private:
    QList<ClientAddrPtr> items_;
};

// The screen's list: made on first use, dropped by each load of the screen.
clsCHNClientAddrs& gobjClientAddrs();
void DiscardClientAddrs();

// While one lives, the client save writes the list: the client screen's OK holds one around its
// insert or update. A save started elsewhere (the insured data, an import) leaves the stored
// addresses alone, whatever the list still holds.
class ClientAddrsSaving {
public:
    ClientAddrsSaving();
    ~ClientAddrsSaving();
    ClientAddrsSaving(const ClientAddrsSaving&) = delete;
    ClientAddrsSaving& operator=(const ClientAddrsSaving&) = delete;
};

// Writes the list as the stored addresses of clientNo: the old ones deleted, then each address
// in order with its sequence number. Outside ClientAddrsSaving, for a list loaded for another
// client (a list of a new client has no number yet), and for an empty list the stored addresses
// stay (true). False when the server refused a step; the caller's transaction then undoes them
// all.
bool SaveClientAddressList(const QString& clientNo);

}  // namespace koru
