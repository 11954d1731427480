// The office's texts as an administrator keeps them: the label entry opened over the DBA
// functions (whose own button for it stays off), a label picked in the label help and its
// translation added, an English label changed, the labels printed to a PDF and copied to a
// transfer file.
#include "tests/scenarios/scenario_fixture.h"

#include "common/ui/open_screen.h"
#include "platform/forms/registry.h"

#include <QApplication>
#include <QFileDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

namespace koru::test {
namespace KORU_FILE_NS {

class LabelsScenario : public ScenarioTest {
protected:
    QString text(const QString& screenName, const QString& boxName) {
        return Look<QString>([&] {
            auto* box = qobject_cast<QLineEdit*>(control(screenName, boxName));
            return box ? box->text() : QString();
        });
    }
    bool visible(const QString& screenName, const QString& controlName) {
        return Look<bool>([&] {
            QWidget* c = control(screenName, controlName);
            return c && c->isVisible();
        });
    }
    // Types into a box in place of what it holds.
    void retype(const QString& screenName, const QString& boxName, const QString& typed) {
        clickOn(screenName, boxName);
        x.key("a", {"Control"});
        x.type(typed);
    }
};

TEST_F(LabelsScenario, AnAdministratorTranslatesChangesPrintsAndCopiesLabels) {
    // The label the administrator translates has no Chinese text yet.
    server->sql(QStringLiteral("KORU"), QStringLiteral("DELETE FROM tlabel WHERE label_id = 131038 AND language_id = 2"));
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    clickOn("frmMain", "cmdAdmin");
    ASSERT_TRUE(waitForWindow("frmDba")) << activeWindow().toStdString();
    ASSERT_FALSE(Look<bool>([] { return control("frmDba", "cmdLabelMsg")->isEnabled(); }));
    // The screen opens over the DBA functions, modal as the button would show it.
    OnScreen([] {
        QTimer::singleShot(0, [] {
            if (QWidget* entry = LoadScreen(QStringLiteral("frmLabelEntry"))) forms::ShowModal(entry);
        });
    });
    ASSERT_TRUE(waitForWindow("frmLabelEntry")) << activeWindow().toStdString();
    EXPECT_FALSE(visible("frmLabelEntry", "txtTranslation"));
    shoot("entry");

    // Chinese: the label help lists the labels, the filter finds one, Enter picks it.
    pick("frmLabelEntry", "cmbLanguage", "Chinese");
    ASSERT_TRUE(waitUntil([&] { return visible("frmLabelEntry", "txtTranslation"); }));
    x.key("s", {"Alt"});
    ASSERT_TRUE(waitForWindow("frmLabelHelp")) << activeWindow().toStdString();
    EXPECT_EQ(focusName(), "txtFilter");
    x.type("Sequential F");
    shoot("help");
    x.key("Return");
    ASSERT_TRUE(waitForWindow("frmLabelEntry")) << activeWindow().toStdString();
    EXPECT_EQ(text("frmLabelEntry", "txtLabelID"), "131038");
    EXPECT_EQ(text("frmLabelEntry", "txtName"), "Sequential File");
    clickOn("frmLabelEntry", "txtTranslation");
    x.type("Shunxu Wenjian");
    shoot("translation");
    clickOn("frmLabelEntry", "cmdApply");
    // The screen steps on to the next label, which this office does not have.
    EXPECT_EQ(answerBox(), "Label was not found.");
    ASSERT_TRUE(waitUntil([&] {
        return sqlValue("SELECT label_text FROM tlabel WHERE label_id = 131038 AND language_id = 2") == "Shunxu Wenjian";
    })) << boxText().toStdString();
    EXPECT_EQ(text("frmLabelEntry", "txtLabelID"), "");

    // English: a label changed.
    pick("frmLabelEntry", "cmbLanguage", "English");
    clickOn("frmLabelEntry", "optUpdate_1");
    clickOn("frmLabelEntry", "txtLabelID");
    x.type("131045");
    x.key("Return");
    ASSERT_TRUE(waitUntil([&] { return text("frmLabelEntry", "txtName") == "All"; })) << boxText().toStdString();
    retype("frmLabelEntry", "txtName", "All Texts");
    clickOn("frmLabelEntry", "cmdApply");
    ASSERT_TRUE(waitUntil([&] {
        return sqlValue("SELECT label_text FROM tlabel WHERE label_id = 131045 AND language_id = 1") == "All Texts";
    })) << boxText().toStdString();

    // Printed: the labels from 131040 to 131046 by id, into the PDF the user names.
    QTemporaryDir dir;
    pick("frmLabelEntry", "cmbLanguage", "Chinese");
    clickOn("frmLabelEntry", "optPrint");
    clickOn("frmLabelEntry", "optRange");
    clickOn("frmLabelEntry", "txtFrom");
    x.type("131040");
    clickOn("frmLabelEntry", "txtTo");
    x.type("131046");
    shoot("print");
    clickOn("frmLabelEntry", "cmdApply");
    ASSERT_TRUE(waitForWindow("SaveFileBox")) << activeWindow().toStdString();
    const QString pdf = dir.filePath("labels.pdf");
    // The folder first, then the name in it: with a whole path typed at once the dialog could still
    // have the folder itself chosen from the typing, and Save went into the folder.
    // What the save dialog shows as its folder, or the files it has chosen.
    const auto dialog = [](bool folder) {
        return Look<QString>([folder] {
            auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!box) return QString();
            return folder ? box->directory().absolutePath() : box->selectedFiles().join(u'|');
        });
    };
    retype("SaveFileBox", "fileNameEdit", dir.path());
    x.key("Return");
    ASSERT_TRUE(waitUntil([&] { return dialog(true) == QDir(dir.path()).absolutePath(); })) << dialog(true).toStdString();
    retype("SaveFileBox", "fileNameEdit", "labels.pdf");
    ASSERT_TRUE(waitUntil([&] { return text("SaveFileBox", "fileNameEdit") == "labels.pdf"; }))
        << text("SaveFileBox", "fileNameEdit").toStdString();
    x.key("Return");
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(pdf); }, 30000))
        << activeWindow().toStdString() << " " << dialog(false).toStdString();
    ASSERT_TRUE(waitForWindow("frmLabelEntry")) << activeWindow().toStdString();

    // Copied: the Chinese labels into a random file.
    clickOn("frmLabelEntry", "optMaintenance");
    ASSERT_TRUE(waitUntil([&] { return visible("frmLabelEntry", "txtToFile"); }));
    retype("frmLabelEntry", "txtToFile", dir.filePath("labels.rnd"));
    shoot("copy");
    clickOn("frmLabelEntry", "cmdApply");
    ASSERT_TRUE(waitUntil([&] { return QFile(dir.filePath("labels.rnd")).size() >= 131038 * 60; }))
        << boxText().toStdString();

    clickOn("frmLabelEntry", "cmdCancel");
    ASSERT_TRUE(waitForWindow("frmDba")) << activeWindow().toStdString();
}

}  // namespace
}  // namespace koru::test
