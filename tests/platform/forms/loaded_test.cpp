// The collection of loaded screens: the unload that asks first, and screens destroyed by code.
#include "platform/forms/loaded.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QVector>
#include <QWidget>

namespace koru::test {
namespace KORU_FILE_NS {

// Notes each mode it is asked with and answers with the current value of refuse, so one live form
// can first refuse and later agree. The unloads counter tells a question that was refused from an
// unload that really went ahead.
class Asking : public QDialog, public forms::UnloadEvents {
public:
    void QueryUnload(bool& cancel, int mode) override {
        modes.push_back(mode);
        cancel = refuse;
    }
    void Unload(bool&) override { ++unloads; }
    bool refuse = false;
    QVector<int> modes;
    int unloads = 0;
};

TEST(FormsLoaded, UnloadAsksWithTheModeAndMayBeCancelled) {
    // The guarded pointer turns null once the form is deleted, which is how the end of the test
    // sees the deletion without touching freed memory.
    QPointer<Asking> form = new Asking;
    form->setObjectName("frmAsking");
    EXPECT_FALSE(forms::isLoaded("frmAsking"));
    forms::markLoaded(form);
    EXPECT_TRUE(forms::isLoaded("FRMASKING"));
    EXPECT_EQ(forms::loadedScreen("frmAsking"), form.data());

    form->refuse = true;
    EXPECT_FALSE(forms::Unload(form));
    form->show();
    form->close();  // the close button: mode 0, refused
    EXPECT_TRUE(forms::isLoaded(form.data()));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->modes, (QVector<int>{forms::vbFormCode, forms::vbFormControlMenu}));
    EXPECT_EQ(form->unloads, 0);

    form->refuse = false;
    form->close();
    EXPECT_FALSE(forms::isLoaded("frmAsking"));
    EXPECT_EQ(form->modes.last(), forms::vbFormControlMenu);
    EXPECT_EQ(form->unloads, 1);
    // No event loop runs in the test, so the deferred deletion has to be delivered by hand before
    // the pointer can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST(FormsLoaded, DestroyedScreensLeaveTheCollection) {
    auto* form = new QWidget;
    form->setObjectName("frmGone");
    forms::markLoaded(form);
    delete form;
    EXPECT_FALSE(forms::isLoaded("frmGone"));
    // Walks the list itself as well, since a lookup by name could miss an entry still pointing at
    // the deleted widget.
    for (QWidget* w : forms::loadedScreens()) EXPECT_NE(w->objectName(), "frmGone");
}

}  // namespace
}  // namespace koru::test
