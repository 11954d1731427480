#pragma once
// The standard endorsements (clauses) of one rating worksheet row: those the product offers on
// the left, those chosen for the row in the grid, moves between them, and the policy's
// RI-attachment flag. OK replaces the row's stored clauses; Cancel stores nothing.

#include "platform/forms/loaded.h"
#include "ui_frmStdEndorsement.h"

#include <QDialog>
#include <QString>
#include <QVector>

namespace koru {

class frmStdEndorsement : public QDialog, public Ui::frmStdEndorsement, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmStdEndorsement(QWidget* parent = nullptr);

    // Public methods of the screen (each runs its hooks).
    void GetStdEnds(const QString& level);
    void GetSelEnds();
    void GetStdEndLabels();
    // The description of the chosen endorsement that excludes the code; empty when none does.
    QString fnccheck_mut_excl(const QString& sFromItemCd);
    void Pack_grdSelEndorse();
    void cmdRight_click_spl();
    bool FlushAll();
    bool FlushFile(const QString& strFileName);
    // Clause documents in the word processor (see clause_documents.h).
    QString GetFileName();
    bool LoadDocInMSWord(int lngListIndex);
    bool IsFileChanged(const QString& strFileName, qint32 lngOldSize, const QString& strOldDateTime);
    bool WriteDocsToServer(forms::Grid* ctlControl);
    bool DisplayDocumentInWord(qint64 iAppHwnd, const QString& sFileName);
    // The open document windows whose title and class are like the patterns; their count.
    qint16 FindOpenWindows(QVector<qint64>& hWndArray, qint64 hWndStart, const QString& WindowTitle,
                           const QString& Class);
    bool ModuleActive(qint64 ihWnd, const QString& strModuleTitle);
    // The OK event, also when the button is disabled (Summary View presses it in read-only modes).
    void pressOK();

    void QueryUnload(bool& cancel, int unloadMode) override;
    void Unload(bool& cancel) override;

    QString m_strLevel;
    qint32 m_lCertNo = 0;
    qint32 m_lEndorNo = 0;
    QString m_strLocNo, m_strSectNo, m_strRiskNo, m_strCovNo;
    QString m_strStenClauseTxtId;

protected:
    void reject() override;
};

}  // namespace koru
