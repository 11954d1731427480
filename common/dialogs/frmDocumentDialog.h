#pragma once
// Asks for one value a document or a calculation needs: a free text, a number typed with digits
// only, or a Yes/No answer. Callers make one per question, set its properties, show it modally,
// read SearchKeyValue and release it. OK and Cancel hide it.

#include "ui_frmDocumentDialog.h"

#include <QDialog>
#include <QVariant>

namespace koru {

class frmDocumentDialog : public QDialog, public Ui::frmDocumentDialog {
    Q_OBJECT
public:
    explicit frmDocumentDialog(QWidget* parent = nullptr);

    void setQuestionText(const QString& strQuestion) { m_strQuestion = strQuestion; }
    void setDialogCaption(const QString& strCaption) { m_strCaption = strCaption; }
    void setPromptForText(bool bValue) { m_bPromptForText = bValue; }
    void setAllowCharacters(bool bValue) { m_bAllowCharacters = bValue; }
    void setAllowNull(bool bValue) { m_bAllowNull = bValue; }
    void setDefaultText(const QString& strText) { m_vAnswer = strText; }
    // The answer: the trimmed text (text mode) or True / False (Yes/No mode).
    QVariant SearchKeyValue() const { return m_vAnswer; }

    // For the cores.
    QString m_strQuestion;
    QString m_strCaption;
    bool m_bPromptForText = true;
    bool m_bAllowCharacters = true;
    bool m_bAllowNull = true;
    QVariant m_vAnswer = false;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool loaded_ = false;
};

}  // namespace koru
