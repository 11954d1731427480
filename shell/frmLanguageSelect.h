#pragma once
// The language choice after login. Accept downloads the language's labels and messages into
// the session's two record files and opens them as the session's text sources. The screen is
// never left without them: Esc and the close button accept too.

#include "platform/forms/loaded.h"
#include "ui_frmLanguageSelect.h"

#include <QDialog>
#include <QStringList>

#include <optional>

namespace koru {

class frmLanguageSelect : public QDialog, public Ui::frmLanguageSelect, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmLanguageSelect(QWidget* parent = nullptr);

    // Public method: fills cmbLanguage with the reference group's languages.
    void frmLanguageSelect_LoadLanguages();

    void QueryUnload(bool& cancel, int unloadMode) override;

    // Ids of the languages with texts of their own; none known when the server could not say.
    std::optional<QStringList> mcolTextLanguages;

protected:
    void reject() override;
};

}  // namespace koru
