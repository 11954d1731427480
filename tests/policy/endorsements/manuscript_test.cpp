// The manuscript endorsement screen on the demo WIP W900000036: the command texts it sends, the
// counter New and Cancel keep, a new document made from its type's template and recorded, a missing
// template, Delete asked first, the print-mark lock and the enquiry's buttons; Edit taking the
// protection off, View showing a protected copy, Print joining the marked documents.
#include "common/globals.h"
#include "common/text/messages.h"
#include "documents/print_globals.h"
#include "platform/forms/msgbox.h"
#include "platform/winapi/profile.h"
#include "platform/wordproc/document.h"
#include "platform/wordproc/session.h"
#include "platform/wordproc/show.h"
#include "policy/endorsements/FrmMansendt.h"
#include "policy/endorsements/manuscript_screen.h"
#include "tests/support/docx.h"
#include "tests/support/fixtures.h"
#include "tests/support/pdf_text.h"
#include "tests/support/qt_print.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace koru::test {
namespace KORU_FILE_NS {

// Fixture for the cases below. It owns one screen at a time, a folder that serves both as template
// store and as the place new documents land, and two lists of what the show seam was handed.
class ManuscriptTest : public SessionTest {
protected:
    ManuscriptTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        auto rows = testMessages();
        // Each message text is its own number in angle brackets, so a box tells which message was
        // asked for without tying the cases to any wording. 2485 keeps its two placeholders,
        // because a case checks that the file and the folder are filled in.
        for (qint32 n : {2480, 2481, 2482, 2483, 2484, 2486, 2487}) rows.push_back({n, "<" + QString::number(n) + ">"});
        rows.push_back({2485, "Please contact your LAN admin, file %1 does not exist in %2 directory."});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, rows));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W900000036";
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrPolicyNo = "";
        gstrRenewalCertNo = "000000";
        gbMansEndtWorkMode = -1;
        gbMansEndtPolicyMode = 0;
        folder = windir->file("templates");
        QDir().mkpath(folder);
        gstrIniFilename = windir->file("XQ5.INI");
        // The INI entry must be in place before a screen is opened, and the folder before the
        // template is written into it. CLM000 is the one template made here; the missing-template
        // case depends on there being none for CLW001.
        winapi::WritePrivateProfileString("CL", "TEMPLATEPATH", folder, gstrIniFilename);
        ASSERT_TRUE(writeDocx(folder + "/CLM000.doc", "<w:p><w:r><w:t>Manuscript heading</w:t></w:r></w:p>"));
        // Stands in for showing a document and answers true, so the screen carries on as if the
        // document had been displayed.
        wordproc::setShowDocumentSeam([this](const QString& path, bool readOnly) {
            // File name and read-only flag form one string, so a single list comparison checks
            // which document was shown and how. The full path is kept apart, for a shown copy
            // whose folder a case cannot foretell.
            shown << QFileInfo(path).fileName() + (readOnly ? " read-only" : "");
            shownPaths << path;
            return true;
        });
    }
    void TearDown() override {
        // The show seam captures this fixture and a case's print seam captures that case's locals,
        // so both are dropped here before what they refer to can be called upon again.
        wordproc::setShowDocumentSeam({});
        wordproc::setPrintOutSeam({});
        // The QPointer turns null if the screen has already gone, and deleting null does nothing.
        // The screen goes before the base class takes down the session it works with.
        delete screen.data();
        SessionTest::TearDown();
    }
    // Gives a newly loaded screen and deletes the one before, so a reference from an earlier call
    // dangles once this is called again.
    FrmMansendt& open() {
        delete screen.data();
        screen = new FrmMansendt;
        screen->show();
        return *screen;
    }
    // Matches the code in the last ten characters of an item. A row of 200 padded characters and "
    // CLM000" ends in three blanks and those seven characters, which trim to "CLM000". With no
    // match the choice silently stays as it was.
    void pickType(FrmMansendt& s, const QString& code) {
        for (int i = 0; i < s.cmbManuscriptType->count(); ++i)
            if (s.cmbManuscriptType->itemText(i).right(10).trimmed() == code) s.cmbManuscriptType->setCurrentIndex(i);
    }
    // New, a title typed, OK: as the user does it.
    void addDocument(FrmMansendt& s, const QString& title) {
        QTest::mouseClick(s.CmdNew, Qt::LeftButton);
        // A failed ASSERT here leaves only this helper; the case that called it goes on, so cases
        // check the grid for themselves.
        ASSERT_TRUE(s.pnltitle->isVisible());
        // Selecting everything first makes the typing replace whatever title the box already holds
        // instead of being added to it.
        s.txttitle->selectAll();
        QTest::keyClicks(s.txttitle, title);
        QTest::mouseClick(s.cmdOk, Qt::LeftButton);
    }
    // The event goes to the viewport, so the cell's centre is first mapped from the grid's
    // coordinates to the viewport's. Without that the click would land off by the viewport's
    // offset in the grid.
    static void clickCell(FrmMansendt& s, int row, int col) {
        auto* g = s.spmansedt;
        const QPoint at = g->viewport()->mapFrom(g, g->CellRect(row, col).center());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    }
    // Counts in the table itself and not through the screen, so a row that is listed but was not
    // stored is noticed.
    int records() {
        return server->sql("SELECT COUNT(*) FROM tmansendtw WHERE wip_no = 'W900000036'").rows[0].value(0).toInt();
    }
    // Compared as text, straight from the INI file. A key that is absent reads as an empty string.
    QString counter() { return winapi::GetPrivateProfileString("CL", "CLFILECTR", "", gstrIniFilename); }

    QString document(const QString& file) const { return folder + "/" + file + ".doc"; }

    QString folder;
    QStringList shown, shownPaths;
    QPointer<FrmMansendt> screen;
};

TEST_F(ManuscriptTest, CommandTextsFollowTheModeAndDoubleApostrophes) {
    gstrPolicyNo = "PA00001001";
    // Endorsement and certificate get different numbers so that a swap shows in the enquiry
    // command, which carries both: 3 before the renewal number and 2 at the end.
    glEndorNo = 2;
    glCertNo = 3;
    EXPECT_EQ(manuscripts::ListCommand(false), "cl_chn_doc_all_tmansendtw_prs 'W900000036', '1', 0, 'Y'");
    // The flag changes the key as well as the last argument: true goes by policy number, renewal
    // number and endorsement 2, while false goes by the WIP, its iteration and a fixed 0, whatever
    // glEndorNo holds.
    EXPECT_EQ(manuscripts::ListCommand(true), "cl_chn_doc_all_tmansendtw_prs 'PA00001001', '000000', 2, 'N'");
    EXPECT_EQ(manuscripts::EnquiryListCommand(), "cl_chn_doc_all_tmnsendtw_e_prs '001', 'PA00001001', 3, '000000', 2");
    // An apostrophe inside the key has to be doubled, or the SQL literal would end after W9 and
    // the rest would be read as SQL.
    gstrRefNo = "W9'0";
    EXPECT_EQ(manuscripts::InsuredCommand(), "SELECT ins_name_client_no, insured_name FROM tpolicyw WHERE wip_no = 'W9''0'");
}

TEST_F(ManuscriptTest, TitlesAndCounter) {
    const QString plain = QString("Manuscript").leftJustified(200) + " CLM000";
    const QString warranty = QString("Warranty").leftJustified(200) + " CLW001";
    EXPECT_EQ(manuscripts::EndorsementTitle("Letter", plain), "Letter");
    // The type's description, stripped of its padding, follows the title in brackets; for the
    // plain manuscript type above the title stands alone.
    EXPECT_EQ(manuscripts::EndorsementTitle("Letter", warranty), "Letter(Warranty)");

    // No more than four characters count: "12345" gives 1234, and " 12 " just fits and gives 12.
    // Text that does not begin with a number, and an empty entry, give 0 instead of an error.
    const struct {
        const char* stored;
        qint32 read;
    } cases[] = {{"7", 7}, {" 12 ", 12}, {"12345", 1234}, {"x1", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        winapi::WritePrivateProfileString("CL", "CLFILECTR", c.stored, gstrIniFilename);
        EXPECT_EQ(manuscripts::ReadFileCounter(), c.read);
    }

    auto& s = open();
    // Written after the screen has loaded, so the 9 below can only come about if New reads the
    // file at the click and does not rely on a value kept from the load.
    winapi::WritePrivateProfileString("CL", "CLFILECTR", "7", gstrIniFilename);
    QTest::mouseClick(s.CmdNew, Qt::LeftButton);
    // New moves the counter on by two, 7 to 9, and Cancel takes back one, to 8. A cancelled New
    // therefore still uses up a number.
    EXPECT_EQ(counter(), "9");
    QTest::mouseClick(s.CmdCancel, Qt::LeftButton);
    EXPECT_EQ(counter(), "8");
    EXPECT_FALSE(s.pnltitle->isVisible());
    QTest::mouseClick(s.CmdNew, Qt::LeftButton);
    // The file is changed while the title panel is open. Cancel arrives at 0, one less than the 1
    // it finds now, and not at one less than what New had written.
    winapi::WritePrivateProfileString("CL", "CLFILECTR", "1", gstrIniFilename);
    QTest::mouseClick(s.CmdCancel, Qt::LeftButton);
    EXPECT_EQ(counter(), "0");
}

TEST_F(ManuscriptTest, OkSavesTheDocumentFromItsTemplateRecordsAndListsIt) {
    auto& s = open();
    pickType(s, "CLM000");
    addDocument(s, "Letter");
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" ").toStdString();
    EXPECT_FALSE(s.pnltitle->isVisible());
    // Column 5 holds the file name without folder or extension. The name is given out by the
    // screen, so the case reads it back and builds the path from it. Rows of documents start at 1.
    const QString file = s.spmansedt->TextMatrix(1, 5);
    ASSERT_TRUE(file.startsWith("CL")) << file.toStdString();
    EXPECT_EQ(s.spmansedt->TextMatrix(1, 1), "Letter");
    EXPECT_FALSE(s.spmansedt->TextMatrix(1, 2).isEmpty());
    ASSERT_TRUE(QFile::exists(folder + "/" + file + ".doc"));
    const auto doc = wordproc::Document::open(folder + "/" + file + ".doc");
    ASSERT_TRUE(doc);
    // Replacing a text by itself serves as a search: 1 means found, 0 would mean absent. The
    // template's text is looked for in the new document's header story, not in its body.
    EXPECT_EQ(doc->replaceText(wordproc::Document::Story::Header, "Manuscript heading", "Manuscript heading", true), 1);
    EXPECT_EQ(records(), 1);

    // The next goes to the row after the last filled, and a new load lists both from the store.
    addDocument(s, "Second");
    EXPECT_EQ(s.spmansedt->TextMatrix(2, 1), "Second");
    EXPECT_NE(s.spmansedt->TextMatrix(2, 5), file);
    // The first screen is deleted by this call, so s must not be used below.
    auto& again = open();
    EXPECT_EQ(again.spmansedt->TextMatrix(1, 1), "Letter");
    EXPECT_EQ(again.spmansedt->TextMatrix(2, 1), "Second");
    EXPECT_TRUE(again.spmansedt->TextMatrix(3, 1).isEmpty());
}

TEST_F(ManuscriptTest, AMissingTemplateOrFailedSaveRecordsNothing) {
    auto& s = open();
    pickType(s, "CLW001");  // no template in the folder
    addDocument(s, "Letter");
    EXPECT_EQ(boxes->texts(), QStringList{"<2481>"});
    // The title panel stays open after the refusal with the title still in it, which lets the
    // second half of the case pick another type and simply press OK again.
    EXPECT_TRUE(s.pnltitle->isVisible());
    EXPECT_TRUE(s.spmansedt->TextMatrix(1, 5).isEmpty());

    // The document's name taken by a folder: the save fails.
    boxes->clear();
    pickType(s, "CLM000");
    // The next number after 99 is 100, so the coming document will be named CL100. That makes it
    // possible to block exactly that name with a folder beforehand.
    server->sql("UPDATE tnextnum SET last_no = 99 WHERE number_kind = 'MANSENDT'");
    ASSERT_TRUE(QDir().mkpath(folder + "/CL100.doc"));
    QTest::mouseClick(s.cmdOk, Qt::LeftButton);
    ASSERT_EQ(boxes->texts().size(), 1);
    // Only the start is compared, since more text follows the message.
    EXPECT_TRUE(boxes->texts()[0].startsWith("<2483>"));
    EXPECT_TRUE(s.spmansedt->TextMatrix(1, 5).isEmpty());
    // One count covers both attempts: neither the missing template nor the failed save may leave a
    // record behind without a document.
    EXPECT_EQ(records(), 0);
}

TEST_F(ManuscriptTest, DeleteAsksAndRemovesTheOneRecordAndPutsItsFileAside) {
    auto& s = open();
    pickType(s, "CLM000");
    // Two documents share one title on purpose. Were the record deleted by its title, both would
    // go and the count below would be 0.
    addDocument(s, "Terms");
    addDocument(s, "Terms");
    const QString first = s.spmansedt->TextMatrix(1, 5), second = s.spmansedt->TextMatrix(2, 5);
    ASSERT_EQ(records(), 2);

    s.spmansedt->SetActiveCell(1, 1);
    // The answer is queued before the click because the question is asked and answered while the
    // click is still being handled.
    boxes->queueAnswer(forms::vbNo);
    QTest::mouseClick(s.cmddelete, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"<2480>"});
    EXPECT_EQ(records(), 2);

    boxes->queueAnswer(forms::vbYes);
    QTest::mouseClick(s.cmddelete, Qt::LeftButton);
    EXPECT_EQ(records(), 1);  // one of the two of that title
    // The second document moves up into the freed row, so the list has no gap and row 2 is empty
    // again.
    EXPECT_EQ(s.spmansedt->TextMatrix(1, 5), second);
    EXPECT_TRUE(s.spmansedt->TextMatrix(2, 5).isEmpty());
    EXPECT_FALSE(QFile::exists(folder + "/" + first + ".doc"));
    EXPECT_TRUE(QFile::exists(folder + "/deleted/" + first + ".doc"));
}

TEST_F(ManuscriptTest, TheMarkCellUnlocksOnlyBesideAFileAndEnquiryIsReadOnly) {
    auto& s = open();
    pickType(s, "CLM000");
    addDocument(s, "Terms");
    // Row 1 has a file: the click unlocks the mark cell and lifts the grid's protection so that it
    // can be ticked. The click on row 2, which has no file, must then put the protection back;
    // hence this order.
    clickCell(s, 1, 6);
    EXPECT_FALSE(s.spmansedt->CellLocked(1, 6));
    EXPECT_FALSE(s.spmansedt->Protect());
    clickCell(s, 2, 6);
    EXPECT_TRUE(s.spmansedt->CellLocked(2, 6));
    EXPECT_TRUE(s.spmansedt->Protect());

    gstrAppMode = "QS";
    auto& q = open();
    // The activation is sent by hand, so the button states do not depend on whether the window
    // system really activates the window during a test run.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&q, &activate);
    EXPECT_FALSE(q.CmdNew->isEnabled());
    EXPECT_FALSE(q.cmddelete->isEnabled());
    EXPECT_FALSE(q.cmdedit->isEnabled());
    EXPECT_TRUE(q.CmdView->isEnabled());
    EXPECT_TRUE(q.cmdprint->isEnabled());
}

TEST_F(ManuscriptTest, ViewFindsACopyAndAMissingFileIsNamed) {
    auto& s = open();
    pickType(s, "CLM000");
    addDocument(s, "Terms");
    const QString file = s.spmansedt->TextMatrix(1, 5);
    // Only the "~" name is left on disk while the grid still lists the plain one, so View has to
    // fall back on that copy.
    ASSERT_TRUE(QFile::rename(folder + "/" + file + ".doc", folder + "/~" + file + ".doc"));
    shown.clear();
    s.spmansedt->SetActiveCell(1, 1);
    QTest::mouseClick(s.CmdView, Qt::LeftButton);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" ").toStdString();
    EXPECT_EQ(shown, QStringList{"~" + file + ".doc read-only"});

    QFile::remove(folder + "/~" + file + ".doc");
    QTest::mouseClick(s.cmdedit, Qt::LeftButton);
    // Both placeholders are filled, the file as the grid names it, without extension or "~", and
    // the folder as the INI file gives it.
    EXPECT_EQ(boxes->texts(), QStringList{"Please contact your LAN admin, file " + file + " does not exist in " + folder +
                                          " directory."});

    // Print: nothing marked does nothing; a first marked document missing prints nothing.
    boxes->clear();
    QTest::mouseClick(s.cmdprint, Qt::LeftButton);
    EXPECT_TRUE(boxes->texts().isEmpty());
    // The mark is set directly in the grid; unlocking and ticking it by hand is covered by other
    // cases.
    s.spmansedt->setTextMatrix(1, 6, "1");
    QTest::mouseClick(s.cmdprint, Qt::LeftButton);
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts()[0].startsWith("Please contact your LAN admin, file " + file));
}

// A document a View left protected and saved: Edit takes it off with the installation's password
// and hands the file over; View shows a protected copy, double-clicked too, and the file stays.
TEST_F(ManuscriptTest, EditTakesTheProtectionOffAndViewShowsAProtectedCopy) {
    using wordproc::Document;
    winapi::WritePrivateProfileString("CL", "VIEWPASSWORD", "v1ew", gstrIniFilename);
    auto& s = open();
    pickType(s, "CLM000");
    addDocument(s, "Terms");
    const QString file = s.spmansedt->TextMatrix(1, 5);
    const auto protectFile = [&](const QString& password) {
        auto doc = Document::open(document(file));
        ASSERT_TRUE(doc);
        doc->protect(Document::Protection::FormsOnly, password);
        ASSERT_TRUE(doc->save());
    };
    // An empty string means an unprotected document, so one that cannot be opened answers
    // "unreadable" and cannot pass for it.
    const auto protection = [&](const QString& path) {
        const auto doc = Document::open(path);
        return doc ? doc->protection() : QString("unreadable");
    };
    protectFile("v1ew");
    shown.clear();
    s.spmansedt->SetActiveCell(1, 1);
    QTest::mouseClick(s.cmdedit, Qt::LeftButton);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" ").toStdString();
    EXPECT_EQ(shown, QStringList{file + ".doc"});
    EXPECT_EQ(protection(document(file)), "");

    shown.clear();
    QTest::mouseClick(s.CmdView, Qt::LeftButton);
    // The button and the double-click each show the document, the plain click between them does
    // not: three actions, two entries in the list.
    const QPoint at = s.spmansedt->viewport()->mapFrom(s.spmansedt, s.spmansedt->CellRect(1, 1).center());
    QTest::mouseClick(s.spmansedt->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(s.spmansedt->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(shown, QStringList({file + ".doc read-only", file + ".doc read-only"}));
    ASSERT_FALSE(shownPaths.isEmpty());
    // What was shown is opened by its own path, because the protection belongs to the copy handed
    // over and the listed file must still be without it.
    const auto copy = Document::open(shownPaths.last());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->protection(), "forms");
    EXPECT_TRUE(copy->protectionPassword("v1ew"));
    EXPECT_EQ(protection(document(file)), "") << "the file itself is not changed by a view";

    // Protected with another password: Edit says so and leaves it protected.
    protectFile("other");
    shown.clear();
    QTest::mouseClick(s.cmdedit, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"<2487> The password is incorrect."});
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(protection(document(file)), "forms");
}

// Three marked rows, the third only as its "~" copy: one print of three pages, each headed by the
// first's header and the policy number and numbered at its foot; the print protected with the
// print password, the files as they were. A document that will not open is named and left out.
TEST_F(ManuscriptTest, PrintJoinsTheMarkedDocumentsNumberedUnderThePolicyNumber) {
    using wordproc::Document;
    winapi::WritePrivateProfileString("CL", "PRINTPASSWORD", "pr1nt", gstrIniFilename);
    gstrPolicyNo = "PA00001001";
    auto& s = open();
    pickType(s, "CLM000");
    QStringList files;
    for (const char* title : {"One", "Two", "Three", "Unmarked"}) {
        addDocument(s, title);
        // The list holds one name fewer than there are filled rows, so its size plus one is the
        // new row: the first title is read from row 1, the fourth from row 4.
        files << s.spmansedt->TextMatrix(files.size() + 1, 5);
    }
    // Each file gets a body and a heading with its own number, so the pages of the print can be
    // traced to their sources. The third goes to its "~" name, and its plain file is removed
    // afterwards.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(writeDocx(i == 2 ? folder + "/~" + files[i] + ".doc" : document(files[i]),
                              "<w:p><w:r><w:t>Terms " + QByteArray::number(i + 1) + "</w:t></w:r></w:p>",
                              "<w:p><w:r><w:t>Heading " + QByteArray::number(i + 1) + "</w:t></w:r></w:p>"));
    QFile::remove(document(files[2]));
    // The click unlocks the mark beside a file, the space bar ticks it.
    for (int r = 1; r <= 3; ++r) {
        // Row 4 is left unmarked; "Terms 4" must not turn up in the print.
        clickCell(s, r, 6);
        QTest::keyClick(s.spmansedt, Qt::Key_Space);
        ASSERT_EQ(s.spmansedt->TextMatrix(r, 6), "1") << r;
    }

    QTemporaryDir out;
    QStringList pdfs;
    const Document* printed = nullptr;
    // Writes a PDF in place of printing. The names run print0, print1 and so on, and the length of
    // the list is the number of prints made.
    wordproc::setPrintOutSeam([&](const Document& doc, QString* why) {
        printed = &doc;
        pdfs << out.filePath(QString("print%1.pdf").arg(pdfs.size()));
        return doc.writePdf(pdfs.last(), why);
    });
    QTest::mouseClick(s.cmdprint, Qt::LeftButton);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" ").toStdString();
    ASSERT_EQ(pdfs.size(), 1);
    expectNumberedPages(pdfs[0], {"Heading 1", "PA00001001"}, {"Terms 1", "Terms 2", "Terms 3"});
    ASSERT_TRUE(printed);
    // The joined print carries another kind of protection than the copy View shows, which is
    // "forms", and has a password of its own.
    EXPECT_EQ(printed->protection(), "trackedChanges");
    EXPECT_TRUE(printed->protectionPassword("pr1nt"));
    const auto first = Document::open(document(files[0]));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->protection(), "");
    EXPECT_EQ(first->replaceText(Document::Story::Body, "Terms 2", "Terms 2", true), 0) << "the first file is not the print";

    // Opening for writing empties the file first, so the path still exists but no longer holds a
    // document. This is a different failure from a missing file, which is answered with 2485.
    const auto spoil = [](const QString& path) {
        QFile junk(path);
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a document");
    };
    spoil(document(files[1]));
    QTest::mouseClick(s.cmdprint, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"<2486> " + files[1]});
    ASSERT_EQ(pdfs.size(), 2);
    // The marks outlast the first print, so the same three rows are printed again; without the
    // spoiled second one, two pages remain.
    EXPECT_EQ(pdfPages(pdfs[1]).size(), 2);

    // None of them opens: nothing is printed, and the user is told which.
    boxes->clear();
    spoil(document(files[0]));
    spoil(folder + "/~" + files[2] + ".doc");
    QTest::mouseClick(s.cmdprint, Qt::LeftButton);
    // The failures are gathered into one box in row order, the third under its listed name
    // although it was its "~" copy that failed. The number of prints stays at 2.
    EXPECT_EQ(boxes->texts(), QStringList{"<2486> " + files.mid(0, 3).join(", ")});
    EXPECT_EQ(pdfs.size(), 2);
}

}  // namespace
}  // namespace koru::test
