/*
 * Lets producer routines run against a test database and real widgets without their actual
 * screens. The session sets the globals the routines read and stores rows through the same command
 * calls the routines use. The two screen classes implement the interfaces the routines are written
 * against, so a test fills a widget, calls the routine and reads the widgets or the tables
 * afterwards. The fake address list and the replaced procedure are installed in shared places, and
 * must be taken out again before the objects behind them go.
 */
#pragma once
// A logged-in session of reference group CHN001 with the texts the producer routines show, a
// small producer detail screen and limits entry of real widgets, a fake typed address list, and
// a way to stand in for a procedure while a test runs.

#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "database/engine/procedure.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "producers/address_list.h"
#include "producers/commission_rates.h"
#include "producers/producer_screens.h"
#include "tests/support/fixtures.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>
#include <optional>

namespace koru::test {

// A code-list item as the screens hold them: the description padded to 60, a blank, the code.
inline QString listItem(const QString& description, const QString& code) {
    // "Agent" with "01" gives 5 letters, 55 blanks, the separating blank and then the code at
    // position 61, counted from 0. leftJustified does not shorten, so a description over 60
    // characters would push the code out of its place.
    return description.leftJustified(60, u' ') + u' ' + code;
}

class ProducerSession : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure inside the helper would end just the helper; the wrapper makes it end
        // SetUp too. Texts come out as their numbers, such as "<1247>", so tests need not know the
        // wording.
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({6, 292, 770, 1032, 1033, 1247, 1467, 1666}));
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrPolicyIssOffCd = "001";
        gstrSrcSysID = "CL";
        // The closing slash is part of the value.
        gstrIniPath = windir->path() + "/";
        // A pointer to a member of this fixture is handed out here, so TearDown has to withdraw
        // it.
        setTypedAddressList(&addresses);
    }
    // The products the rates are written for, without names: a rate names a product that is there.
    void storeProducts() {
        for (const char* product : {"PRP01", "LIA01", "ENG01"})
            ASSERT_TRUE(run(QStringLiteral("insert into tproduct (ref_group_cd, product_cd, product_nm) values "
                                           "('CHN001', '%1', '')")
                                .arg(QLatin1String(product))));
    }
    void TearDown() override {
        // Withdrawn first, so that nothing can reach the list once the fixture is destroyed.
        setTypedAddressList(nullptr);
        SessionTest::TearDown();
    }

    // The demo office's exchange rates (725 yuan to 100 US dollars), yuan shown in dollars.
    void loadDemoRates() {
        QFile f(":/database/seed/demo/currency.sql");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
            if (!line.trimmed().startsWith(QStringLiteral("--"))) lines << line;
        QStringList statements;
        // Comment lines are already gone, and a statement ends where ";" is followed by a line
        // break; a semicolon inside a line does not split it.
        for (const QString& statement : lines.join(u'\n').split(QStringLiteral(";\n")))
            if (!statement.trimmed().isEmpty()) statements << statement.trimmed();
        server->script(statements);
        // With the policy in yuan and the display in dollars, an amount of 725 is shown as 100.
        gstrPolCurCd = "CNY";
        gstrDispCurCd = "USD";
        gstrDispCurDesc = "US Dollar";
        gstrConvProposalDt.clear();
        gstrConvInceptDt.clear();
    }

    static QVector<QStringList> rows(const QString& text) {
        QVector<QStringList> out;
        ReadCommandRows(text, &out);
        return out;
    }
    // First column of the first row. value(0) gives an empty default when there is no such
    // element, so a query without rows yields an empty string instead of failing.
    static QString value(const QString& text) { return rows(text).value(0).value(0).trimmed(); }
    static bool run(const QString& text) { return SendCommand(text); }

    // A stored producer of the demo office: code, last name, kind, type.
    static void storeProducer(const QString& code, const QString& last, const QString& first, const QString& kind,
                              const QString& type, qint32 number) {
        // Quotes in the names are doubled for SQL, O'Neill becoming O''Neill. The first arg call
        // fills %1 to %5 together, the code going into the address and city as well, and the
        // second fills %6. The blanks after the address let a test see whether a routine trims it.
        ASSERT_TRUE(run(QStringLiteral("insert into tproducer (ref_group_cd, producer_cd, first_name, last_name, "
                                       "ind_org_ind, producer_type_cd, producer_no, address_line_1, address_line_5, "
                                       "category_cd) values ('CHN001', '%1', '%2', '%3', '%4', '%5', %6, "
                                       "'Line %1   ', 'City %1', 'A')")
                            .arg(code, QString(first).replace("'", "''"), QString(last).replace("'", "''"), kind, type)
                            .arg(number)));
    }

    // Answers with what the test puts into count and saves, and records what the routine did. An
    // owner of -1 means that no owner number has been set.
    struct FakeAddressList : TypedAddressList {
        int count = 0;
        bool saves = true;
        qint32 owner = -1;
        int savedCalls = 0;
        int resets = 0;
        int AddressCount() override { return count; }
        void SetAddressOwnerNo(qint32 ownerNo) override { owner = ownerNo; }
        bool SaveAddressList() override {
            ++savedCalls;
            return saves;
        }
        void ResetAddressList() override { ++resets; }
    };
    FakeAddressList addresses;
};

// The producer detail screen's named controls; the remarks grid and the commission rates stand
// for the remarks and limits screens while a test "opens" them.
class DetailScreen : public ProducerDetailScreen {
public:
    DetailScreen() {
        for (QComboBox* list : {&status, &branch, &category, &type}) list->setParent(&host);
        forms::AddItem(&status, listItem("Active", "A"));
        forms::AddItem(&status, listItem("Inactive", "I"));
        forms::AddItem(&branch, listItem("Beijing Branch", "001"));
        forms::AddItem(&branch, listItem("Shanghai Branch", "002"));
        forms::AddItem(&category, listItem("Agency", "A"));
        forms::AddItem(&category, listItem("Special (typed code)", "S"));
        forms::AddItem(&type, listItem("Agent", "01"));
        forms::AddItem(&type, listItem("Broker", "02"));
        // A combo box selects its first item when that is added, so the lists are set back to no
        // selection and a test starts with nothing chosen.
        for (QComboBox* list : {&status, &branch, &category, &type}) forms::setListIndex(list, -1);
    }

    // Declared before the widgets it is parent to, and so destroyed after them. In the other order
    // it would delete its children, which are members and not allocated on their own.
    QWidget host;
    QLineEdit plName{&host}, pfName{&host}, altLName{&host}, altFName{&host}, corpNominee{&host}, busRegNo{&host},
        pCode{&host}, homePhone{&host}, hBeeper{&host}, hFax{&host}, workPhone{&host}, workBeeper{&host},
        workFax{&host}, indivId{&host}, homeMobile{&host}, workMobile{&host}, workEMail{&host}, homeEMail{&host};
    QComboBox status, branch, category, type;
    // Sharing a parent makes the two options exclude each other.
    QRadioButton optInd{&host}, optOrg{&host};
    // Null stands for a remarks screen that is not open, which is what openRemarksGrid() then
    // reports.
    std::unique_ptr<forms::Grid> remarks;            // set while the remarks screen is "open"
    std::unique_ptr<ProducerCommissionRates> rates;  // set while the limits screen is "loaded"

    QLineEdit* txtPLName() override { return &plName; }
    QLineEdit* txtPFName() override { return &pfName; }
    QLineEdit* txtAltLName() override { return &altLName; }
    QLineEdit* txtAltFName() override { return &altFName; }
    QLineEdit* txtCorpNominee() override { return &corpNominee; }
    QLineEdit* txtBusRegNo() override { return &busRegNo; }
    QLineEdit* txtPCode() override { return &pCode; }
    QLineEdit* txtHomePhone() override { return &homePhone; }
    QLineEdit* txtHBeeper() override { return &hBeeper; }
    QLineEdit* txtHFax() override { return &hFax; }
    QLineEdit* txtWorkPhone() override { return &workPhone; }
    QLineEdit* txtWorkBeeper() override { return &workBeeper; }
    QLineEdit* txtWorkFax() override { return &workFax; }
    QLineEdit* txtIndivID() override { return &indivId; }
    QLineEdit* txtHomeMobile() override { return &homeMobile; }
    QLineEdit* txtWorkMobile() override { return &workMobile; }
    QLineEdit* txtWorkEMail() override { return &workEMail; }
    QLineEdit* txtHomeEMail() override { return &homeEMail; }
    QComboBox* cmbStatus() override { return &status; }
    QComboBox* cmbPBranch() override { return &branch; }
    QComboBox* cmbCategory() override { return &category; }
    QComboBox* cmbProducerType() override { return &type; }
    QAbstractButton* OptInd() override { return &optInd; }
    QAbstractButton* OptOrg() override { return &optOrg; }
    const forms::Grid* openRemarksGrid() override { return remarks.get(); }
    ProducerCommissionRates* loadedCommissionRates() override { return rates.get(); }
};

// The limits screen's entry fields, with the demo products in the product list.
class LimitEntry : public ProducerLimitEntry {
public:
    LimitEntry() {
        product.setParent(&host);
        forms::AddItem(&product, listItem("Property All Risks", "PRP01"));
        forms::AddItem(&product, listItem("Public Liability", "LIA01"));
        forms::setListIndex(&product, -1);
    }
    // Fills the whole entry in one call. The role is one of master, sub and all, the kind one of
    // percent and amount; the parameters comm and quota hide the members of the same name, hence
    // the this->.
    void choose(const QString& code, QRadioButton& role, QRadioButton& kind, const QString& comm,
                const QString& renewal, const QString& limit, const QString& quota) {
        forms::setListIndex(&product, FindListIndexByPaddedCode(&product, code, 60));
        role.setChecked(true);
        kind.setChecked(true);
        this->comm.setText(comm);
        renewalComm.setText(renewal);
        authLimit.setText(limit);
        this->quota.setText(quota);
    }

    QWidget host;
    QComboBox product;
    // Radio buttons exclude each other among children of one parent. With a single parent for all
    // five, checking the kind would uncheck the role.
    QWidget roles{&host}, kinds{&host};  // two groups, as the screen's frames keep them
    QRadioButton master{&roles}, sub{&roles}, all{&roles}, percent{&kinds}, amount{&kinds};
    QLineEdit comm{&host}, renewalComm{&host}, authLimit{&host}, quota{&host};

    QComboBox* cmbProduct() override { return &product; }
    QAbstractButton* optMaster() override { return &master; }
    QAbstractButton* optSub() override { return &sub; }
    QAbstractButton* optAll() override { return &all; }
    QAbstractButton* optPercent() override { return &percent; }
    QAbstractButton* optAmount() override { return &amount; }
    QLineEdit* txtComm() override { return &comm; }
    QLineEdit* txtRenewalComm() override { return &renewalComm; }
    QLineEdit* txtAuthLimit() override { return &authLimit; }
    QLineEdit* txtQuota() override { return &quota; }
};

// A procedure replaced while the object lives; the registered one comes back afterwards.
class StandInProcedure {
public:
    // Looks the name up before adding, because the new entry takes the place of the old one. The
    // old function is kept with its signature and access, which are needed to register it again as
    // it was.
    StandInProcedure(const QString& name, engine::ProcedureFn fn) : name_(name) {
        auto& cat = engine::catalogue();
        engine::Access access = engine::Access::ReadsAndWrites;
        if (const engine::ProcedureFn* old = cat.find(name, &access)) {
            old_ = *old;
            signature_ = *cat.signature(name);
            access_ = access;
        }
        cat.add(name, std::move(fn));
    }
    ~StandInProcedure() {
        // With no earlier procedure under the name there is nothing to put back.
        if (old_) engine::catalogue().add(name_, *old_, *signature_, access_);
    }
    // A copy would put the old procedure back when it is destroyed, while the other object is
    // still in use.
    StandInProcedure(const StandInProcedure&) = delete;
    StandInProcedure& operator=(const StandInProcedure&) = delete;

private:
    QString name_;
    std::optional<engine::ProcedureFn> old_;
    std::optional<engine::Signature> signature_;
    engine::Access access_ = engine::Access::ReadsAndWrites;
};

// One result set of texts, all character columns.
inline engine::ResultSet textRows(int columns, const QVector<QStringList>& rows) {
    // The columns are named c1, c2 and so on. The rows are taken as given, so the caller keeps
    // their length equal to the column count.
    engine::ResultSet rs;
    for (int c = 1; c <= columns; ++c) rs.columns.append({QStringLiteral("c%1").arg(c), engine::ColumnType::Char});
    rs.rows = rows;
    return rs;
}

}  // namespace koru::test
