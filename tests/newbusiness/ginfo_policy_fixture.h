#pragma once
// The full general information screen of a new-business WIP for the producer and client tests:
// the demo producers, clients, supervisors and campaigns loaded, the product chosen, the two
// searches answered by stand-ins, and helpers that act on the producer grid.

#include "common/globals.h"
#include "common/services/producer_record.h"
#include "platform/forms/grid.h"
#include "tests/newbusiness/ginfo_fixture.h"
#include "tests/newbusiness/ginfo_search_standins.h"
#include "tests/worksheet/money.h"

namespace koru::test {

class GInfoPolicyTest : public GInfoTest {
public:
    void SetUp() override {
        GInfoTest::SetUp();
        startNewBusiness();
        for (const char* file : {"producers", "clients", "sales"}) loadDemo(QString::fromLatin1(file));
        knownProducts();
        gstrRefGroupCd = "CHN001";
        gstrPolicyIssOffCd = "001";
        gbProducerChangeEndt = false;
        searches.install();
        s = openScreen();
        choosePolicy();
        boxes->clear();
    }
    void TearDown() override {
        SearchStandIns::uninstall();
        delete s.data();
        for (ProducerRecord* r : {&gProducerMain, &gProducerSub, &gProducerAddl}) ClearProducerRecord(*r);
        gbProducerChangeEndt = false;
        GInfoTest::TearDown();
    }

    // A new screen's policy: the property product, the office's manager, no department.
    void choosePolicy() {
        s->m_cProducers = std::make_shared<clsCHNProducers>();
        gstrProductCd = "PRP01";
        gstrManagerCd = "01";
        gstrPolDetManagerCd = " ";
        gstrPolDetDeptCd = " ";
        gstrTimesRenewed.clear();
    }
    // A slot producer as the load or the client load adds it, with its dependants from the database.
    ProducerPtr addSlot(qint32 slot, const QString& code, const QString& name, float share = 0) {
        auto p = std::make_shared<clsCHNProducer>();
        p->setProducerType(slot);
        p->setGroup(slot);
        p->setOverride("N");
        p->setProducerCode(code);
        p->setProducerName(name);
        p->setShareProd(Exact(share));
        s->m_cProducers->Add(p);
        s->sRelatedProducer(p, false);
        return p;
    }
    QStringList codes() const {
        QStringList out;
        for (int r = 1; r <= s->sprProducer->MaxRows(); ++r) out << s->sprProducer->TextMatrix(r, 1);
        return out;
    }
    forms::Grid& grid() { return *s->sprProducer; }
    // A key in the grid's cell, as the grid raises it.
    qint16 key(int col, int row, qint16 ascii) {
        grid().SetActiveCell(col, row);
        GInfoArgs a;
        a.KeyAscii = ascii;
        s->runEvent("sprProducer_KeyPress", a);
        return a.KeyAscii;
    }
    void typeCell(int col, int row, const QString& text) {
        grid().setTextMatrix(row, col, text);
        GInfoArgs a;
        a.Col = col;
        a.Row = row;
        grid().SetActiveCell(col, row);
        s->runEvent("sprProducer_Change", a);
    }

    SearchStandIns searches;
    QPointer<frmGInfoML> s;
};

}  // namespace koru::test
