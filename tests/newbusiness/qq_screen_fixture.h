#pragma once
// The twin of the full general-information screen as the shared cores see the quick-quote screen:
// the same controls under the same names, answering as the screen that is not the full one. Its
// load is not run; a test sets what it needs.

#include "newbusiness/ginfo_screen.h"
#include "platform/forms/loaded.h"
#include "ui_frmGInfoML.h"

#include <QDialog>
#include <QStringList>

namespace koru::test {

class QQScreenFixture : public QDialog, public GInfoScreen {
public:
    QQScreenFixture() {
        ui_.setupUi(this);
        setObjectName(QStringLiteral("frmQQInfo"));
        missing = bindControls(this);
        forms::markLoaded(this);
    }
    QWidget* widget() override { return this; }

    QStringList missing;  // controls the cores reach that the layout lacks (none expected)

private:
    Ui::frmGInfoML ui_;
};

}  // namespace koru::test
