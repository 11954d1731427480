// Giving up new business while the product list has the keyboard: the screen's closing takes
// the focus from the list after the WIP is gone, and the list must not store its product then
// (the server would refuse a blank WIP number, or find a WIP already dropped).
#include "common/globals.h"
#include "common/services/codelists.h"
#include "newbusiness/GInfoProductList_cr.h"
#include "platform/forms/controls.h"
#include "tests/newbusiness/ginfo_fixture.h"

#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

class GInfoLeaveFromProductList : public GInfoTest {};

TEST_F(GInfoLeaveFromProductList, TheClosingScreenStoresNoProductAndShowsNoBox) {
    sql("INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, product_nm, effective_dt, product_fg, "
        "effective_tm) VALUES ('CHN001', 'PRP01', '01', 'Property All Risks', '2020-01-01T00:00:00.000', 'Y', "
        "'12:00AM')");
    QPointer<frmGInfoML> s;
    ASSERT_NO_FATAL_FAILURE(openNewBusinessFromTheMenu(s));
    const QString wip = gstrRefNo.trimmed();
    ASSERT_FALSE(wip.isEmpty());
    s->SSTab->setCurrentIndex(1);
    s->txtInceptDt->setText("01/15/2023");
    s->ReloadProdList();
    s->cmbProdList->setFocus();
    forms::setListIndex(s->cmbProdList, FindListIndexByField(s->cmbProdList, 3, "PRP01"));
    ASSERT_EQ(GetProdListCode(s->cmbProdList), "PRP01");
    ASSERT_TRUE(s->cmbProdList->hasFocus());
    boxes->clear();

    // Alt+C clicks Cancel without taking the focus from the list; the user gives the work up.
    for (int i = 0; i < 3; ++i) boxes->queueAnswer(forms::vbYes);
    const QStringList sent = tracedDuring([&] {
        s->cmdGenLnCancel->click();
        settle();
    });
    EXPECT_FALSE(s);
    for (const QString& command : sent)
        EXPECT_FALSE(command.contains("cl_cr_tpolkeyw_rnlfg_pru", Qt::CaseInsensitive)) << command.toStdString();
    for (const QString& text : boxes->texts())
        EXPECT_FALSE(text.contains("WIP")) << text.toStdString();
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tpolkeyw WHERE wip_no = ?", {wip}).rows[0][0].toInt(), 0);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
