// Type: the kind a new client gets, explained as it is chosen; OK presets it and opens the client
// information screen (a stand-in here); Cancel brings a fresh client search back.
#include "producers/producer_context.h"
#include "tests/clients/client_search_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using LinkTypeTest = ClientActionTest;

// Checks the screen as it first appears, before any choice. The group option exists but is hidden,
// which is why the next test can choose it only by code.
TEST_F(LinkTypeTest, OpensWithOrganisationChosenAndNoGroupOption) {
    openSearch();
    frmLinkType type;
    type.show();
    EXPECT_EQ(type.windowTitle(), "Type");
    EXPECT_TRUE(type.optOrganization->isChecked());
    EXPECT_FALSE(type.optIndividual->isChecked());
    EXPECT_EQ(type.txtCurrGroup->text(), msg(1593));
    EXPECT_FALSE(type.optGroup->isVisible());
    EXPECT_TRUE(type.optIndividual->isVisible());
    EXPECT_EQ(type.optIndividual->text(), "Create an &Individual");
    EXPECT_EQ(type.fraCurrSelection->title(), "Current Selection");
    EXPECT_TRUE(type.cmdOK->isDefault());

    // Alt and a letter reaches one control: Alt+O is OK, not the organisation.
    QMap<QChar, QString> owner;
    for (QAbstractButton* b : type.findChildren<QAbstractButton*>()) {
        const qsizetype amp = b->text().indexOf(u'&');
        // A text without a mark, or with the mark as its last character, has no letter to claim.
        if (amp < 0 || amp + 1 >= b->text().size()) continue;
        const QChar key = b->text().at(amp + 1).toUpper();
        EXPECT_FALSE(owner.contains(key)) << b->objectName().toStdString() << " and "
                                          << owner.value(key).toStdString() << " share Alt+" << key.toLatin1();
        owner.insert(key, b->objectName());
    }
    EXPECT_EQ(owner.value(u'O'), "cmdOK");
}

TEST_F(LinkTypeTest, OKPresetsTheChosenKindAndOpensTheClientScreen) {
    const struct {
        const char* option;  // "" leaves the organisation chosen; the group is chosen by code
        qint32 explanation;
        const char* kind;
    } cases[] = {
        {"", 1593, "04"},
        {"optIndividual", 1591, "02"},
        {"optGroup", 1592, "03"},
    };
    openSearch();
    // Only the search's opening is needed here; it goes away before the Type screen is tried.
    delete screen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Emptied for each case, so that the list must hold just the one screen this OK opened.
        shown.clear();
        giClientMode = 1;
        gClientRecord = ClientRecord{};
        gClientRecord.LastName = "Chen";
        // Created on the heap and still read after the click: OK unloads and hides the screen, and
        // the object is there to be asked.
        auto* type = new frmLinkType;
        type->show();
        // A hidden option cannot be clicked, so its value is set directly; the explanation text
        // must follow all the same.
        if (QString(c.option) == "optGroup") forms::setValue(type->optGroup, 1);
        else if (*c.option) choose(type->findChild<QRadioButton*>(c.option));
        EXPECT_EQ(type->txtCurrGroup->text(), msg(c.explanation));
        QTest::mouseClick(type->cmdOK, Qt::LeftButton);
        ASSERT_EQ(shownScreens(), QStringList{"frmThClientInfo"});
        EXPECT_EQ(shown[0].record.InsuredTypeCd.trimmed(), c.kind);
        // Only the type is preset. A last name already in the record must reach the client screen
        // with it.
        EXPECT_EQ(shown[0].record.LastName.trimmed(), "Chen");
        EXPECT_EQ(shown[0].clientMode, 1);
        EXPECT_FALSE(forms::isLoaded(type));
        EXPECT_FALSE(type->isVisible());
    }
}

TEST_F(LinkTypeTest, OKWithNoKindChosenSays1AndStays) {
    openSearch();
    frmLinkType type;
    type.show();
    // Qt does not let the checked button of an exclusive group be unchecked, so the exclusiveness
    // has to go first.
    type.optOrganization->setAutoExclusive(false);
    type.optOrganization->setChecked(false);
    // A value is put in beforehand to show that the refused OK does not overwrite it.
    gClientRecord.InsuredTypeCd = "02";
    QTest::mouseClick(type.cmdOK, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{msg(1)});
    EXPECT_EQ(boxes->boxes()[0].icon(), forms::vbCritical);
    EXPECT_TRUE(forms::isLoaded(&type));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(gClientRecord.InsuredTypeCd.trimmed(), "02");
}

TEST_F(LinkTypeTest, CancelAndEscapeBringAFreshSearchBack) {
    openSearch();
    // With the first search gone, the one found after Cancel can only be a new one.
    delete screen;
    BindGenericForms();
    const struct {
        bool escape;
        bool menuEnabled;  // else the search comes back modal
    } cases[] = {{false, true}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.escape) + std::to_string(c.menuEnabled));
        shown.clear();
        menu()->setEnabled(c.menuEnabled);
        QPointer<frmLinkType> type = new frmLinkType;
        type->show();
        // The name in the record must not turn up in the search that comes back; its last name box
        // is checked to be empty.
        gClientRecord.LastName = "Chen";
        if (c.escape) QTest::keyClick(type.data(), Qt::Key_Escape);
        else QTest::mouseClick(type->cmdCancel, Qt::LeftButton);
        // Enabled again straight after the click, so that the third case does not leave the menu
        // disabled.
        menu()->setEnabled(true);
        EXPECT_FALSE(forms::isLoaded(type));
        auto* search = qobject_cast<frmClientLookA*>(forms::loadedScreen("frmClientLookA"));
        ASSERT_TRUE(search);
        EXPECT_EQ(search->txtLName->text(), "");
        // With the menu enabled the search is simply visible and nothing is recorded. With it
        // disabled the search is recorded as shown and is not visible afterwards.
        EXPECT_EQ(shownScreens(), c.menuEnabled ? QStringList{} : QStringList{"frmClientLookA"});
        EXPECT_EQ(search->isVisible(), c.menuEnabled);
        // Both go before the next case, which must not find an old search loaded. Deleting through
        // the QPointer does nothing if the Type screen is already gone.
        delete search;
        delete type;
    }
}

}  // namespace
}  // namespace koru::test
