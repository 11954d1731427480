#pragma once
// A logged-in session on the demo office with its report selection: the shipped definitions
// beside the program ([CL] ReportDirectory "reports" in the session's XQ5.INI), the modal screens
// handed to the test, and the PDF viewer's opens recorded.

#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/viewer/viewer.h"
#include "platform/winapi/profile.h"
#include "reports/report_file.h"
#include "reports/reports_screens.h"
#include "tests/support/fixtures.h"
#include "tests/support/qt_print.h"

#include <QWidget>

namespace koru::test {

class ReportsTest : public SessionTest {
protected:
    ReportsTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        registerReportsScreens();
        server->sql(QStringLiteral("INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES "
                                   "('CHN001', 'TESTALL', 'KORU', 'GeneralReport')"));
        // A user of the demo office: the reports read its office only.
        server->sql(QStringLiteral("UPDATE tuserid SET pol_iss_off_cd = '001' WHERE userid_cd = ?"), {server->user()});
        QVector<QPair<qint32, QString>> texts = testMessages();
        for (qint32 n : {46, 3901, 3902, 3903, 3904, 3905, 3906, 3907, 3908, 3909}) texts.append({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = QStringLiteral("CHN001");
        gstrPolicyIssOffCd = QStringLiteral("001");
        gstrIniFilename = windir->file(QStringLiteral("XQ5.INI"));
        winapi::WritePrivateProfileString(QStringLiteral("CL"), QStringLiteral("ReportDirectory"),
                                          QStringLiteral("reports"), gstrIniFilename);
        viewer::setPdfViewerSeam([this](const QString& path) {
            opened << path;
            return true;
        });
        forms::setModalHandler([this](QWidget* screen) {
            shown << screen->objectName();
            if (onModal) onModal(screen);
            return 0;
        });
    }
    void TearDown() override {
        forms::setModalHandler({});
        viewer::setPdfViewerSeam({});
        for (QWidget* w : forms::loadedScreens()) forms::Unload(w);
        gstrReportID.clear();
        gvReportTitle.clear();
        gvReportPath.clear();
        SessionTest::TearDown();
    }

    template <class Screen>
    Screen* load(const char* name) {
        return qobject_cast<Screen*>(forms::createScreen(QString::fromLatin1(name)));
    }

    QStringList opened;  // the PDFs shown
    QStringList shown;   // the screens shown modally, by name
    std::function<void(QWidget*)> onModal;
};

}  // namespace koru::test
