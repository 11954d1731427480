// The main road of a new underwriter in a Chinese session: Chinese chosen at the language
// selection, then the same real screens as the English road to an issued policy, and at each step
// every caption of the window in front is Chinese: no English word is left on a label, button,
// frame, tab, menu, grid heading or window title.
#include "tests/scenarios/road_fixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class ChineseRoadScenario : public RoadScenario {
protected:
    ChineseRoadScenario() { language = QStringLiteral("Chinese"); }

    // The captions of the active window that still hold an English word (three letters or more
    // with a small letter; access keys, codes and acronyms aside), as "control: caption".
    static QStringList englishCaptions() {
        return Look<QStringList>([] {
            QStringList out;
            QWidget* w = QApplication::activeWindow();
            if (!w || qobject_cast<QMessageBox*>(w)) return out;
            static const QRegularExpression word(QStringLiteral("[A-Za-z]*[a-z]{2}[A-Za-z]*"));
            // The office's own product names stay as they are in every language.
            static const QStringList names = {QStringLiteral("Durl"), QStringLiteral("Trimo")};
            static const QRegularExpression key(QStringLiteral("\\(&?[A-Z]\\)"));
            const auto check = [&](const QString& where, QString text) {
                text.remove(key);
                text.remove(u'&');
                for (const QString& n : names) text.remove(n);
                if (word.match(text).hasMatch()) out << where + QStringLiteral(": ") + text;
            };
            check(w->objectName() + QStringLiteral(" title"), w->windowTitle());
            for (QWidget* c : w->findChildren<QWidget*>()) {
                if (!c->isVisibleTo(w)) continue;
                const QString name = c->objectName();
                if (auto* l = qobject_cast<QLabel*>(c)) check(name, l->text());
                else if (auto* b = qobject_cast<QAbstractButton*>(c)) check(name, b->text());
                else if (auto* g = qobject_cast<QGroupBox*>(c)) check(name, g->title());
                else if (auto* t = qobject_cast<QTabWidget*>(c))
                    for (int i = 0; i < t->count(); ++i) check(name + u'[' + QString::number(i) + u']', t->tabText(i));
                else if (auto* m = qobject_cast<QMenu*>(c)) check(name, m->title());
                else if (auto* table = qobject_cast<QTableWidget*>(c))
                    for (int i = 0; i < table->columnCount(); ++i)
                        if (!table->isColumnHidden(i) && table->horizontalHeaderItem(i))
                            check(name + u'[' + QString::number(i) + u']', table->horizontalHeaderItem(i)->text());
            }
            return out;
        });
    }
    // The language selection comes before the language is known; the rest is read in Chinese.
    void looked(const QString& step) override {
        if (step == u"language") return;
        const QStringList left = englishCaptions();
        EXPECT_TRUE(left.isEmpty()) << step.toStdString() << ":\n  " << left.join(QStringLiteral("\n  ")).toStdString();
    }
};

TEST_F(ChineseRoadScenario, FromSignOnToAnIssuedPolicy) {
    ASSERT_NO_FATAL_FAILURE(roadToSaveQuoteBind(true));
    QString policyNo;
    ASSERT_NO_FATAL_FAILURE(issue(&policyNo, true));
    EXPECT_EQ(sqlValue("SELECT pol_status_cd FROM tpolkey WHERE policy_no = '" + policyNo + "'"), "BD");
    const Enquired issued = enquire(policyNo);
    EXPECT_EQ(issued.record.value("client_no"), clientNo);
    EXPECT_EQ(issued.record.value("product_cd"), "0601");
}

// A screen of the general information opened on the way: its captions are Chinese too.
TEST_F(ChineseRoadScenario, TheInsuredDataOfTheGeneralInformationReadsChinese) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdNewBusiness");
    ASSERT_TRUE(waitForWindow("frmGInfoML")) << activeWindow().toStdString();
    ASSERT_NO_FATAL_FAILURE(enterClientAndProduct("8000003", "Property All Risks", "PRP01"));
    clickOn("frmGInfoML", "cmdInsData");
    ASSERT_TRUE(waitForWindow("frmInsuredData")) << activeWindow().toStdString() << " " << boxText().toStdString();
    shoot("insured-data");
}

// The policy selection of an endorsement in Chinese: its captions and list headings read Chinese,
// and the keyboard reaches OK by Tab out of the list and by its access key.
TEST_F(ChineseRoadScenario, ThePolicySelectionReadsChineseAndTakesItsKeys) {
    restrictAsDemoUser();
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdEndorsement");
    // The look at pending requests may tell of the successful binds first.
    ASSERT_TRUE(waitUntil([this] { return activeWindow() == "frmPolicySelect" || !boxText().isEmpty(); }));
    if (!boxText().isEmpty()) answerBox();
    ASSERT_TRUE(waitForWindow("frmPolicySelect")) << activeWindow().toStdString() << " " << boxText().toStdString();
    x.type("P000000601");
    x.key("Return");
    ASSERT_TRUE(waitUntil([] {
        auto* g = qobject_cast<forms::Grid*>(control("frmPolicySelect", "grdPolicySelect"));
        return g && g->TextMatrix(1, 0).trimmed() == u"P000000601";
    })) << boxText().toStdString();
    shoot("policy-selection");
    // A row clicked (its heading read in Chinese), then Tab out of the list.
    const QPoint row = cellAt("frmPolicySelect", "grdPolicySelect", 0, said("CertNo"));
    ASSERT_GE(row.x(), 0) << said("CertNo").toStdString();
    x.click(row);
    ASSERT_TRUE(waitUntil([this] { return focusName() == u"grdPolicySelect"; })) << focusName().toStdString();
    x.key("Tab");
    EXPECT_TRUE(waitUntil([this] { return focusName() == u"cmdOK"; })) << "Tab went to " << focusName().toStdString();
    x.key("o", {"Alt"});
    EXPECT_EQ(answerBox(), said("Please enter a valid endorsement effective date."));
    ASSERT_TRUE(waitForWindow("frmPolicySelect")) << activeWindow().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
