/*
 * Checks that bind runs a callable when a Qt signal fires, whatever arguments the signal carries,
 * and that optional hooks run before and after it. A before hook that returns false stops the
 * rest.
 */
#include "platform/forms/bind.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

namespace koru::forms {
namespace KORU_FILE_NS {

TEST(FormsBind, SignalWithoutArgumentsRunsTheCore) {
    QListWidget list;
    int runs = 0;
    bind(&list, &QListWidget::itemSelectionChanged, [&] {
        ++runs;
        return true;
    });
    Q_EMIT list.itemSelectionChanged();
    Q_EMIT list.itemSelectionChanged();
    EXPECT_EQ(runs, 2);
}

TEST(FormsBind, SignalArgumentsAreIgnored) {
    QComboBox combo;
    combo.addItems({"a", "b", "c"});
    int runs = 0;
    bind(&combo, &QComboBox::currentIndexChanged, [&] {
        ++runs;
        return true;
    });
    // addItems already made index 0 current before the bind, so this is a single change, from 0 to
    // 2.
    combo.setCurrentIndex(2);
    EXPECT_EQ(runs, 1);

    QPushButton button;
    bind(&button, &QPushButton::clicked, [&] {
        ++runs;
        return true;
    });
    button.click();
    EXPECT_EQ(runs, 2);
}

TEST(FormsBind, BeforeFalseStopsTheCoreAndTheAfterHook) {
    QPushButton button;
    bool allow = false;
    QStringList steps;
    // The result is held by reference, so flipping allow later changes the hook already bound; the
    // name is copied because its argument is a temporary.
    const auto step = [&](const QString& name, const bool& result) {
        return [&steps, name, &result] {
            steps << name;
            return result;
        };
    };
    const bool yes = true;
    bind(&button, &QPushButton::clicked, step("before", allow), step("core", yes), step("after", yes));
    button.click();
    EXPECT_EQ(steps, QStringList{"before"});

    allow = true;
    steps.clear();
    button.click();
    EXPECT_EQ(steps, (QStringList{"before", "core", "after"}));
}

}  // namespace
}  // namespace koru::forms
