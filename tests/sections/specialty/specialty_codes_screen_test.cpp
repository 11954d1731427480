// The sabotage and terrorism and product tampering screens on a logged-in session over WIP W1 and a
// worksheet section in the row store: the row's save text, the validation orders, the limits of the
// lists of several choices, the load of a saved row, OK's write and marks (none when the server
// refuses), and the transactions that only look. Picks and clicks are the user's signals and
// QTest's mouse on the shown screen.
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/specialty/frmMaliciousProductTamperingDetail.h"
#include "sections/specialty/frmPropertySabotageTerrorismDetail.h"
#include "sections/specialty/specialty_row.h"
#include "tests/sections/specialty/specialty_fixture.h"
#include "tests/support/test_procedures.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

class SpecialtyCodesScreenTest : public SpecialtySectionTest {
protected:
    void TearDown() override {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SpecialtySectionTest::TearDown();
    }

    template <class Screen>
    Screen* open() {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        boxes->clear();
        listed.clear();
        auto* s = new Screen;
        screen = s;
        s->show();
        QApplication::setActiveWindow(s);
        return s;
    }
    bool unloaded() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return screen.isNull() || !forms::isLoaded(screen.data());
    }
    // The user's pick of the item with that code.
    static void pick(QComboBox* list, const char* code) {
        const int index = FindListIndexByPaddedCode(list, QString::fromLatin1(code), kSpecialtyListWidth);
        ASSERT_GE(index, 0) << code;
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }
    // A mouse click on the item with that code.
    static void click(QListWidget* list, const char* code) {
        const int index = FindListIndexByPaddedCode(list, QString::fromLatin1(code), kSpecialtyListWidth);
        ASSERT_GE(index, 0) << code;
        list->scrollToItem(list->item(index));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(index)).center());
    }
    static QStringList selected(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected()) out << SpecialtyItemCode(list->item(i)->text());
        return out;
    }
    void fillSabotage(frmPropertySabotageTerrorismDetail* s) {
        pick(s->cmbEstRev, "02");
        pick(s->cmbNatureOfBusiness, "04");
        pick(s->cmbSecurity, "01");
        pick(s->cmbClaims, "03");
    }
    void fillTampering(frmMaliciousProductTamperingDetail* s) {
        pick(s->cmbEstRev, "01");
        pick(s->cmbNatureOfBusiness, "01");
        pick(s->cmbTampering, "02");
        pick(s->cmbPackaging, "03");
        pick(s->cmbExtremist, "01");
    }
    // The save's arguments as sent, by position from 1 (the first at index 0).
    QStringList savedArguments(const std::function<void()>& block) {
        QStringList out;
        for (const QString& line : TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), block))
            if (line.trimmed().startsWith(QLatin1String("Execute cl_cr_tpssrvcw_priu ")))
                out = line.trimmed()
                          .mid(QStringLiteral("Execute cl_cr_tpssrvcw_priu ").size())
                          .split(QStringLiteral(", "));
        return out;
    }
    QString stored(const char* columns, const char* kind) {
        const auto r = server->sql(QStringLiteral("SELECT %1 FROM tpssrvcw WHERE wip_no = 'W1' AND section_kind = '%2'")
                                       .arg(QLatin1String(columns), QLatin1String(kind)));
        if (r.rows.isEmpty()) return QString();
        QStringList v;
        for (const QVariant& x : r.rows[0]) v << x.toString().trimmed();
        return v.join(u'/');
    }
    QPointer<QWidget> screen;
};

// Three exposures go first to third in the list's order (by description), not the clicks', the rest blank; the codes
// of every kind not filled are blank; a code is its item's text from position 102, cut at 10.
TEST_F(SpecialtyCodesScreenTest, TheTamperingSaveSendsItsCodesInListOrderAndBlanksTheRest) {
    auto* s = open<frmMaliciousProductTamperingDetail>();
    fillTampering(s);
    for (const char* code : {"06", "01", "04"}) click(s->lstGeoExposure, code);
    click(s->lstEmpRelations, "03");
    s->cmbExtremist->addItem(PadToWidth(QString(120, u'x'), kSpecialtyListWidth) + " ABCDEFGHIJKL");
    s->cmbExtremist->setCurrentIndex(s->cmbExtremist->count() - 1);
    const QStringList args = savedArguments([&] { s->cmdOK->click(); });
    ASSERT_EQ(args.size(), 39);
    const QStringList expected[] = {
        {"11", "'01'"}, {"12", "' '"},  {"13", "' '"},  {"16", "'02'"}, {"17", "'03'"}, {"19", "'ABCDEFGHIJ'"},
        {"22", "'01'"}, {"23", "'06'"}, {"24", "'04'"}, {"25", "'01'"}, {"26", "' '"},  {"27", "' '"},
        {"28", "'03'"}, {"29", "' '"},  {"10", "' '"},  {"33", "0"},    {"38", "'5'"},  {"8", "1"},
    };
    for (const QStringList& e : expected) EXPECT_EQ(args[e[0].toInt() - 1], e[1]) << "argument " << e[0].toStdString();
    // The server knows no such extremist code: nothing is stored and the screen stays.
    EXPECT_FALSE(unloaded());
    EXPECT_EQ(stored("count(*)", "5"), "0");

    s->cmbExtremist->removeItem(s->cmbExtremist->count() - 1);
    pick(s->cmbExtremist, "02");
    boxes->clear();
    s->cmdOK->click();
    EXPECT_TRUE(unloaded()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(stored("geo_exposure_cd_1, geo_exposure_cd_2, geo_exposure_cd_3, geo_exposure_cd_4, extremist_cd, "
                     "empl_relation_cd_1",
                     "5"),
              "06/04/01//02/03");
}

TEST_F(SpecialtyCodesScreenTest, OKListsTheBlankListsInEachScreensOrderAndWritesNothing) {
    auto* sabotage = open<frmPropertySabotageTerrorismDetail>();
    sabotage->cmdOK->click();
    EXPECT_EQ(listed, (QStringList{"<412>", "<413>", "<419>", "<420>"}));
    EXPECT_FALSE(unloaded());

    auto* tampering = open<frmMaliciousProductTamperingDetail>();
    tampering->cmdOK->click();
    EXPECT_EQ(listed, (QStringList{"<412>", "<413>", "<414>", "<415>", "<416>"}));
    fillTampering(tampering);
    tampering->cmbPackaging->setCurrentIndex(-1);
    listed.clear();
    tampering->cmdOK->click();
    EXPECT_EQ(listed, QStringList{"<414>"});
    EXPECT_FALSE(unloaded());
    EXPECT_EQ(server->sql("SELECT COUNT(*) FROM tpssrvcw").rows[0][0].toInt(), 0);
    EXPECT_FALSE(sheetRow().Changed);
}

// Past five exposures or two relations the click is undone after its message.
TEST_F(SpecialtyCodesScreenTest, TheSixthExposureAndTheThirdRelationAreUndone) {
    auto* s = open<frmMaliciousProductTamperingDetail>();
    const struct {
        QListWidget* list;
        QStringList clicks, kept;
        const char* said;
    } cases[] = {
        {s->lstGeoExposure, {"08", "02", "03", "04", "05", "01"}, {"02", "04", "08", "05", "03"}, "<450>"},
        {s->lstEmpRelations, {"01", "04", "02"}, {"01", "04"}, "<442>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        boxes->clear();
        for (const QString& code : c.clicks) click(c.list, code.toLatin1().constData());
        EXPECT_EQ(selected(c.list), c.kept);
        EXPECT_EQ(boxes->texts(), QStringList{c.said});
        // A click on a chosen one takes it out, with no message.
        click(c.list, c.kept[0].toLatin1().constData());
        EXPECT_EQ(selected(c.list), c.kept.mid(1));
        EXPECT_EQ(boxes->texts(), QStringList{c.said});
    }
    EXPECT_EQ(s->RowStatus, "I");
}

// A saved row opens with its codes chosen and saves again unchanged; a code its list no longer
// holds leaves that list empty and asked for.
TEST_F(SpecialtyCodesScreenTest, ASavedRowIsShownAndOKWritesItAgainThenMarksTheRow) {
    server->sql(
        "INSERT INTO tpssrvcw (wip_no, wip_iter_no, sect_no, risk_no, cov_no, section_kind, country_cd, "
        "est_revenue_cd, nature_of_business_cd, security_cd, claim_cd) VALUES ('W1', '1', 1, 0, 0, '2', '', "
        "'03', '01', '02', '99')");
    auto* s = open<frmPropertySabotageTerrorismDetail>();
    EXPECT_EQ((QStringList{SpecialtyChosenCode(s->cmbEstRev), SpecialtyChosenCode(s->cmbNatureOfBusiness),
                           SpecialtyChosenCode(s->cmbSecurity), SpecialtyChosenCode(s->cmbClaims)}),
              (QStringList{"03", "01", "02", ""}));
    EXPECT_EQ(s->RowStatus, "I");
    s->cmdOK->click();
    EXPECT_EQ(listed, QStringList{"<420>"});
    pick(s->cmbClaims, "01");
    s->cmdOK->click();
    EXPECT_TRUE(unloaded());
    EXPECT_EQ(stored("claim_cd", "2"), "01");
    EXPECT_TRUE(sheetRow().Changed);
    EXPECT_TRUE(sheetRow().RiskChanged);

    gaGridRows[size_t(sectionRow)].Changed = gaGridRows[size_t(sectionRow)].RiskChanged = false;
    server->sql(
        "INSERT INTO tpssrvcw (wip_no, wip_iter_no, sect_no, risk_no, cov_no, section_kind, country_cd, "
        "est_revenue_cd, nature_of_business_cd, geo_exposure_cd_1, geo_exposure_cd_2, tampering_cd, "
        "packaging_cd, extremist_cd, empl_relation_cd_1, empl_relation_cd_2) VALUES ('W1', '1', 1, 0, 0, '5', "
        "'', '02', '03', '07', '02', '01', '02', '03', '04', '01')");
    auto* t = open<frmMaliciousProductTamperingDetail>();
    EXPECT_EQ(selected(t->lstGeoExposure), (QStringList{"02", "07"}));
    EXPECT_EQ(selected(t->lstEmpRelations), (QStringList{"01", "04"}));
    EXPECT_EQ(t->RowStatus, "U");
    const QStringList args = savedArguments([&] { t->cmdOK->click(); });
    ASSERT_EQ(args.size(), 39);
    EXPECT_EQ(args.mid(22, 7), (QStringList{"'02'", "'07'", "' '", "' '", "' '", "'01'", "'04'"}));
    EXPECT_TRUE(unloaded());
    EXPECT_TRUE(sheetRow().Changed);
}

// Refused by the server, the save is said, the screen stays with the user's choices and the
// worksheet row is not marked.
TEST_F(SpecialtyCodesScreenTest, ARefusedWriteKeepsTheScreenAndLeavesTheRowUnmarked) {
    auto* s = open<frmPropertySabotageTerrorismDetail>();
    fillSabotage(s);
    {
        RefusedProcedure refused(QStringLiteral("cl_cr_tpssrvcw_priu"), QStringLiteral("Not today."));
        s->cmdOK->click();
    }
    EXPECT_FALSE(unloaded());
    EXPECT_TRUE(boxes->texts().join(u' ').contains("Not today.")) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(SpecialtyChosenCode(s->cmbClaims), "03");
    EXPECT_FALSE(sheetRow().Changed);
    EXPECT_FALSE(sheetRow().RiskChanged);
    EXPECT_EQ(stored("count(*)", "2"), "0");
}

// Which copy is read, whether the lists are locked and whether OK writes: by the transaction type
// and the change code. "O" only looks on both screens. A display currency leaves OK off.
TEST_F(SpecialtyCodesScreenTest, TheTransactionDecidesTheReadTheLockAndTheWrite) {
    server->sql(
        "INSERT INTO tpssrvcw (wip_no, wip_iter_no, sect_no, risk_no, cov_no, section_kind, country_cd, "
        "est_revenue_cd, nature_of_business_cd, security_cd, claim_cd, tampering_cd, packaging_cd, "
        "extremist_cd) VALUES ('W1', '1', 1, 0, 0, '2', '', '01', '01', '01', '01', '', '', ''), "
        "('W1', '1', 1, 0, 0, '5', '', '01', '01', '', '', '01', '01', '01')");
    server->sql(
        "INSERT INTO tpssrvc (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, "
        "renewal_cert_no, endorsement_no, sect_no, risk_no, cov_no, section_kind, country_cd, est_revenue_cd, "
        "nature_of_business_cd, security_cd, claim_cd, tampering_cd, packaging_cd, extremist_cd) VALUES "
        "('W0', '1', '001', 'P1', 0, '000000', 0, 1, 0, 0, '2', '', '04', '01', '01', '01', '', '', ''), "
        "('W0', '1', '001', 'P1', 0, '000000', 0, 1, 0, 0, '5', '', '04', '01', '', '', '01', '01', '01')");
    const struct {
        const char *mode, *endt;
        bool issued, viewOnly;
    } cases[] = {
        {"QS", "", true, true},     {"XS", "", false, true}, {"ES", "80", false, true}, {"ES", "81", false, true},
        {"ES", "10", false, false}, {"OS", "", true, true},  {"NS", "", false, false},
    };
    for (const bool tampering : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(tampering ? "tampering " : "sabotage ") + c.mode + " " + c.endt);
            gstrAppMode = c.mode;
            gstrEndtTypeCd = c.endt;
            SpecialtyCodesForm* s = tampering
                                        ? static_cast<SpecialtyCodesForm*>(open<frmMaliciousProductTamperingDetail>())
                                        : open<frmPropertySabotageTerrorismDetail>();
            QComboBox* estRev = s->Choices[0].list;
            EXPECT_EQ(SpecialtyChosenCode(estRev), c.issued ? "04" : "01");
            EXPECT_EQ(estRev->isEnabled(), !c.viewOnly);
            if (tampering) {
                EXPECT_EQ(s->SeveralChoices[0].list->isEnabled(), !c.viewOnly);
            }
            EXPECT_TRUE(s->OK->isEnabled());
            EXPECT_TRUE(s->Cancel->isEnabled());
            const QStringList args = savedArguments([&] { s->OK->click(); });
            EXPECT_TRUE(unloaded());
            EXPECT_EQ(args.isEmpty(), c.viewOnly);
            EXPECT_EQ(sheetRow().Changed, !c.viewOnly);
            gaGridRows[size_t(sectionRow)].Changed = gaGridRows[size_t(sectionRow)].RiskChanged = false;
        }
    }
    gstrAppMode = "NS";
    gstrEndtTypeCd = "";
    gbConvertDispCur = true;
    for (const bool tampering : {false, true}) {
        SpecialtyCodesForm* s = tampering ? static_cast<SpecialtyCodesForm*>(open<frmMaliciousProductTamperingDetail>())
                                          : open<frmPropertySabotageTerrorismDetail>();
        EXPECT_FALSE(s->OK->isEnabled());
        QTest::keyClick(s, Qt::Key_Escape);
        EXPECT_TRUE(unloaded());
    }
}

// The four lists the save needs open yellow; a view-only load greys them after.
TEST_F(SpecialtyCodesScreenTest, TheSabotageListsOpenYellowAndGreyWhenTheScreenOnlyShows) {
    auto* s = open<frmPropertySabotageTerrorismDetail>();
    for (QWidget* w : {s->cmbEstRev, s->cmbNatureOfBusiness, s->cmbSecurity, s->cmbClaims})
        EXPECT_EQ(forms::BackColor(w), forms::kColorYellow) << w->objectName().toStdString();
    EXPECT_NE(forms::BackColor(s->txtInsuredname), forms::kColorYellow);
    gstrAppMode = "QS";
    s = open<frmPropertySabotageTerrorismDetail>();
    EXPECT_EQ(forms::BackColor(s->cmbClaims), forms::kColorGrey);
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
