// The producers of a new-business WIP as the user works them on the shown screen: a demo client
// typed into Client No with its producers and supervisors in the grid, a slot added by code with
// Enter, a share edited and a slot deleted, all through keys and clicks on the real engine.
#include "tests/newbusiness/ginfo_policy_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

using GInfoProducersGui = GInfoPolicyTest;

TEST_F(GInfoProducersGui, ClientProducersThenAddByCodeEditAShareAndDelete) {
    s->show();
    s->activateWindow();
    s->SSTab->setCurrentIndex(0);
    s->txtClientID->setFocus();
    QTest::keyClicks(s->txtClientID, "80x00006");  // the letter is refused
    QTest::keyClick(s->txtClientID, Qt::Key_Return);
    EXPECT_EQ(s->txtClientID->text(), "8000006");
    EXPECT_EQ(s->txtInsuredName->text(), "Hui Zhou");
    EXPECT_EQ(codes(), (QStringList{"1", "SV01", "SV02", "2", "SV03", "RP01"}));
    EXPECT_EQ(grid().TextMatrix(2, 2), "Liu Yang");

    s->SSTab->setCurrentIndex(2);
    QTest::mouseClick(s->findChild<QPushButton*>("cmdProdAdd"), Qt::LeftButton);
    ASSERT_EQ(codes(), (QStringList{"1", "SV01", "SV02", "2", "SV03", "", "RP01"}));

    // The code typed into the new row's code cell, then Enter.
    grid().setFocus();
    grid().SetActiveCell(1, 6);
    QTest::keyClicks(&grid(), "3");
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid().TextMatrix(6, 1), "3");
    EXPECT_EQ(grid().TextMatrix(6, 2), "Pearl Delta Agency");
    EXPECT_EQ(s->m_cProducers->GetProducer(6)->ProducerType(), 3);

    // A share for the main producer, which its supervisors take too.
    grid().setFocus();
    grid().SetActiveCell(5, 1);
    QTest::keyClick(&grid(), '4');  // starts the cell's edit
    QTest::keyClicks(QApplication::focusWidget(), "0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid().TextMatrix(1, 5), "40.00");
    EXPECT_EQ(grid().TextMatrix(2, 5), "40.00");
    EXPECT_EQ(s->lblTotalShare->text(), "40.00");

    // The second producer goes with its supervisor.
    grid().SetActiveCell(1, 4);
    QTest::mouseClick(s->findChild<QPushButton*>("cmdProdDel"), Qt::LeftButton);
    EXPECT_EQ(codes(), (QStringList{"1", "SV01", "SV02", "3", "RP01"}));
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
}

}  // namespace
}  // namespace koru::test
