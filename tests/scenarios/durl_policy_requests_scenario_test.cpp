// Loss-history requests of a policy, as an underwriter issues them: the rated loss-history WIP's
// Next >>, the premium summary closed, "Issue a Durl Request?" answered Yes; on the request
// information screen a country is added, a request of two perils inserted for it and submitted,
// and Exit records the request under the policy, a row per peril.
#include "tests/scenarios/premium_road.h"

#include "platform/forms/treeview.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QThread>

namespace koru::test {
namespace KORU_FILE_NS {

// The stored requests and the policy number P000003010 expected below belong to this WIP, so a
// change here has to be carried through those checks.
const QString kWip = QStringLiteral("W900000301");

// The helpers read the screens inside Look and hand back plain values or global points; the test
// then clicks those points through x, as a user would. Their casts are unchecked, so a screen and
// control name must be of the type the helper expects.
class DurlPolicyRequestsScenario : public PremiumRoadTest {
protected:
    static QString text(const QString& screenName, const QString& name) {
        return Look<QString>([&] { return control(screenName, name)->property("text").toString(); });
    }
    static bool enabled(const QString& screenName, const QString& name) {
        return Look<bool>([&] { return control(screenName, name)->isEnabled(); });
    }
    static forms::TreeView* history() {
        return static_cast<forms::TreeView*>(control("frmDURLMasterPolicy", "tvRequestHistory"));
    }
    // One string per node, top to bottom, indented two spaces for each level: a country has none,
    // its request number two, a peril eight.
    static QStringList outline() { return Look<QStringList>([] { return history()->Outline(); }); }
    // Where a user clicks on the node of that key.
    static QPoint nodeAt(const QString& key) {
        return Look<QPoint>([&] {
            forms::TreeView* tree = history();
            QTreeWidgetItem* node = tree->Node(key);
            if (!node) return QPoint(-1, -1);
            // visualItemRect answers in viewport coordinates, so the node is scrolled into view
            // first; otherwise the point could lie outside the tree and the click would miss.
            tree->scrollToItem(node);
            return tree->viewport()->mapToGlobal(tree->visualItemRect(node).center());
        });
    }
    // Where a user clicks on the entry of the list box that begins with the text.
    static QPoint entryAt(const QString& screenName, const QString& listName, const QString& start) {
        return Look<QPoint>([&] {
            auto* list = static_cast<QListWidget*>(control(screenName, listName));
            // The first entry with that beginning wins, and the comparison is case-sensitive.
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->text().startsWith(start)) {
                    list->scrollToItem(list->item(i));
                    return list->viewport()->mapToGlobal(list->visualItemRect(list->item(i)).center());
                }
            // This point doubles as "not in the list": the test uses it both to stop before a
            // useless click and to prove that an added country is gone.
            return QPoint(-1, -1);
        });
    }
    // An empty combo box gives an empty string here, not a failure.
    static QString firstEntry(const QString& screenName, const QString& listName) {
        return Look<QString>([&] { return static_cast<QComboBox*>(control(screenName, listName))->itemText(0); });
    }
};

TEST_F(DurlPolicyRequestsScenario, ACountryAndATwoPerilRequestAreSubmittedAndRecordedUnderThePolicy) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    readyToRate(kWip);
    ASSERT_NO_FATAL_FAILURE(toRatingScreen(kWip));
    ASSERT_NO_FATAL_FAILURE(rate());
    ASSERT_NO_FATAL_FAILURE(worksheetNextToSummary());
    // Leaving the summary by Cancel is the step that brings up the question about the request.
    clickOn("frmPremiumSummary", "cmdCancel");
    ASSERT_TRUE(waitUntil([this] { return boxText().contains("Issue a Durl Request?"); }, 30000))
        << activeWindow().toStdString() << " " << boxText().toStdString();
    answerBox("y");
    ASSERT_TRUE(waitForWindow("frmDURLMasterPolicy", 30000)) << activeWindow().toStdString() << " "
                                                             << boxText().toStdString();
    EXPECT_EQ(text("frmDURLMasterPolicy", "txtPolicyNumber"), "P000003010");
    EXPECT_EQ(text("frmDURLMasterPolicy", "txtClientName"), "Great Wall Logistics Ltd");
    EXPECT_TRUE(outline().isEmpty()) << outline().join('|').toStdString();
    EXPECT_FALSE(enabled("frmDURLMasterPolicy", "cmdAddRequest"));

    // A country from the selection, taken with the keyboard; it leaves the list.
    clickOn("frmDURLMasterPolicy", "cmdAddCountry");
    ASSERT_TRUE(waitForWindow("frmAddCountries")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // The separator is part of the text looked for, so that the code CN is matched and not a
    // longer word beginning with the same letters.
    const QPoint china = entryAt("frmAddCountries", "lstCountries", "CN - ");
    ASSERT_NE(china, QPoint(-1, -1));
    x.click(china);
    ASSERT_TRUE(waitUntil([] { return enabled("frmAddCountries", "cmdAdd"); }));
    shoot("countries");
    clickOn("frmAddCountries", "cmdAdd");
    // Add going grey again shows that the country has been taken; looking at the list before that
    // could still find it there.
    ASSERT_TRUE(waitUntil([] { return !enabled("frmAddCountries", "cmdAdd"); }));
    EXPECT_EQ(entryAt("frmAddCountries", "lstCountries", "CN - "), QPoint(-1, -1));
    clickToLeave("frmAddCountries", "cmdClose");
    ASSERT_TRUE(waitForWindow("frmDURLMasterPolicy")) << activeWindow().toStdString();
    ASSERT_EQ(outline().size(), 1) << outline().join('|').toStdString();

    // The country's node lets a request be added for it.
    x.click(nodeAt("CCN"));
    ASSERT_TRUE(waitUntil([] { return enabled("frmDURLMasterPolicy", "cmdAddRequest"); }));
    clickOn("frmDURLMasterPolicy", "cmdAddRequest");
    ASSERT_TRUE(waitForWindow("frmInsertRequest")) << activeWindow().toStdString() << " " << boxText().toStdString();
    // The title is compared with the tree's own line for the country. That works because a
    // top-level line carries no indentation.
    EXPECT_TRUE(Look<QString>([] { return screen("frmInsertRequest")->windowTitle(); }).endsWith(outline().value(0)));
    shoot("insert-request");
    // Submit with nothing chosen names the office first.
    clickForBox("frmInsertRequest", "cmdSubmitRequest");
    ASSERT_TRUE(waitUntil([this] { return !boxText().isEmpty(); })) << activeWindow().toStdString();
    // Only the presence of a message is checked, not its wording; answering it also closes the
    // box, so the request screen is in front again for the choices that follow.
    EXPECT_FALSE(answerBox().isEmpty());
    ASSERT_TRUE(waitForWindow("frmInsertRequest"));
    ASSERT_NO_FATAL_FAILURE(pick("frmInsertRequest", "cmbIssuingOffice", "001"));
    // Whatever payment method stands first is taken, so the test doesn't depend on its wording.
    ASSERT_NO_FATAL_FAILURE(pick("frmInsertRequest", "cmbMethodOfPayment", firstEntry("frmInsertRequest",
                                                                                      "cmbMethodOfPayment")));
    ASSERT_NO_FATAL_FAILURE(pick("frmInsertRequest", "cmbMajorMinor", "Property (01) / Buil"));
    // The perils are listed for the chosen line, so the clicks below must wait until all three
    // entries are there.
    ASSERT_TRUE(waitUntil([] {
        return Look<int>([] { return static_cast<QListWidget*>(control("frmInsertRequest", "lstCoverages"))->count(); }) == 3;
    }));
    const auto taken = [] {
        return Look<QStringList>([] {
            QStringList texts;
            for (QListWidgetItem* i : static_cast<QListWidget*>(control("frmInsertRequest", "lstCoverages"))->selectedItems())
                texts << i->text();
            // The order of selectedItems is not guaranteed; sorting makes the comparison with the
            // two expected perils stable.
            texts.sort();
            return texts;
        });
    };
    // Each click toggles its peril: Fire and Flood taken, Windstorm taken and, a moment later (not
    // as a double-click), given back.
    for (const char* peril : {"Fire and Lightning", "Flood", "Windstorm"}) {
        // The point is worked out anew for each peril, since bringing an entry into view can move
        // the others.
        x.click(entryAt("frmInsertRequest", "lstCoverages", peril));
        x.settle();
    }
    ASSERT_TRUE(waitUntil([&] { return taken().size() == 3; })) << taken().join('|').toStdString();
    // Windstorm was also the last entry clicked in the loop, so the second click must come after
    // the double-click interval: with 400 ms the test waits 600.
    QThread::msleep(Look<int>([] { return QApplication::doubleClickInterval(); }) + 200);
    x.click(entryAt("frmInsertRequest", "lstCoverages", "Windstorm"));
    ASSERT_TRUE(waitUntil([&] { return taken().size() == 2; })) << taken().join('|').toStdString();
    EXPECT_EQ(taken(), (QStringList{"Fire and Lightning (101)", "Flood (102)"}));
    clickForBox("frmInsertRequest", "cmdSubmitRequest");
    ASSERT_TRUE(waitUntil([this] { return !boxText().isEmpty(); }, 30000)) << activeWindow().toStdString();
    const QString submitted = answerBox();
    // The newest request is taken to be the one just submitted. An empty table would give 0 and
    // stop the test on the next line.
    const qint64 number = sqlValue("SELECT MAX(request_no) FROM tdurlreq").toLongLong();
    ASSERT_GT(number, 0);
    EXPECT_TRUE(submitted.endsWith(QString::number(number))) << submitted.toStdString();
    ASSERT_TRUE(waitForWindow("frmDURLMasterPolicy")) << activeWindow().toStdString() << " " << boxText().toStdString();
    EXPECT_EQ(sqlCount(QStringLiteral("SELECT COUNT(*) FROM tdurlcovg WHERE request_no = %1").arg(number)), 2);
    // Nothing is recorded under the policy until the screen is left.
    EXPECT_EQ(sqlCount("SELECT COUNT(*) FROM tdurlpolreq WHERE policy_no = 'P000003010'"), 0);
    const QStringList tree = outline();
    // Six lines: the country, the request number, the major line, the minor line and two perils.
    ASSERT_EQ(tree.size(), 6) << tree.join('|').toStdString();
    EXPECT_EQ(tree.mid(1), (QStringList{"  " + QString::number(number), "    Property (01)",
                                        "      Buildings and Contents (A)", "        Fire and Lightning (101)",
                                        "        Flood (102)"}));
    shoot("request-information");

    clickOn("frmDURLMasterPolicy", "cmdExit");
    ASSERT_TRUE(waitUntil([] { return screen("frmDURLMasterPolicy") == nullptr; }, 30000))
        << activeWindow().toStdString() << " " << boxText().toStdString();
    // Both rows must meet every condition, so a peril stored under another country, office or
    // request number would lower the count.
    EXPECT_EQ(sqlCount(QStringLiteral("SELECT COUNT(*) FROM tdurlpolreq WHERE policy_no = 'P000003010' AND "
                                      "country_cd = 'CN' AND request_no = %1 AND minor_line_cd = 'A' AND "
                                      "class_peril_cd IN ('101', '102') AND office_cd = '001'")
                           .arg(number)),
              2);
    // Leaving the request screen ends the detour begun at the summary and brings the user back to
    // the rating screen.
    EXPECT_TRUE(waitForWindow("frmNewRate")) << activeWindow().toStdString() << " " << boxText().toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
